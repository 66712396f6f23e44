// The season and colour table. The colours follow the Western scheme of the
// Roman rubrics of 1960 (the manual has the table); each row of seasonRows
// runs from its first day to the day before the next row's.
#include "listings/church_seasons.h"

#include "calendar/church_year.h"
#include "data/day_kind.h"
#include "listings/day_names.h"

namespace {

using C = LiturgicalColour;

enum class Anchor : uint8_t { date, easter, advent };

struct SeasonStart {
    Anchor anchor;
    int16_t offset;  // days from Easter or Advent Sunday; for a date, month * 100 + day
};

constexpr SeasonStart onDate(int month, int day) {
    return SeasonStart{Anchor::date, static_cast<int16_t>(month * 100 + day)};
}
constexpr SeasonStart fromEaster(int days) {
    return SeasonStart{Anchor::easter, static_cast<int16_t>(days)};
}
constexpr SeasonStart fromAdvent(int days) {
    return SeasonStart{Anchor::advent, static_cast<int16_t>(days)};
}

struct SeasonRow {
    SeasonStart start;
    const char* season;
    const char* dayName;  // the row is one named day, or null
    LiturgicalColour colour;
};

// In the order of the year, which is the same in every year: Septuagesima
// Sunday falls on 18 January at the earliest, Trinity Sunday by 21 June,
// the third Sunday of Advent by 17 December.
constexpr SeasonRow seasonRows[] = {
    {onDate(1, 1), "Christmastide", nullptr, C::white},
    {onDate(1, 6), "Epiphanytide", nullptr, C::white},
    {onDate(1, 14), "Epiphanytide", nullptr, C::green},
    {fromEaster(-63), "Septuagesima", nullptr, C::violet},
    {fromEaster(-56), "Sexagesima", nullptr, C::violet},
    {fromEaster(-49), "Quinquagesima", nullptr, C::violet},
    {fromEaster(-47), "Quinquagesima", "Shrove Tuesday", C::violet},
    {fromEaster(-46), "Lent", nullptr, C::violet},
    {fromEaster(-21), "Lent", nullptr, C::rose},  // the fourth Sunday in Lent
    {fromEaster(-20), "Lent", nullptr, C::violet},
    {fromEaster(-7), "Holy Week", nullptr, C::violet},
    {fromEaster(-3), "Holy Week", "Maundy Thursday", C::white},
    {fromEaster(-2), "Holy Week", nullptr, C::black},
    {fromEaster(-1), "Holy Week", "Holy Saturday", C::violet},
    {fromEaster(0), "Eastertide", nullptr, C::white},
    {fromEaster(39), "Ascensiontide", nullptr, C::white},
    {fromEaster(49), "Whitsun week", nullptr, C::red},
    {fromEaster(56), "Trinity season", nullptr, C::green},
    {fromAdvent(0), "Advent", nullptr, C::violet},
    {fromAdvent(14), "Advent", nullptr, C::rose},  // the third Sunday of Advent
    {fromAdvent(15), "Advent", nullptr, C::violet},
    {onDate(12, 24), "Advent", "Christmas Eve", C::violet},
    {onDate(12, 25), "Christmastide", nullptr, C::white},
};

struct FeastColour {
    DayKind feast;
    LiturgicalColour colour;
};

// Every feast of the calendar: white for the feasts of Christ, of Mary, of
// the angels and of the saints who were not martyrs (Saint John the
// Evangelist among them, and the Conversion of Saint Paul); red for the
// other apostles and evangelists, the martyrs and Whitsunday.
constexpr FeastColour feastColours[] = {
    {DayKind::namingAndCircumcision, C::white},  {DayKind::epiphany, C::white},
    {DayKind::conversionOfSaintPaul, C::white},  {DayKind::presentationInTheTemple, C::white},
    {DayKind::saintMatthias, C::red},            {DayKind::ashWednesday, C::violet},
    {DayKind::annunciation, C::white},           {DayKind::palmSunday, C::violet},
    {DayKind::goodFriday, C::black},             {DayKind::easterSunday, C::white},
    {DayKind::saintMark, C::red},                {DayKind::saintPhilipAndSaintJames, C::red},
    {DayKind::ascensionDay, C::white},           {DayKind::pentecost, C::red},
    {DayKind::trinitySunday, C::white},          {DayKind::saintBarnabas, C::red},
    {DayKind::saintJohnTheBaptist, C::white},    {DayKind::saintPeter, C::red},
    {DayKind::saintMaryMagdalen, C::white},      {DayKind::saintJames, C::red},
    {DayKind::transfiguration, C::white},        {DayKind::saintBartholomew, C::red},
    {DayKind::saintMatthew, C::red},             {DayKind::saintMichaelAndAllAngels, C::white},
    {DayKind::saintLuke, C::red},                {DayKind::saintSimonAndSaintJude, C::red},
    {DayKind::allSaints, C::white},              {DayKind::adventSunday, C::violet},
    {DayKind::saintAndrew, C::red},              {DayKind::saintThomas, C::red},
    {DayKind::christmasDay, C::white},           {DayKind::saintStephen, C::red},
    {DayKind::saintJohn, C::white},              {DayKind::innocents, C::red},
};

// Each feast once, and every one of them.
constexpr bool everyFeastOnce() {
    for (int k = 0; k < dayKindCount; ++k) {
        int rows = 0;
        for (const FeastColour& f : feastColours) rows += f.feast == static_cast<DayKind>(k) ? 1 : 0;
        if (rows != (isSeason(static_cast<DayKind>(k)) ? 0 : 1)) return false;
    }
    return true;
}
static_assert(everyFeastOnce());

struct ColourNames {
    const char* name;
    const char* css;
};
// In the order of LiturgicalColour. White is gold in a calendar program,
// whose events stand on white.
constexpr ColourNames colourNames[] = {
    {"violet", "purple"}, {"white", "gold"}, {"red", "red"}, {"green", "green"}, {"rose", "hotpink"}, {"black", "black"},
};
static_assert(sizeof colourNames / sizeof colourNames[0] == liturgicalColourCount);

int16_t startDay(const SeasonStart& start, int16_t year, int16_t easter, int16_t advent) {
    switch (start.anchor) {
    case Anchor::easter:
        return static_cast<int16_t>(easter + start.offset);
    case Anchor::advent:
        return static_cast<int16_t>(advent + start.offset);
    case Anchor::date:
        break;
    }
    return dayOfYear(year, static_cast<uint8_t>(start.offset / 100), static_cast<uint8_t>(start.offset % 100));
}

const SeasonRow& seasonRowOf(const ChurchDay& d) {
    int16_t n = dayOfYear(d.year, d.month, d.day);
    int16_t easter = easterDayNumber(d.year);
    int16_t advent = adventDayNumber(d.year);
    const SeasonRow* found = &seasonRows[0];
    for (const SeasonRow& row : seasonRows) {
        if (startDay(row.start, d.year, easter, advent) > n) break;
        found = &row;
    }
    return *found;
}

}  // namespace

const char* colourName(LiturgicalColour colour) {
    return colourNames[static_cast<int>(colour)].name;
}

const char* cssColourName(LiturgicalColour colour) {
    return colourNames[static_cast<int>(colour)].css;
}

SeasonPlace seasonPlace(const ChurchDay& d) {
    const SeasonRow& row = seasonRowOf(d);
    return SeasonPlace{row.season, row.dayName, row.colour};
}

LiturgicalColour colourOfDay(const ChurchDay& d) {
    DayKind kind = static_cast<DayKind>(d.kind);
    if (!isSeason(kind)) {
        for (const FeastColour& f : feastColours) {
            if (f.feast == kind) return f.colour;
        }
    }
    return seasonRowOf(d).colour;
}

std::string colourMark(const ChurchDay& d) {
    return std::string(" (") + colourName(colourOfDay(d)) + ")";
}

std::string peopleName(const ChurchDay& d) {
    if (d.titled) return dayName(d);
    SeasonPlace place = seasonPlace(d);
    return place.dayName != nullptr ? place.dayName : place.season;
}
