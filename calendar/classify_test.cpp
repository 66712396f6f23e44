// Dates and the day kinds they classify as, on the simulated PC.
#include "calendar/classify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run.h"
#include "calendar/church_year.h"
#include "tests/harness/sim_run.h"
#include "data/calendar_tables.h"
#include "data/message_tables.h"

namespace {

struct Classified {
    int rc;
    int kind;
    int number;
};

Classified classifyOn(int16_t year, uint8_t month, uint8_t day) {
    SimRun pc;
    pc.date = {year, month, day};
    int rc = pc.call([] { classifyToday(); });
    return {rc, dayKind, dayNumber};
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
        EXPECT_EQ(got.rc, -1) << c.day << "/" << int(c.month) << "/" << c.year;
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
    SimRun pc;
    pc.date = {2013, 6, 1};
    ASSERT_EQ(pc.call([] { classifyToday(); }), -1);
    EXPECT_EQ(yearIndex, 20);
    EXPECT_EQ(today.year, 2013);
    EXPECT_EQ(today.month, 6);
    EXPECT_EQ(today.day, 1);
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
                ASSERT_EQ(got.rc, -1);
                ASSERT_GE(got.kind, 0);
                ASSERT_LT(got.kind, 47);
                ASSERT_EQ(classifyDate(year, month, day), got.kind) << day << "/" << int(month) << "/" << year;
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

const char yearMessage[] =
    "The TAVIR 1.0 calendar only works from 1993 to 2013.\n"
    "Try using the /D option.\n";

TEST(Classify, YearsOutsideTheTablesEndTheRun) {
    const platform::Date outside[] = {{1992, 12, 31}, {2014, 1, 1}, {1980, 1, 1}, {2099, 6, 15}};
    for (const platform::Date& date : outside) {
        SimRun pc;
        pc.date = date;
        EXPECT_EQ(pc.call([] { classifyToday(); }), 1) << date.year;
        EXPECT_EQ(pc.screen(), yearMessage) << pc.describe();
    }
}

// The year is checked in dated-message mode alone: keypress mode works in
// any year. Start-up here runs up to the classification with a message file
// of the right length.
TEST(Classify, OnlyDatedModeChecksTheYear) {
    SimRun pc;
    pc.date = {1992, 12, 31};
    pc.files["TAVIR.DAT"] = std::vector<uint8_t>(messageFileLength, 0);

    EXPECT_EQ(pc.call([] {
        static char name[] = "TAVIR", m[] = "/M", d[] = "/D";
        static char* argv[] = {name, m, d, nullptr};
        startUp(3, argv);
    }), -1) << pc.describe();
    EXPECT_EQ(pc.screen().find("calendar only works"), std::string::npos) << pc.describe();

    pc.clearPage(pc.activePage);
    EXPECT_EQ(pc.call([] {
        static char name[] = "TAVIR", m[] = "/M";
        static char* argv[] = {name, m, nullptr};
        startUp(2, argv);
    }), 1) << pc.describe();
    EXPECT_NE(pc.screen().find(yearMessage), std::string::npos) << pc.describe();
}

}  // namespace
