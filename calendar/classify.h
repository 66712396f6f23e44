// Today's place in the liturgical year: a date sorted into one of the 47
// day kinds, and the record of today that the run fills from it.
#pragma once

#include <stdint.h>

#include "calendar/calendar_state.h"
#include "console/platform.h"
#include "data/fault.h"

// What a year outside the computed calendar of /Y is told.
inline constexpr char anyYearCalendarMessage[] = "The TAVIR calendar only works from 1583 to 9999.\n";

struct Classification {
    // Why the date could not be classified, the fault the run ends with:
    // computedYears outside firstChurchYear..lastChurchYear, tableYears
    // outside the built-in tables' firstCalendarYear..lastCalendarYear. When
    // not none, nothing else is set.
    FaultKind outside = FaultKind::none;
    uint16_t dayKind = 0;
    int16_t dayNumber = 0;
    int16_t yearIndex = 0;  // 0 in the computed calendar, which needs no table row
};

// The day kind of a date, in the computed calendar (/Y) or that of the tables.
Classification classifyDay(const platform::Date& date, bool computedCalendar);
