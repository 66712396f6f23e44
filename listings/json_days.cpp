// Writing the days as JSON through nlohmann's library, which does the
// escaping RFC 8259 asks for.
#include "listings/json_days.h"

#include "calendar/church_year.h"
#include "listings/church_days.h"
#include "listings/church_seasons.h"

#if TAVIR_JSON
#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json dayObject(const ChurchDay& d) {
    nlohmann::ordered_json day;
    day["date"] = isoDate(d);
    day["weekday"] = fullWeekdayName(static_cast<int>(daySerial(d.year, d.month, d.day) % 7));
    if (d.titled) {
        day["title"] = withoutFullStop(dayName(d));
    } else {
        day["title"] = nullptr;
    }
    day["season"] = seasonPlace(d).season;
    day["colour"] = colourName(colourOfDay(d));
    day["day_kind"] = d.kind;
    day["message"] = messageOfDay(d);
    return day;
}

}  // namespace

// An object a line, so that the array reads as a listing does.
std::string jsonDays(const ChurchDay& first, int count) {
    std::string out = "[";
    ChurchDay d = first;
    for (int i = 0; i < count; ++i) {
        out += (i > 0 ? ",\n " : "\n ") + dayObject(d).dump();
        if (i + 1 < count) nextChurchDay(d);
    }
    return out + "\n]\n";
}

bool jsonAvailable() {
    return true;
}

#else

std::string jsonDays(const ChurchDay&, int) {
    return "";
}

bool jsonAvailable() {
    return false;
}

#endif
