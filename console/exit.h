// The break-checking state and the one way the program ends.
#pragma once

#include <stdint.h>

void saveBreakState();
[[noreturn]] void exitProgram(uint8_t code);
