// STAND-IN until the calendar lands: every day is day kind 42.
#include "calendar/classify.h"

constinit Today today;
constinit int16_t dayNumber = 0;
constinit int16_t yearIndex = 0;
constinit uint16_t dayKind = 0;

void classifyToday() {
    dayKind = 42;
}
