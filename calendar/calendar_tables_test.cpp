// The Easter and Advent tables against the dates worked out afresh: the
// Gregorian computus for Easter, and the day of the week of Christmas Day
// for Advent Sunday.
#include <gtest/gtest.h>

#include "data/calendar_tables.h"

namespace {

struct MonthDay {
    int month;
    int day;
};

// The anonymous Gregorian computus.
MonthDay easterSunday(int year) {
    int a = year % 19;
    int b = year / 100;
    int c = year % 100;
    int d = b / 4;
    int e = b % 4;
    int f = (b + 8) / 25;
    int g = (b - f + 1) / 3;
    int h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4;
    int k = c % 4;
    int l = (32 + 2 * e + 2 * i - h - k) % 7;
    int m = (a + 11 * h + 22 * l) / 451;
    int month = (h + l - 7 * m + 114) / 31;
    int day = (h + l - 7 * m + 114) % 31 + 1;
    return {month, day};
}

// 0 for Sunday, by Sakamoto's method.
int weekday(int year, int month, int day) {
    static const int offset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + offset[month - 1] + day) % 7;
}

// The day of the year with the program's rule: every fourth year leaps.
int dayNumberOf(int year, int month, int day) {
    static const int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int n = day;
    for (int m = 1; m < month; ++m) n += length[m - 1] + (m == 2 && year % 4 == 0 ? 1 : 0);
    return n;
}

TEST(CalendarTables, EasterSundayOfEveryYear) {
    for (int year = 1993; year <= 2013; ++year) {
        MonthDay easter = easterSunday(year);
        ASSERT_EQ(weekday(year, easter.month, easter.day), 0) << year;
        EXPECT_EQ(EasterTable[year - 1993], dayNumberOf(year, easter.month, easter.day))
            << "Easter " << year << " is " << easter.day << "/" << easter.month;
    }
}

TEST(CalendarTables, AdventSundayOfEveryYear) {
    for (int year = 1993; year <= 2013; ++year) {
        int christmas = dayNumberOf(year, 12, 25);
        int w = weekday(year, 12, 25);
        int sundayBefore = christmas - (w == 0 ? 7 : w);  // the last Sunday before Christmas Day
        EXPECT_EQ(AdventTable[year - 1993], sundayBefore - 21) << year;
    }
}

TEST(CalendarTables, KnownEasterDates) {
    // A few dates from published tables, so the computus itself is checked.
    EXPECT_EQ(easterSunday(2000).month, 4);
    EXPECT_EQ(easterSunday(2000).day, 23);
    EXPECT_EQ(easterSunday(2008).month, 3);
    EXPECT_EQ(easterSunday(2008).day, 23);
    EXPECT_EQ(easterSunday(2011).day, 24);
}

TEST(CalendarTables, MonthStartsAreTheCommonYear) {
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthStartTable[month - 1], dayNumberOf(1995, month, 1) - 1) << month;
    }
}

}  // namespace
