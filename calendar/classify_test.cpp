// Dates and the day kinds they classify as, and the years outside each calendar.
#include "calendar/classify.h"

#include <gtest/gtest.h>

#include "calendar/church_year.h"
#include "data/calendar_tables.h"

namespace {

struct Classified {
    FaultKind outside;
    int kind;
    int number;
};

// In the calendar of the tables, as without /Y.
Classified classifyOn(int16_t year, uint8_t month, uint8_t day) {
    Classification c = classifyDay({year, month, day}, false);
    return {c.outside, c.dayKind, c.dayNumber};
}

struct DateCase {
    int16_t year;
    uint8_t month;
    uint8_t day;
    int kind;
    const char* why;
};

const DateCase dateCases[] = {
    // The turn of the year.
    {1993, 1, 1, 0, "first day the calendar knows"},
    {2005, 1, 1, 0, "The Naming and Circumcision"},
    {2005, 1, 2, 43, "Christmas season runs on"},
    {2005, 1, 5, 43, "last day of the Christmas season"},
    {2005, 1, 6, 1, "Epiphany"},
    {2005, 1, 7, 2, "days after Epiphany"},
    {2008, 1, 17, 2, "last day after Epiphany in the earliest year"},
    {2008, 1, 18, 5, "Septuagesima week begins at E - 65"},
    {2013, 12, 31, 43, "last day the calendar knows"},
    // A movable feast on a fixed feast's date.
    {1993, 2, 24, 9, "Ash Wednesday over Saint Matthias"},
    {2005, 3, 25, 14, "Good Friday over the Annunciation"},
    {2008, 5, 1, 19, "Ascension Day over Saint Philip and Saint James"},
    {1995, 6, 11, 23, "Trinity Sunday over Saint Barnabas"},
    {2000, 6, 11, 21, "Pentecost over Saint Barnabas"},
    {2006, 6, 11, 23, "Trinity Sunday over Saint Barnabas"},
    {1997, 11, 30, 38, "Advent Sunday over Saint Andrew"},
    {2003, 11, 30, 38, "Advent Sunday over Saint Andrew"},
    {2008, 11, 30, 38, "Advent Sunday over Saint Andrew"},
    // The same fixed feasts in other years, and a fixed feast over a season.
    {2008, 2, 24, 8, "Saint Matthias on 24 February in a leap year too"},
    {2008, 3, 25, 11, "the Annunciation over the Easter season"},
    {1993, 6, 11, 25, "Saint Barnabas"},
    {1993, 11, 30, 40, "Saint Andrew, two days after Advent Sunday"},
    {1995, 11, 30, 40, "Saint Andrew, in the week before Advent"},
    // Holy Week and Easter.
    {2008, 3, 20, 13, "Maundy Thursday (E - 3) is still Lent"},
    {2008, 3, 22, 16, "Holy Saturday (E - 1) opens the Easter season"},
    {2011, 4, 21, 13, "Maundy Thursday"},
    {2011, 4, 23, 16, "Holy Saturday"},
    {2011, 4, 24, 15, "Easter Sunday, the latest in these years"},
    {2011, 4, 17, 12, "Palm Sunday"},
    {2008, 5, 2, 20, "Ascensiontide begins the day after Ascension Day"},
    // Summer.
    {1995, 7, 21, 28, "Saint Mary Magdalen"},
    {2011, 7, 21, 28, "Saint Mary Magdalen"},
    {1995, 7, 22, 24, "Trinity season"},
    {2011, 7, 22, 24, "Trinity season"},
    // Advent and Christmas.
    {2008, 11, 22, 24, "last day of the Trinity season (A - 8)"},
    {2008, 11, 23, 37, "week before Advent begins at A - 7"},
    {2008, 12, 1, 39, "Advent"},
    {2008, 12, 18, 39, "last day of Advent's own kind"},
    {2008, 12, 19, 43, "Christmas season from 19 December"},
    {2008, 12, 24, 43, "Christmas Eve has no kind of its own"},
    {2008, 12, 25, 42, "Christmas Day"},
    {2008, 12, 26, 44, "Saint Stephen"},
    {2008, 12, 27, 45, "Saint John"},
    {2008, 12, 28, 46, "The Innocents"},
    {2008, 12, 29, 43, "Christmas season"},
    {2008, 12, 30, 43, "Christmas season"},
    {2008, 12, 31, 43, "New Year's Eve has no kind of its own"},
    {2000, 12, 3, 38, "Advent Sunday, the latest in these years"},
    {2000, 12, 2, 37, "the day before it"},
};

TEST(Classify, DatesGiveTheirDayKinds) {
    for (const DateCase& c : dateCases) {
        Classified got = classifyOn(c.year, c.month, c.day);
        EXPECT_EQ(got.outside, FaultKind::none) << c.day << "/" << int(c.month) << "/" << c.year;
        EXPECT_EQ(got.kind, c.kind) << c.day << "/" << int(c.month) << "/" << c.year << ": " << c.why;
    }
}

TEST(Classify, DayNumbersCountTheLeapDay) {
    struct NumberCase {
        int16_t year;
        uint8_t month;
        uint8_t day;
        int number;
    } cases[] = {
        {2008, 2, 29, 60}, {2008, 3, 1, 61}, {2008, 12, 31, 366}, {2007, 3, 1, 60},
        {2007, 12, 31, 365}, {2000, 3, 1, 61}, {1993, 1, 1, 1},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(classifyOn(c.year, c.month, c.day).number, c.number)
            << c.day << "/" << int(c.month) << "/" << c.year;
    }
}

TEST(Classify, YearIndexPicksTheYearsRow) {
    EXPECT_EQ(classifyDay({2013, 6, 1}, false).yearIndex, 20);
    EXPECT_EQ(classifyDay({1993, 1, 1}, false).yearIndex, 0);
    EXPECT_EQ(classifyDay({2013, 6, 1}, true).yearIndex, 0);  // the computed calendar needs no row
}

// Over every day of every year: each movable feast falls exactly once a
// year, each fixed feast once unless a movable feast takes its day (nine
// times in all), every day gets a kind from the table, and the computed
// calendar of /Y gives each day the same kind as the tables.
TEST(Classify, EveryDayOfEveryYear) {
    const int movable[] = {9, 12, 14, 15, 19, 21, 23, 38};
    static const int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int displaced = 0;
    for (int16_t year = 1993; year <= 2013; ++year) {
        int seen[47] = {};
        for (uint8_t month = 1; month <= 12; ++month) {
            int days = length[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
            for (uint8_t day = 1; day <= days; ++day) {
                Classified got = classifyOn(year, month, day);
                ASSERT_EQ(got.outside, FaultKind::none);
                ASSERT_GE(got.kind, 0);
                ASSERT_LT(got.kind, 47);
                Classification computed = classifyDay({year, month, day}, true);
                ASSERT_EQ(computed.dayKind, got.kind) << day << "/" << int(month) << "/" << year;
                ASSERT_EQ(computed.dayNumber, got.number) << day << "/" << int(month) << "/" << year;
                ++seen[got.kind];
            }
        }
        for (int kind : movable) EXPECT_EQ(seen[kind], 1) << "kind " << kind << " in " << year;
        for (const FixedFeast& feast : FixedFeastTable) {
            int kind = static_cast<int>(feast.dayKind);
            EXPECT_LE(seen[kind], 1) << "kind " << kind << " in " << year;
            displaced += 1 - seen[kind];
        }
    }
    EXPECT_EQ(displaced, 9);
}

// Each calendar refuses the years on either side of its own, and only those.
TEST(Classify, YearsOutsideTheCalendarAreRefused) {
    using enum FaultKind;
    struct YearCase {
        int16_t year;
        bool computed;
        FaultKind outside;
    } cases[] = {
        {1992, false, tableYears},   {1993, false, none},       {2013, false, none},
        {2014, false, tableYears},   {1980, false, tableYears}, {2099, false, tableYears},
        {1582, true, computedYears}, {1583, true, none},        {1992, true, none},
        {2014, true, none},          {9999, true, none},        {10000, true, computedYears},
    };
    for (const YearCase& c : cases) {
        Classification got = classifyDay({c.year, 1, 1}, c.computed);
        EXPECT_EQ(got.outside, c.outside) << c.year << (c.computed ? " computed" : " tables");
        if (c.outside != none) {
            EXPECT_EQ(got.dayKind, 0);
            EXPECT_EQ(got.dayNumber, 0);
        } else {
            EXPECT_EQ(got.dayNumber, 1) << c.year;
        }
    }
}

}  // namespace
