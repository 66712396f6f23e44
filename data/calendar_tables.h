// The calendar's built-in tables: the month starts, the day numbers of
// Easter Sunday and Advent Sunday for each year the calendar knows, and the
// feasts that keep the same date every year. Every season boundary is a
// fixed distance from one of the two Sundays, so nothing else is computed.
#pragma once

#include <stdint.h>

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
    uint8_t dayKind;  // the feast's day kind
};

inline constexpr int fixedFeastCount = 26;

inline constexpr FixedFeast FixedFeastTable[] = {
    {1, 1, 0},     // The Naming and Circumcision
    {1, 6, 1},     // Epiphany
    {1, 25, 3},    // Conversion of Saint Paul
    {2, 2, 4},     // Presentation of Christ in the Temple
    {2, 24, 8},    // Saint Matthias, also in a leap year
    {3, 25, 11},   // Annunciation
    {4, 25, 17},   // Saint Mark
    {5, 1, 18},    // Saint Philip and Saint James
    {6, 11, 25},   // Saint Barnabas
    {6, 24, 26},   // Saint John the Baptist
    {6, 29, 27},   // Saint Peter
    {7, 3, 41},    // Saint Thomas
    {7, 21, 28},   // Saint Mary Magdalen
    {7, 25, 29},   // Saint James
    {8, 6, 30},    // Transfiguration
    {8, 24, 31},   // Saint Bartholomew
    {9, 21, 32},   // Saint Matthew
    {9, 29, 33},   // Saint Michael and All Angels
    {10, 18, 34},  // Saint Luke
    {10, 28, 35},  // Saint Simon and Saint Jude
    {11, 1, 36},   // All Saints
    {11, 30, 40},  // Saint Andrew
    {12, 25, 42},  // Christmas Day
    {12, 26, 44},  // Saint Stephen
    {12, 27, 45},  // Saint John
    {12, 28, 46},  // The Innocents
};
