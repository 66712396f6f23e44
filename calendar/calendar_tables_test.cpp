// The Easter and Advent tables against the computed church year, which the
// tests of church_year_test.cpp check against published dates.
#include <gtest/gtest.h>

#include "calendar/church_year.h"
#include "data/calendar_tables.h"

namespace {

TEST(CalendarTables, EasterAndAdventOfEveryYearAreTheComputedOnes) {
    for (int16_t year = firstCalendarYear; year <= lastCalendarYear; ++year) {
        EXPECT_EQ(EasterTable[year - firstCalendarYear], easterDayNumber(year)) << "Easter " << year;
        EXPECT_EQ(AdventTable[year - firstCalendarYear], adventDayNumber(year)) << "Advent Sunday " << year;
    }
}

TEST(CalendarTables, MonthStartsAreTheCommonYear) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int start = 0;
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthStartTable[month - 1], start) << month;
        start += lengths[month - 1];
    }
}

}  // namespace
