// The run sequence: start-up, one display mode, the closing of a message and
// the end of the run.
#pragma once

#include <stdint.h>

extern uint16_t keyPollCount;  // key tests that found no key, in keypress mode

// The first steps of start-up: the screen and the break state taken over,
// and the first line break. What every run shows, an error included,
// comes after them.
void beginRun();
void startUp(int argc, char** argv);
[[noreturn]] void tavirMain(int argc, char** argv);

// Puts every run-wide record back as the program loads it, so that one test
// process can make many runs on the simulated PC.
void resetProgramState();
