// Today's place in the liturgical year: the date read once and sorted into
// one of the 47 day kinds.
#pragma once

#include <stdint.h>

struct Today {
    int16_t year = 0;  // the full year, such as 1996
    uint8_t day = 0;   // day of the month, 1..31
    uint8_t month = 0;  // 1..12
};

extern Today today;
extern int16_t dayNumber;  // day of the year, 1 for 1 January
extern int16_t yearIndex;  // year - 1993, indexes the Easter and Advent tables
extern uint16_t dayKind;   // 0..46

// What a year outside the computed calendar of /Y is told.
inline constexpr char anyYearCalendarMessage[] = "The TAVIR calendar only works from 1583 to 9999.\n";

void classifyToday();
