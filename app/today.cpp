// Today in a dated-message run. The date is read once, from /T or the
// clock; the classification says which day kind it is, or that its year is
// outside the calendar.
#include "app/today.h"

#include "app/app_state.h"
#include "app/settings.h"
#include "calendar/classify.h"
#include "console/platform.h"
#include "console/screen.h"
#include "data/day_kind_table.h"

Fault classifyToday() {
    platform::Date date = settings.dateGiven == 1 ? settings.givenDate : platform::getDate();
    today.year = date.year;
    today.month = date.month;
    today.day = date.day;

    Classification day = classifyDay(date, settings.anyYear == 1);
    Fault fault;
    fault.kind = day.outside;
    if (!fault) dayKind = day.dayKind;
    return fault;
}

// The eve titles go by the date, not the day kind: 24 and 31 December both
// classify as the Christmas season, which has no title of its own.
void printDayTitle() {
    uint16_t title = DayTitles.dayKindTitle[dayKind];
    if (title != noTitle) putString(&DayTitles.text[title]);
    uint16_t eve = eveTitleOf(today.month, today.day);
    if (eve != noTitle) putString(&DayTitles.text[eve]);
}
