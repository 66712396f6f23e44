// Today in a dated-message run: the date read once and classified, the run
// ended when its year is outside the calendar, and the day's title.
#pragma once

// Fills today, dayNumber, yearIndex and dayKind (calendar/classify.h) from
// the date of /T or the clock's, in the calendar /Y chooses.
void classifyToday();
void printDayTitle();
