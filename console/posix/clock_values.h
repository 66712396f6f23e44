// The clock's values in the platform's narrower types. Each conversion
// saturates: a time past a type's range becomes the nearest limit, never a
// value inside the range, so a far-off clock cannot pass for a year or a
// second that the program would take as real.
#pragma once

#include <stdint.h>
#include <time.h>

#include "console/platform.h"

platform::Date dateOf(const tm& local);
uint32_t calendarSecondsOf(time_t now);  // before 1970, or unknown: 0
