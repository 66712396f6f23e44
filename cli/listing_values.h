// What the long options share with the readings' options: the refusal of a
// value, a day read and checked, the message file opened and a listing
// written, each ending the run as the program ends one on a fault.
#pragma once

#include <string>

#include "console/platform.h"

namespace listingValues {

// Refuses `word` (null: none was given) for the reason `why`, in words.
[[noreturn]] void refuse(const char* word, const char* why);
// A day written yyyy-mm-dd, or the run ends saying what is wrong with it.
platform::Date day(const char* word);
// Ends the run with the calendar's message when the day's year is outside
// it, the day named on the error line as typed, or else as the clock's.
void checkDayYear(const platform::Date& date, bool typed);
// Opens the message file, or ends the run with the reader's fault.
void openListingMessageFile();
// Writes a listing made from the messages; the exit code.
int writeMessages(const std::string& text);

}  // namespace listingValues
