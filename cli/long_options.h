// The long options of the POSIX program, each the first word of the
// command line: --year, --today, --week, --month, --calendar, --ics and
// --search.
#pragma once

// The exit code when argv[1] is one of them and the listing was made (0, or
// 1 when it could not be written), or -1 when it is none: the run goes on.
// A bad value ends the run as a bad switch does.
int runLongOption(int argc, char** argv);

// What was wrong with the value a long option refused, in words
// ("at most 100 years (2027 to 2126)"), or null.
const char* listingValueProblem();

// For the long options read elsewhere (cli/month_options.cpp), as these are:
// a value refused, or none where one is needed (null), and why, in words;
[[noreturn]] __attribute__((format(printf, 2, 3))) void refuseListingValue(const char* word, const char* why, ...);
// a second value where one at most is taken;
[[noreturn]] void refuseWordTooMany(const char* word);
// a value outside the computed calendar, and how, in words;
[[noreturn]] __attribute__((format(printf, 1, 2))) void endOutsideTheCalendar(const char* why, ...);
// a year outside it, as `written` (null: the clock's year) says it;
void checkYear(long year, const char* written);
// and a listing's exit code, with the line that says why it could not be
// written when it could not.
int sayWriteError(int code);
