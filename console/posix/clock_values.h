// The clock's values in the platform's narrower types. The year saturates:
// a year past 16 bits becomes the nearest limit, never a value inside the
// range, so a far-off clock cannot pass for a year the program would take
// as real. The seconds are a count whose low 16 bits seed the generator,
// so they keep the low bits of the full count and wrap.
#pragma once

#include <stdint.h>
#include <time.h>

#include "console/platform.h"

platform::Date dateOf(const tm& local);
uint32_t calendarSecondsOf(time_t now);  // the low 32 bits of the count, before 1970 too
