#include "console/posix/clock_values.h"

#include <gtest/gtest.h>

#include <limits.h>

namespace {

tm localDate(int year, int month, int day) {
    tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    return local;
}

TEST(ClockValues, YearsOutsideSixteenBitsStayOutsideEveryCalendar) {
    struct Case {
        int tmYear;
        int16_t year;
    };
    const Case cases[] = {
        {2003 - 1900, 2003},
        {32767 - 1900, 32767},
        {32768 - 1900, 32767},
        {67539 - 1900, 32767},  // once read as 2003
        {INT_MAX, 32767},
        {-32768 - 1900, -32768},
        {-32769 - 1900, -32768},
        {INT_MIN, -32768},
    };
    for (const Case& c : cases) {
        tm local{};
        local.tm_year = c.tmYear;
        local.tm_mday = 1;
        EXPECT_EQ(dateOf(local).year, c.year) << "tm_year " << c.tmYear;
    }
}

TEST(ClockValues, MonthAndDayAsTheCalendarCountsThem) {
    platform::Date date = dateOf(localDate(2000, 12, 25));
    EXPECT_EQ(date.year, 2000);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.day, 25);
}

TEST(ClockValues, SecondsKeepTheLowBitsOfTheFullCount) {
    struct Case {
        long long seconds;
        uint32_t kept;
    };
    const Case cases[] = {
        {1'000'000'000, 1'000'000'000u},
        {UINT32_MAX, UINT32_MAX},
        {4'294'967'296LL + 5, 5u},  // 2106: wraps, once held at 2^32 - 1
        {4'417'977'600LL, 123'010'304u},  // 2110
        {10'413'792'000LL, 1'823'857'408u},  // 2300
        {-1, UINT32_MAX},  // 1969: once 0 for every time before 1970
        {-86'400, 4'294'880'896u},
        {-315'619'200LL, 3'979'348'096u},  // 1960
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calendarSecondsOf(static_cast<time_t>(c.seconds)), c.kept) << c.seconds;
    }
}

}  // namespace
