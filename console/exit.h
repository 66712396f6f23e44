// The break-checking state and the one way the program ends.
#pragma once

#include <stdint.h>

void saveBreakState();
// Gives the machine back as the run found it (the cursor's row blanked from
// where it stands, a changed video mode restored after a key, break
// checking as it was, the message file closed), and the process ends with
// `code`.
[[noreturn]] void exitProgram(uint8_t code);
