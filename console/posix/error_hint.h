// What the run's last error was about, kept as the run goes, and the one
// line more that says it on standard error once the terminal is given back:
// the word refused, the names tried for the message file, what was wrong
// with the file, or the switch that gives other years.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "console/platform.h"

namespace errorHint {

void noteOutput(platform::Output kind, const char* subject);  // every markOutput
void noteOpenFailed(const char* name, int error);             // errno of the failed open
void noteOpened(const char* name);
void noteLength(int32_t length);     // as fileLength tells it
void noteRecord(uint32_t position);  // a record is read from this position on

// The line for the last error, "tavir: ..." and a line feed, into out;
// false when that error has none.
bool compose(char* out, size_t capacity);

// Writes the line, when there is one, to standard error.
void write();

// Forgets all that was noted, for the next case of a test.
void reset();

}  // namespace errorHint
