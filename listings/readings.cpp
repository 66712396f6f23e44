// The readings of a day, from its Prayer Book name and the propers table.
#include "listings/readings.h"

#include "calendar/message_choice.h"
#include "listings/listing_run.h"
#include "listings/prayer_book_day.h"
#include "listings/propers.h"

namespace {

constexpr size_t listingColumns = 80;

// The propers' row of the day; the table holds a row for every key the
// day names give, which its test checks.
const Propers& propersOfDay(const PrayerBookDay& day) {
    static const Propers none{"", "", "", "", ""};
    const Propers* row = propersOf(day.propersKey);
    return row ? *row : none;
}

// Whether the day's name already says whose propers, named `own` in a
// sentence, it reads.
bool nameShowsPropers(const PrayerBookDay& day, const std::string& own) {
    if (own.empty()) return true;
    std::string name = inSentence(day.name);
    return name.size() >= own.size() && name.compare(name.size() - own.size(), own.size(), own) == 0;
}

std::vector<std::string> referencesOf(const ChurchDay& d, const Propers& propers) {
    return {propers.epistle, propers.gospel, referenceLine(messageOfDay(d))};
}

}  // namespace

std::vector<std::string> readingReferences(const ChurchDay& d) {
    return referencesOf(d, propersOfDay(prayerBookDay(d.year, d.month, d.day)));
}

std::string readingsListing(const ChurchDay& d, const std::vector<std::string>* passages) {
    PrayerBookDay day = prayerBookDay(d.year, d.month, d.day);
    const Propers& propers = propersOfDay(day);
    std::string out = isoDate(d) + " " + weekdayName(d) + " " + day.name + "\n";
    if (!day.sundayName.empty() && day.sundayName != day.name) out += "Sunday:  " + day.sundayName + "\n";
    std::string own = inSentence(nameOfPropers(day.propersKey));
    if (!nameShowsPropers(day, own)) out += "Propers: those of " + own + "\n";
    if (propers.source != mainPropersSource) out += "Source:  " + propers.source + "\n";
    std::vector<std::string> references = referencesOf(d, propers);
    const char* labels[] = {"Epistle: ", "Gospel:  ", "Message: "};
    for (size_t i = 0; i < references.size(); ++i) {
        if (passages) out += "\n";
        out += labels[i] + references[i] + "\n";
        if (passages && i < passages->size()) out += (*passages)[i];
    }
    return out;
}

std::string weekReadingsLine(const ChurchDay& d) {
    PrayerBookDay day = prayerBookDay(d.year, d.month, d.day);
    if (day.sundayName.empty() && nameOfPropers(day.propersKey) != day.name) return "";
    const Propers& propers = propersOfDay(day);
    std::string readings = propers.epistle + "; " + propers.gospel;
    std::string line = "    " + day.name + ": " + readings;
    if (line.size() <= listingColumns) return line + "\n";
    return "    " + day.name + ":\n      " + readings + "\n";
}

std::string messageWithReadings(const std::string& message, const ChurchDay& d) {
    PrayerBookDay day = prayerBookDay(d.year, d.month, d.day);
    const Propers& propers = propersOfDay(day);
    std::string text = message;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text + "\n\n" + day.name + " -- Epistle: " + propers.epistle + "; Gospel: " + propers.gospel;
}
