// The computed church year: Easter against published dates, the leap rule,
// day kinds of dates after the tables' years, and every day of 1583 to 9999
// against a second reading of the calendar written from real dates.
#include "calendar/church_year.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ---- Dates as a count of days --------------------------------------------------

// A day of the proleptic Gregorian calendar, counted from 1 January of year 1,
// which is day 1 and a Monday; so a count divisible by seven is a Sunday.
int dayCount(int year, int month, int day) {
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int y = year - 1;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return 365 * y + y / 4 - y / 100 + y / 400 + before[month - 1] + (leap && month > 2 ? 1 : 0) + day;
}

enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

int weekdayOf(int count) { return count % 7; }
int lastBefore(int count, Weekday w) { return count - 1 - (weekdayOf(count - 1) - w + 7) % 7; }
int firstAfter(int count, Weekday w) { return count + 1 + (w - weekdayOf(count + 1) + 7) % 7; }
int onOrAfter(int count, Weekday w) { return firstAfter(count - 1, w); }
int sundaysBefore(int count, int k) { return k == 0 ? count : sundaysBefore(lastBefore(count, Sunday), k - 1); }
int sundaysAfter(int count, int k) { return k == 0 ? count : sundaysAfter(firstAfter(count, Sunday), k - 1); }

struct Date {
    int year;
    int month;
    int day;
};

std::string text(const Date& d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// ---- Easter against published dates ---------------------------------------------

// Easter Sunday as published; each date read off `ncal -e` and checked against
// `dateutil.easter`. The years reach the computus's edges.
const Date publishedEasters[] = {
    {1583, 4, 10},  // the first year
    {1590, 4, 22},  // epact 24, moved to 25: the full moon falls on 18 April, not the 19th
    {1600, 4, 2},   // century years
    {1700, 4, 11},
    {1800, 4, 13},
    {1900, 4, 15},
    {2000, 4, 23},
    {2100, 3, 28},
    {1609, 4, 19},  // epact 24, moved to 25
    {1981, 4, 19},
    {2076, 4, 19},
    {1954, 4, 18},  // epact 25 with a golden number above 11, moved to 26
    {2049, 4, 18},
    {1666, 4, 25},  // the latest Easter: epact 24 moved to 25
    {1886, 4, 25},  // epact 25 with a golden number up to 11 stays
    {1943, 4, 25},
    {2038, 4, 25},
    {1818, 3, 22},  // the earliest Easter
    {2285, 3, 22},
    {2008, 3, 23},
    {2011, 4, 24},
    {2025, 4, 20},
    {2026, 4, 5},
    {2096, 4, 15},
    {4099, 4, 19},
    {5000, 3, 30},
    {8000, 4, 2},
    {9999, 3, 28},  // the last year
};

TEST(ChurchYear, EasterOnItsPublishedDates) {
    for (const Date& e : publishedEasters) {
        int16_t got = easterDayNumber(static_cast<int16_t>(e.year));
        EXPECT_EQ(got, dayCount(e.year, e.month, e.day) - dayCount(e.year, 1, 1) + 1) << text(e);
    }
}

TEST(ChurchYear, GregorianLeapYears) {
    const struct {
        int year;
        bool leap;
    } cases[] = {{1583, false}, {1600, true}, {1700, false}, {1900, false}, {2000, true},
                 {2013, false}, {2096, true}, {2100, false}, {2400, true}, {9996, true}, {9999, false}};
    for (const auto& c : cases) {
        int16_t year = static_cast<int16_t>(c.year);
        EXPECT_EQ(isLeapYear(year), c.leap) << c.year;
        EXPECT_EQ(daysInMonth(year, 2), c.leap ? 29 : 28) << c.year;
        EXPECT_EQ(dayOfYear(year, 3, 1), c.leap ? 61 : 60) << c.year;
        EXPECT_EQ(dayOfYear(year, 12, 31), c.leap ? 366 : 365) << c.year;
    }
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (uint8_t month = 1; month <= 12; ++month) EXPECT_EQ(daysInMonth(2013, month), lengths[month - 1]) << int(month);
}

// ---- Days after the tables' years -------------------------------------------------

TEST(ChurchYear, DatesAfterTheTablesYears) {
    const struct {
        Date date;
        int kind;
        const char* why;
    } cases[] = {
        {{2026, 2, 17}, 7, "Shrove Tuesday"},
        {{2026, 2, 18}, 9, "Ash Wednesday"},
        {{2026, 4, 5}, 15, "Easter Sunday"},
        {{2026, 11, 28}, 37, "the day before Advent Sunday"},
        {{2026, 11, 29}, 38, "Advent Sunday"},
        {{2026, 11, 30}, 40, "Saint Andrew, the day after Advent Sunday"},
        {{2026, 12, 24}, 43, "Christmas Eve, in the Christmas season"},
        {{2026, 12, 25}, 42, "Christmas Day"},
        {{2025, 11, 30}, 38, "Advent Sunday takes Saint Andrew's day"},
        {{2038, 4, 25}, 15, "Easter Sunday takes Saint Mark's day"},
        {{2038, 6, 13}, 21, "Pentecost at its latest"},
        {{2096, 2, 28}, 7, "Shrove Tuesday in a leap year"},
        {{2096, 2, 29}, 9, "Ash Wednesday on the leap day"},
        {{2100, 2, 9}, 7, "Shrove Tuesday in a common century year"},
        {{2100, 2, 10}, 9, "Ash Wednesday with no 29 February before it"},
        {{2100, 3, 1}, 10, "Lent; 2100 has no leap day"},
        {{2285, 1, 15}, 2, "the last day after Epiphany in the earliest Easter's year"},
        {{2285, 1, 16}, 5, "Septuagesima week begins"},
        {{2285, 3, 22}, 15, "the earliest Easter"},
        {{1583, 1, 1}, 0, "the first day of the computed calendar"},
        {{9999, 12, 31}, 43, "its last day"},
    };
    for (const auto& c : cases) {
        const Date& d = c.date;
        EXPECT_EQ(classifyDate(static_cast<int16_t>(d.year), static_cast<uint8_t>(d.month), static_cast<uint8_t>(d.day)),
                  c.kind)
            << text(d) << ": " << c.why;
    }
}

// ---- Every day of every year, read a second time ----------------------------------

// Easter by another computus than the program's: Knuth's, from the golden
// number, the century's corrections and the epact.
int easterCount(int year) {
    int golden = year % 19 + 1;
    int century = year / 100 + 1;
    int skipped = 3 * century / 4 - 12;           // leap days dropped since the reform
    int moonShift = (8 * century + 5) / 25 - 5;   // the moon's drift against the years
    int sunday = 5 * year / 4 - skipped - 10;     // day (-sunday mod 7) of March is a Sunday
    int epact = ((11 * golden + 20 + moonShift - skipped) % 30 + 30) % 30;
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    int moon = 44 - epact;
    if (moon < 21) moon += 30;                    // the full moon, as a day of March
    int day = moon + 7 - (sunday + moon) % 7;      // the Sunday after it
    return day > 31 ? dayCount(year, 4, day - 31) : dayCount(year, 3, day);
}

// The feasts of fixed date, as the calendar lists them.
const struct {
    int month;
    int day;
    int kind;
} fixedDates[] = {
    {1, 1, 0},   {1, 6, 1},   {1, 25, 3},  {2, 2, 4},   {2, 24, 8},   {3, 25, 11},  {4, 25, 17},
    {5, 1, 18},  {6, 11, 25}, {6, 24, 26}, {6, 29, 27}, {7, 3, 41},   {7, 21, 28},  {7, 25, 29},
    {8, 6, 30},  {8, 24, 31}, {9, 21, 32}, {9, 29, 33}, {10, 18, 34}, {10, 28, 35}, {11, 1, 36},
    {11, 30, 40}, {12, 25, 42}, {12, 26, 44}, {12, 27, 45}, {12, 28, 46},
};

const int movableKinds[] = {9, 12, 14, 15, 19, 21, 23, 38};

// The year's day kinds by the calendar's own descriptions: each season from
// its first to its last day, named by the Sundays and weekdays around it;
// then the fixed feasts over the seasons, and the movable feasts over both.
// kinds[i] is the kind of day i + 1 of the year. Returns false when the
// seasons do not cover the year exactly once, a fault of this reading.
bool readYear(int year, int kinds[366]) {
    int jan1 = dayCount(year, 1, 1);
    int dec31 = dayCount(year, 12, 31);

    int easter = easterCount(year);
    int palmSunday = sundaysBefore(easter, 1);
    int lent4 = sundaysBefore(easter, 3);         // the fourth Sunday in Lent
    int quadragesima = sundaysBefore(easter, 6);  // the first Sunday in Lent
    int ashWednesday = lastBefore(quadragesima, Wednesday);
    int shroveTuesday = lastBefore(ashWednesday, Tuesday);
    int quinquagesima = lastBefore(ashWednesday, Sunday);
    int sexagesima = sundaysBefore(quinquagesima, 1);
    int septuagesima = sundaysBefore(quinquagesima, 2);
    int goodFriday = lastBefore(easter, Friday);
    int holySaturday = lastBefore(easter, Saturday);
    int ascension = firstAfter(sundaysAfter(easter, 5), Thursday);  // the fortieth day of Easter
    int pentecost = sundaysAfter(easter, 7);
    int trinity = sundaysAfter(pentecost, 1);
    int advent = onOrAfter(dayCount(year, 11, 27), Sunday);  // the fourth Sunday before Christmas Day
    int nextBeforeAdvent = sundaysBefore(advent, 1);

    const struct {
        int first;
        int last;
        int kind;
    } seasons[] = {
        {jan1, dayCount(year, 1, 5), 43},  // Christmastide runs on to 5 January
        {dayCount(year, 1, 6), lastBefore(septuagesima, Friday) - 1, 2},
        {lastBefore(septuagesima, Friday), firstAfter(septuagesima, Thursday), 5},
        {lastBefore(sexagesima, Friday), firstAfter(sexagesima, Thursday), 6},
        {lastBefore(quinquagesima, Friday), shroveTuesday, 7},
        {ashWednesday, lastBefore(lent4, Saturday), 10},
        {lent4, goodFriday, 13},
        {holySaturday, lastBefore(ascension, Wednesday), 16},
        {ascension, lastBefore(pentecost, Saturday), 20},
        {pentecost, lastBefore(trinity, Saturday), 22},
        {trinity, lastBefore(nextBeforeAdvent, Saturday), 24},
        {nextBeforeAdvent, lastBefore(advent, Saturday), 37},
        {advent, dayCount(year, 12, 18), 39},
        {dayCount(year, 12, 19), dec31, 43},
    };
    int cover[366] = {};
    for (const auto& s : seasons) {
        for (int c = s.first; c <= s.last; ++c) {
            if (c < jan1 || c > dec31) return false;
            kinds[c - jan1] = s.kind;
            ++cover[c - jan1];
        }
    }
    for (int i = 0; i <= dec31 - jan1; ++i) {
        if (cover[i] != 1) return false;
    }

    for (const auto& f : fixedDates) kinds[dayCount(year, f.month, f.day) - jan1] = f.kind;

    const struct {
        int count;
        int kind;
    } movable[] = {{ashWednesday, 9}, {palmSunday, 12}, {goodFriday, 14}, {easter, 15},
                   {ascension, 19},   {pentecost, 21},  {trinity, 23},    {advent, 38}};
    for (const auto& m : movable) kinds[m.count - jan1] = m.kind;
    return true;
}

// Every day of 1583..9999 gets the same kind from classifyDate as from the
// second reading, and each movable feast falls on exactly one day a year.
TEST(ChurchYear, EveryDayOfEveryYearAgreesWithASecondReading) {
    static const int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int mismatches = 0;
    for (int year = firstChurchYear; year <= lastChurchYear; ++year) {
        int expected[366];
        ASSERT_TRUE(readYear(year, expected)) << "the second reading's seasons do not tile " << year;
        bool leap = dayCount(year, 12, 31) - dayCount(year, 1, 1) == 365;
        int seen[47] = {};
        int i = 0;
        for (int month = 1; month <= 12; ++month) {
            int days = length[month - 1] + (month == 2 && leap ? 1 : 0);
            for (int day = 1; day <= days; ++day, ++i) {
                uint16_t kind = classifyDate(static_cast<int16_t>(year), static_cast<uint8_t>(month),
                                             static_cast<uint8_t>(day));
                ASSERT_LT(kind, 47) << text({year, month, day});
                ++seen[kind];
                if (kind != expected[i] && ++mismatches <= 10) {
                    ADD_FAILURE() << text({year, month, day}) << ": classifyDate gives " << kind
                                  << ", the second reading " << expected[i];
                }
            }
        }
        for (int kind : movableKinds) {
            if (seen[kind] != 1 && ++mismatches <= 10) ADD_FAILURE() << "kind " << kind << " falls " << seen[kind] << " times in " << year;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
