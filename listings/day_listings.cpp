// --year, --today and --week.
#include "listings/day_listings.h"

#include "data/day_kind.h"
#include "listings/church_seasons.h"
#include "listings/listing_run.h"
#include "listings/readings.h"

namespace {

constexpr size_t statusLineWidth = 40;  // a status bar's default room

std::string dayLine(const ChurchDay& d, const std::string& name) {
    return isoDate(d) + " " + weekdayName(d) + " " + name;
}

struct ShortTitle {
    DayKind feast;
    const char* title;
};
// The titles longer than a status bar, as --today gives them.
constexpr ShortTitle shortTitles[] = {
    {DayKind::namingAndCircumcision, "The Naming and Circumcision of Christ."},
    {DayKind::presentationInTheTemple, "The Presentation in the Temple."},
    {DayKind::annunciation, "The Annunciation of the Virgin Mary."},
};

}  // namespace

// A season that a feast opens (Ash Wednesday, Lent) shows from the day
// after, and one that a feast interrupts (Saint Matthias in Lent) goes on
// after it: so a season's line stands on the first untitled day of its name
// since the name before it, and no date has two lines.
std::string yearListing(int16_t year) {
    std::string out;
    std::string lastName;
    ChurchDay d = churchDay(year, 1, 1);
    do {
        std::string name = peopleName(d);
        if (d.titled) {
            out += dayLine(d, name) + colourMark(d) + "\n";
        } else {
            if (name != lastName) out += dayLine(d, name) + colourMark(d) + "\n";
            lastName = name;
        }
    } while (nextChurchDay(d) && d.year == year);
    return out;
}

std::string todayLine(const ChurchDay& d) {
    std::string name = peopleName(d);
    if (name.size() > statusLineWidth) {
        for (const ShortTitle& t : shortTitles) {
            if (static_cast<uint16_t>(t.feast) == d.kind) name = t.title;
        }
    }
    return name + "\n";
}

std::string weekListing(const ChurchDay& first) {
    std::string out;
    ChurchDay d = first;
    for (int i = 0; i < 7; ++i) {
        out += dayLine(d, peopleName(d)) + " -- " + referenceLine(messageOfDay(d)) + colourMark(d) + "\n";
        out += weekReadingsLine(d);  // a Sunday's or a holy day's name and propers
        if (i < 6) nextChurchDay(d);
    }
    return out;
}
