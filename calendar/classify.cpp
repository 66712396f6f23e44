// Today's place in the liturgical year. The date is read once, the year is
// checked, and the day is sorted into a day kind: first its season, then a
// feast of fixed date over the season, then a movable feast over both.
//
// By default the calendar is that of the built-in tables, 1993 to 2013.
// With /Y it is the computed calendar of 1583 to 9999; with /T the day given
// stands in for today.
#include "calendar/classify.h"

#include "app/settings.h"
#include "calendar/church_year.h"
#include "calendar/day_kind_rules.h"
#include "console/exit.h"
#include "console/platform.h"
#include "console/screen.h"
#include "data/calendar_tables.h"

constinit Today today;
constinit int16_t dayNumber = 0;
constinit int16_t yearIndex = 0;
constinit uint16_t dayKind = 0;

namespace {

[[noreturn]] void endOutsideTheCalendar(platform::Output kind, const char* message) {
    platform::markOutput(kind);
    putString(message);
    putString("Try using the /D option.\n");
    exitProgram(1);
}

}  // namespace

void classifyToday() {
    platform::Date date = settings.dateGiven == 1 ? settings.givenDate : platform::getDate();
    today.year = date.year;
    today.month = date.month;
    today.day = date.day;

    if (settings.anyYear == 1) {
        if (today.year < firstChurchYear || today.year > lastChurchYear) {
            endOutsideTheCalendar(platform::Output::computedYears, anyYearCalendarMessage);
        }
        // yearIndex indexes the tables alone, so the computed calendar leaves it at 0.
        dayNumber = dayOfYear(today.year, today.month, today.day);
        dayKind = classifyDate(today.year, today.month, today.day);
        return;
    }

    if (today.year < firstCalendarYear || today.year > lastCalendarYear) {
        endOutsideTheCalendar(platform::Output::tableYears, "The TAVIR 1.0 calendar only works from 1993 to 2013.\n");
    }
    // Within the tables' years the Gregorian leap rule is that of every fourth year.
    dayNumber = dayOfYear(today.year, today.month, today.day);
    yearIndex = static_cast<int16_t>(today.year - firstCalendarYear);
    dayKind = dayKindOf(today.month, today.day, dayNumber, EasterTable[yearIndex], AdventTable[yearIndex]);
}
