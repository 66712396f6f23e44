// The Prayer Book's names of the days and the propers each one reads.
//
// The Sundays after Trinity run from one to twenty-seven. The last of
// them, the Sunday next before Advent, always reads the Twenty-fifth's
// propers; with fewer than twenty-five the others before it are left out,
// and with more, the twenty-fifth and twenty-sixth read those of the
// Sundays after the Epiphany that the year had no room for, the last of
// the six: the Sixth alone, or the Fifth and the Sixth.
#include "listings/prayer_book_day.h"

#include "calendar/church_year.h"
#include "listings/church_days.h"
#include "data/day_kind.h"

namespace {

struct Place {
    std::string name;
    std::string key;
};

constexpr int lastOwnTrinityPropers = 24;  // the twenty-fifth's are the next before Advent's
constexpr int sundaysAfterEpiphany = 6;    // the book has propers for six

const char* const ordinals[] = {
    "First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ninth",
    "Tenth", "Eleventh", "Twelfth", "Thirteenth", "Fourteenth", "Fifteenth", "Sixteenth",
    "Seventeenth", "Eighteenth", "Nineteenth", "Twentieth", "Twenty-first", "Twenty-second",
    "Twenty-third", "Twenty-fourth", "Twenty-fifth", "Twenty-sixth", "Twenty-seventh",
};
constexpr int ordinalCount = static_cast<int>(sizeof ordinals / sizeof ordinals[0]);

// The numbered Sundays: "lent-2" is "The Second Sunday in Lent".
struct NumberedSundays {
    const char* keyStem;
    const char* after;  // what follows the ordinal
    int count;
};
constexpr NumberedSundays numberedSundays[] = {
    {"advent-", " Sunday in Advent", 4},   {"epiphany-", " Sunday after the Epiphany", 6},
    {"lent-", " Sunday in Lent", 5},       {"easter-", " Sunday after Easter", 5},
    {"trinity-", " Sunday after Trinity", 27},
};

// Every other row of the propers: the holy days, and the days of Holy Week,
// Easter week and Whitsun week that have their own.
struct NamedPropers {
    const char* key;
    const char* name;
};
constexpr NamedPropers namedPropers[] = {
    {"christmas-day", "Christmas Day"},
    {"stephen", "Saint Stephen's Day"},
    {"john-evangelist", "Saint John the Evangelist's Day"},
    {"innocents", "The Innocents' Day"},
    {"christmas-1", "The Sunday after Christmas Day"},
    {"circumcision", "The Circumcision of Christ"},
    {"epiphany", "The Epiphany"},
    {"septuagesima", "Septuagesima Sunday"},
    {"sexagesima", "Sexagesima Sunday"},
    {"quinquagesima", "Quinquagesima Sunday"},
    {"ash-wednesday", "Ash Wednesday"},
    {"palm-sunday", "The Sunday next before Easter"},
    {"monday-before-easter", "Monday before Easter"},
    {"tuesday-before-easter", "Tuesday before Easter"},
    {"wednesday-before-easter", "Wednesday before Easter"},
    {"maundy-thursday", "Thursday before Easter"},
    {"good-friday", "Good Friday"},
    {"easter-even", "Easter Even"},
    {"easter-day", "Easter Day"},
    {"easter-monday", "Monday in Easter week"},
    {"easter-tuesday", "Tuesday in Easter week"},
    {"ascension-day", "Ascension Day"},
    {"sunday-after-ascension", "The Sunday after Ascension Day"},
    {"whitsunday", "Whitsunday"},
    {"whit-monday", "Monday in Whitsun week"},
    {"whit-tuesday", "Tuesday in Whitsun week"},
    {"trinity-sunday", "Trinity Sunday"},
    {"andrew", "Saint Andrew's Day"},
    {"thomas", "Saint Thomas the Apostle"},
    {"conversion-of-paul", "The Conversion of Saint Paul"},
    {"presentation", "The Presentation of Christ in the Temple"},
    {"matthias", "Saint Matthias's Day"},
    {"annunciation", "The Annunciation of the Blessed Virgin Mary"},
    {"mark", "Saint Mark's Day"},
    {"philip-and-james", "Saint Philip and Saint James's Day"},
    {"barnabas", "Saint Barnabas the Apostle"},
    {"john-baptist", "Saint John Baptist's Day"},
    {"peter", "Saint Peter's Day"},
    {"mary-magdalen", "Saint Mary Magdalen's Day"},
    {"james", "Saint James the Apostle"},
    {"transfiguration", "The Transfiguration of our Lord"},
    {"bartholomew", "Saint Bartholomew the Apostle"},
    {"matthew", "Saint Matthew the Apostle"},
    {"michael-and-all-angels", "Saint Michael and All Angels"},
    {"luke", "Saint Luke the Evangelist"},
    {"simon-and-jude", "Saint Simon and Saint Jude"},
    {"all-saints", "All Saints' Day"},
};

// The row of each day kind that is a holy day with propers of its own;
// null for the seasons.
const char* holyDayKey(DayKind kind) {
    switch (kind) {
    case DayKind::namingAndCircumcision: return "circumcision";
    case DayKind::epiphany: return "epiphany";
    case DayKind::conversionOfSaintPaul: return "conversion-of-paul";
    case DayKind::presentationInTheTemple: return "presentation";
    case DayKind::saintMatthias: return "matthias";
    case DayKind::ashWednesday: return "ash-wednesday";
    case DayKind::annunciation: return "annunciation";
    case DayKind::palmSunday: return "palm-sunday";
    case DayKind::goodFriday: return "good-friday";
    case DayKind::easterSunday: return "easter-day";
    case DayKind::saintMark: return "mark";
    case DayKind::saintPhilipAndSaintJames: return "philip-and-james";
    case DayKind::ascensionDay: return "ascension-day";
    case DayKind::pentecost: return "whitsunday";
    case DayKind::trinitySunday: return "trinity-sunday";
    case DayKind::saintBarnabas: return "barnabas";
    case DayKind::saintJohnTheBaptist: return "john-baptist";
    case DayKind::saintPeter: return "peter";
    case DayKind::saintMaryMagdalen: return "mary-magdalen";
    case DayKind::saintJames: return "james";
    case DayKind::transfiguration: return "transfiguration";
    case DayKind::saintBartholomew: return "bartholomew";
    case DayKind::saintMatthew: return "matthew";
    case DayKind::saintMichaelAndAllAngels: return "michael-and-all-angels";
    case DayKind::saintLuke: return "luke";
    case DayKind::saintSimonAndSaintJude: return "simon-and-jude";
    case DayKind::allSaints: return "all-saints";
    case DayKind::adventSunday: return "advent-1";
    case DayKind::saintAndrew: return "andrew";
    case DayKind::saintThomas: return "thomas";
    case DayKind::christmasDay: return "christmas-day";
    case DayKind::saintStephen: return "stephen";
    case DayKind::saintJohn: return "john-evangelist";
    case DayKind::innocents: return "innocents";
    default: return nullptr;
    }
}

Place numbered(const char* keyStem, int number) {
    std::string key = keyStem + std::to_string(number);
    return Place{nameOfPropers(key), key};
}

// The Sunday `n` of a year whose Easter and Advent Sundays are `easter`
// and `advent`, by the propers it reads.
Place sundayPlace(int16_t year, int16_t n, int16_t easter, int16_t advent) {
    int16_t christmas = dayOfYear(year, 12, 25);
    if (n == 1) return numbered("christmas-", 1);  // Christmas Day was a Sunday
    // The Circumcision's propers serve every day after it until the Epiphany.
    if (n <= 6) return Place{"The Second Sunday after Christmas Day", "circumcision"};
    if (n < easter - 63) return numbered("epiphany-", (n - 7) / 7 + 1);
    if (n == easter - 63) return Place{nameOfPropers("septuagesima"), "septuagesima"};
    if (n == easter - 56) return Place{nameOfPropers("sexagesima"), "sexagesima"};
    if (n == easter - 49) return Place{nameOfPropers("quinquagesima"), "quinquagesima"};
    if (n < easter - 7) return numbered("lent-", (n - (easter - 42)) / 7 + 1);
    if (n == easter - 7) return Place{nameOfPropers("palm-sunday"), "palm-sunday"};
    if (n == easter) return Place{nameOfPropers("easter-day"), "easter-day"};
    if (n < easter + 42) return numbered("easter-", (n - easter) / 7);
    if (n == easter + 42) return Place{nameOfPropers("sunday-after-ascension"), "sunday-after-ascension"};
    if (n == easter + 49) return Place{nameOfPropers("whitsunday"), "whitsunday"};
    if (n == easter + 56) return Place{nameOfPropers("trinity-sunday"), "trinity-sunday"};
    if (n < advent) {
        int after = (n - (easter + 56)) / 7;
        int last = (advent - 7 - (easter + 56)) / 7;
        if (after == last) return Place{"The Sunday next before Advent", "trinity-25"};
        if (after <= lastOwnTrinityPropers) return numbered("trinity-", after);
        // One of the last Sundays after the Epiphany, counted back from the Sixth.
        Place borrowed = numbered("epiphany-", sundaysAfterEpiphany - (last - 1 - after));
        borrowed.name = nameOfPropers("trinity-" + std::to_string(after));
        return borrowed;
    }
    if (n < christmas) return numbered("advent-", (n - advent) / 7 + 1);
    if (n == christmas) return Place{nameOfPropers("christmas-day"), "christmas-day"};
    return numbered("christmas-", 1);
}

// Whether the holy day of row `key` serves the weekdays after it, until
// the next Sunday or the next day with its own.
bool servesTheWeek(const std::string& key) {
    return key == "christmas-day" || key == "circumcision" || key == "epiphany" || key == "ash-wednesday" ||
           key == "ascension-day";
}

}  // namespace

std::string inSentence(std::string name) {
    if (name.compare(0, 4, "The ") == 0) name[0] = 't';
    return name;
}

std::string nameOfPropers(const std::string& key) {
    for (const NamedPropers& row : namedPropers) {
        if (key == row.key) return row.name;
    }
    for (const NumberedSundays& row : numberedSundays) {
        std::string stem = row.keyStem;
        if (key.compare(0, stem.size(), stem) != 0 || key.size() == stem.size()) continue;
        int number = 0;
        for (size_t i = stem.size(); i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9' || number > ordinalCount) return "";
            number = number * 10 + (key[i] - '0');
        }
        if (number < 1 || number > row.count) return "";
        return std::string("The ") + ordinals[number - 1] + row.after;
    }
    return "";
}

PrayerBookDay prayerBookDay(int16_t year, uint8_t month, uint8_t day) {
    int16_t n = dayOfYear(year, month, day);
    int16_t easter = easterDayNumber(year);
    int16_t advent = adventDayNumber(year);
    int weekday = static_cast<int>(daySerial(year, month, day) % 7);
    PrayerBookDay result;
    if (weekday == 0) {
        Place sunday = sundayPlace(year, n, easter, advent);
        result.sundayName = sunday.name;
        result.sundayKey = sunday.key;
    }
    if (const char* holy = holyDayKey(static_cast<DayKind>(classifyDate(year, month, day)))) {
        result.propersKey = holy;
        result.name = nameOfPropers(holy);
        return result;
    }
    if (weekday == 0) {
        result.name = result.sundayName;
        result.propersKey = result.sundayKey;
        return result;
    }

    // Holy Week, Easter week and Whitsun week: each Monday and Tuesday has
    // its own, and the rest of the two weeks read their Sunday's.
    static const char* const holyWeek[] = {"monday-before-easter", "tuesday-before-easter",
                                           "wednesday-before-easter", "maundy-thursday", nullptr, "easter-even"};
    if (n >= easter - 6 && n < easter) {
        result.propersKey = holyWeek[n - (easter - 6)];
        result.name = nameOfPropers(result.propersKey);
        return result;
    }
    for (const Place& week : {Place{"Easter week", "easter"}, Place{"Whitsun week", "whit"}}) {
        int16_t sunday = week.key == "easter" ? easter : static_cast<int16_t>(easter + 49);
        if (n <= sunday || n > sunday + 6) continue;
        if (n <= sunday + 2) {
            result.propersKey = week.key + (n == sunday + 1 ? "-monday" : "-tuesday");
        } else {
            result.propersKey = week.key == "easter" ? "easter-day" : "whitsunday";
        }
        result.name = std::string(fullWeekdayName(weekday)) + " in " + week.name;
        return result;
    }

    // Any other weekday reads the propers of the Sunday before it, or of a
    // holy day since then whose propers serve the week.
    for (int16_t d = static_cast<int16_t>(n - 1); d >= 1 && d >= n - weekday; --d) {
        uint8_t m = 1;
        while (m < 12 && dayOfYear(year, static_cast<uint8_t>(m + 1), 1) <= d) ++m;
        uint8_t dd = static_cast<uint8_t>(d - dayOfYear(year, m, 1) + 1);
        const char* holy = holyDayKey(static_cast<DayKind>(classifyDate(year, m, dd)));
        Place serving;
        if (holy && servesTheWeek(holy)) serving = Place{nameOfPropers(holy), holy};
        else if (d == n - weekday) serving = sundayPlace(year, d, easter, advent);
        else continue;
        result.name = std::string(fullWeekdayName(weekday)) + " after " + inSentence(serving.name);
        result.propersKey = serving.key;
        return result;
    }
    return result;  // not reached: 1 January is the Circumcision, which serves the week
}
