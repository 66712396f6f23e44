// The day-kind table: for each of the 47 day kinds its title and its range
// of message numbers.
#pragma once

#include <stdint.h>

inline constexpr int16_t helpPageCount = 2;  // messages 0..1 are the help pages
