// The calendar's built-in tables: the month starts, the day numbers of
// Easter Sunday and Advent Sunday for each year the calendar knows, and the
// feasts that keep the same date every year. Every season boundary is a
// fixed distance from one of the two Sundays, so nothing else is computed.
#pragma once

#include <stdint.h>

#include "data/day_kind.h"

inline constexpr int16_t firstCalendarYear = 1993;
inline constexpr int16_t lastCalendarYear = 2013;
inline constexpr int calendarYearCount = lastCalendarYear - firstCalendarYear + 1;

// Days of a common year before the first of each month, January first.
inline constexpr int16_t MonthStartTable[] = {
    0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334,
};

// The day number of Easter Sunday (Western reckoning), 1993 first. Day
// numbers count 29 February in every year divisible by four.
inline constexpr int16_t EasterTable[] = {
    101, 93, 106, 98, 89, 102, 94,     // 1993..1999
    114, 105, 90, 110, 102, 86, 106,   // 2000..2006
    98, 83, 102, 94, 114, 99, 90,      // 2007..2013
};

// The day number of Advent Sunday, the fourth Sunday before Christmas Day,
// in the same years.
inline constexpr int16_t AdventTable[] = {
    332, 331, 337, 336, 334, 333, 332,  // 1993..1999
    338, 336, 335, 334, 333, 331, 337,  // 2000..2006
    336, 335, 333, 332, 331, 337, 335,  // 2007..2013
};

// A feast on the same month and day in every year.
struct FixedFeast {
    uint8_t month;    // 1..12
    uint8_t day;      // 1..31
    DayKind dayKind;  // the feast's day kind
};

inline constexpr int fixedFeastCount = 26;

inline constexpr FixedFeast FixedFeastTable[] = {
    {1, 1, DayKind::namingAndCircumcision},
    {1, 6, DayKind::epiphany},
    {1, 25, DayKind::conversionOfSaintPaul},
    {2, 2, DayKind::presentationInTheTemple},
    {2, 24, DayKind::saintMatthias},  // also in a leap year
    {3, 25, DayKind::annunciation},
    {4, 25, DayKind::saintMark},
    {5, 1, DayKind::saintPhilipAndSaintJames},
    {6, 11, DayKind::saintBarnabas},
    {6, 24, DayKind::saintJohnTheBaptist},
    {6, 29, DayKind::saintPeter},
    {7, 3, DayKind::saintThomas},
    {7, 21, DayKind::saintMaryMagdalen},
    {7, 25, DayKind::saintJames},
    {8, 6, DayKind::transfiguration},
    {8, 24, DayKind::saintBartholomew},
    {9, 21, DayKind::saintMatthew},
    {9, 29, DayKind::saintMichaelAndAllAngels},
    {10, 18, DayKind::saintLuke},
    {10, 28, DayKind::saintSimonAndSaintJude},
    {11, 1, DayKind::allSaints},
    {11, 30, DayKind::saintAndrew},
    {12, 25, DayKind::christmasDay},
    {12, 26, DayKind::saintStephen},
    {12, 27, DayKind::saintJohn},
    {12, 28, DayKind::innocents},
};
