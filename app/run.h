// The run sequence: start-up, one display mode, the closing of a message and
// the end of the run, the one place where a fault is said and the run ends.
#pragma once

#include <stdint.h>

#include "data/fault.h"

// The whole run, and the process ends with its exit code.
[[noreturn]] void tavirMain(int argc, char** argv);
// Ends a run that failed before it began, such as a listing's: the screen
// taken over as at start-up, the fault's words, and exit code 1.
[[noreturn]] void endRunWithFault(const Fault& fault);

// The system's words for a fault, written as an error where the cursor stands.
void sayFault(const Fault& fault);

// The fault the run ended with; none for a run that went well.
const Fault& runFault();

// Puts the run state back as the program loads it, each layer's record
// assigned afresh, so that one test process can make many runs on the
// simulated PC.
void resetProgramState();
