// Today's place in the liturgical year. The year is checked, and the day is
// sorted into a day kind: first its season, then a feast of fixed date over
// the season, then a movable feast over both.
//
// By default the calendar is that of the built-in tables, 1993 to 2013.
// With /Y it is the computed calendar of 1583 to 9999.
#include "calendar/classify.h"

#include "calendar/church_year.h"
#include "calendar/day_kind_rules.h"
#include "data/calendar_tables.h"


Classification classifyDay(const platform::Date& date, bool computedCalendar) {
    Classification result;
    if (computedCalendar) {
        if (date.year < firstChurchYear || date.year > lastChurchYear) {
            result.outside = FaultKind::computedYears;
            return result;
        }
        // yearIndex indexes the tables alone, so the computed calendar leaves it at 0.
        result.dayNumber = dayOfYear(date.year, date.month, date.day);
        result.dayKind = classifyDate(date.year, date.month, date.day);
        return result;
    }

    if (date.year < firstCalendarYear || date.year > lastCalendarYear) {
        result.outside = FaultKind::tableYears;
        return result;
    }
    // Within the tables' years the Gregorian leap rule is that of every fourth year.
    result.dayNumber = dayOfYear(date.year, date.month, date.day);
    result.yearIndex = static_cast<int16_t>(date.year - firstCalendarYear);
    result.dayKind = dayKindOf(date.month, date.day, result.dayNumber, EasterTable[result.yearIndex],
                               AdventTable[result.yearIndex]);
    return result;
}
