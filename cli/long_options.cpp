// Reading the long options and their values, and making their listings.
// Every value is checked before anything is written: a malformed one gets
// "Invalid Parameter", a year or day outside the computed calendar the
// calendar's own message, both as the program ends a run on an error.
#include "cli/long_options.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/run.h"
#include "app/settings.h"
#include "calendar/church_year.h"
#include "calendar/classify.h"
#include "cli/error_line.h"
#include "cli/month_options.h"
#include "cli/listing_values.h"
#include "cli/readings_options.h"
#include "cli/value_problems.h"
#include "console/platform.h"
#include "listings/church_days.h"
#include "listings/day_listings.h"
#include "listings/ics_calendar.h"
#include "listings/json_days.h"
#include "listings/listing_run.h"
#include "listings/message_search.h"

namespace {

constexpr int longestIcsSpan = 100;  // years in one iCalendar file

char problem[160];  // what was wrong with an option's value, for the error line

bool inCalendar(long year) {
    return year >= firstChurchYear && year <= lastChurchYear;
}

// Keeps what was wrong with the value, in words, for the error line.
__attribute__((format(printf, 1, 0))) void noteProblem(const char* why, va_list values) {
    vsnprintf(problem, sizeof problem, why, values);
}

}  // namespace

void endOutsideTheCalendar(const char* why, ...) {
    va_list values;
    va_start(values, why);
    noteProblem(why, values);
    va_end(values);
    Fault fault;
    fault.kind = FaultKind::listingYears;
    endRunWithFault(fault);
}

void refuseWordTooMany(const char* word) {
    refuseListingValue(word, "one value at most, and '%.40s' is one more", word);
}

void checkYear(long year, const char* written) {
    if (inCalendar(year)) return;
    char why[sizeof problem];
    valueProblems::describeYearOutside(written, year, why, sizeof why);
    endOutsideTheCalendar("%s", why);
}

void refuseListingValue(const char* word, const char* why, ...) {
    va_list values;
    va_start(values, why);
    noteProblem(why, values);
    va_end(values);
    Fault fault;
    fault.kind = FaultKind::invalidValue;
    fault.word = word;
    endRunWithFault(fault);
}

int sayWriteError(int code) {
    if (code != 0) errorLine::writeOutputError(errno != 0 ? errno : EIO);
    return code;
}

namespace {

// The messages the listings read, or the run ends with the reader's fault.
void openMessages() {
    if (Fault fault = openListingMessages()) endRunWithFault(fault);
}

// A listing made from the messages: a record found damaged ends the run
// before anything is written.
int writeMessageListing(const std::string& text) {
    if (readingFault()) endRunWithFault(readingFault());
    return writeListing(text);
}

// A year written in digits alone; a number too long for any year stays too large.
long yearValue(const char* text) {
    constexpr const char* digitsOnly = "a year is written in digits, such as 2027";
    if (*text == '\0') refuseListingValue(text, "%s", digitsOnly);
    long year = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') refuseListingValue(text, "%s", digitsOnly);
        if (year <= lastChurchYear) year = year * 10 + (*c - '0');
    }
    return year;
}

// The option's one optional value: a year, or a day written yyyy-mm-dd.
// Without it, this year or today, by the clock.
long yearArgument(int argc, char** argv) {
    if (argc > 3) refuseWordTooMany(argv[3]);
    long year = argc == 3 ? yearValue(argv[2]) : platform::getDate().year;
    checkYear(year, argc == 3 ? argv[2] : nullptr);
    return year;
}

ChurchDay dayArgument(int argc, char** argv) {
    if (argc > 3) refuseWordTooMany(argv[3]);
    platform::Date date = argc == 3 ? listingValues::day(argv[2]) : platform::getDate();
    checkYear(date.year, argc == 3 ? argv[2] : nullptr);
    return churchDay(date.year, date.month, date.day);
}

int year(int argc, char** argv) {
    bool json = takeFlag(argc, argv, "--json");
    int16_t year = static_cast<int16_t>(yearArgument(argc, argv));
    if (json) return jsonListing(churchDay(year, 1, 1), isLeapYear(year) ? 366 : 365);
    return sayWriteError(writeListing(yearListing(year)));
}

int week(int argc, char** argv) {
    bool json = takeFlag(argc, argv, "--json");
    ChurchDay first = dayArgument(argc, argv);
    ChurchDay last = first;
    for (int i = 0; i < 6; ++i) {
        if (!nextChurchDay(last)) {
            endOutsideTheCalendar("the week from %04d-%02d-%02d runs past %d-12-31, the calendar's last day", first.year,
                                  first.month, first.day, lastChurchYear);
        }
    }
    if (json) return jsonListing(first, 7);
    openMessages();
    return sayWriteError(writeMessageListing(weekListing(first)));
}

int ics(int argc, char** argv) {
    if (argc > 4) refuseWordTooMany(argv[4]);
    long first = argc >= 3 ? yearValue(argv[2]) : platform::getDate().year;
    long last = argc == 4 ? yearValue(argv[3]) : first;
    checkYear(first, argc >= 3 ? argv[2] : nullptr);
    checkYear(last, argc == 4 ? argv[3] : argc >= 3 ? argv[2] : nullptr);
    if (last < first) refuseListingValue(argv[3], "the first year comes first");
    if (last - first >= longestIcsSpan) {
        long end = first + longestIcsSpan - 1 < lastChurchYear ? first + longestIcsSpan - 1 : lastChurchYear;
        refuseListingValue(argv[3], "at most %d years (%ld to %ld)", longestIcsSpan, first, end);
    }
    openMessages();
    return writeMessageListing(icsCalendar(static_cast<int16_t>(first), static_cast<int16_t>(last)));
}

// Exits 1 when no message holds the words, as grep does.
int search(int argc, char** argv) {
    constexpr const char* giveAWord = "give a word to look for";
    if (argc < 3) refuseListingValue(nullptr, "%s", giveAWord);
    std::vector<std::string> words;
    for (int i = 2; i < argc; ++i) {
        std::string word = searchWord(argv[i]);
        if (word.empty()) refuseListingValue(argv[i], "%s", giveAWord);
        words.push_back(word);
    }
    openMessages();
    std::string found = searchListing(words);
    if (readingFault()) endRunWithFault(readingFault());
    return found.empty() ? 1 : sayWriteError(writeListing(found));
}

}  // namespace

int runLongOption(int argc, char** argv) {
    if (argc < 2) return -1;
    const char* option = argv[1];
    if (strcmp(option, "--year") == 0) return year(argc, argv);
    if (strcmp(option, "--today") == 0) return sayWriteError(writeListing(todayLine(dayArgument(argc, argv))));
    if (strcmp(option, "--week") == 0) return week(argc, argv);
    if (strcmp(option, "--ics") == 0) return sayWriteError(ics(argc, argv));
    if (strcmp(option, "--search") == 0) return search(argc, argv);
    if (strcmp(option, "--month") == 0) return runMonthOption(argc, argv);
    if (strcmp(option, "--calendar") == 0) return runCalendarOption(argc, argv);
    return runReadingsOption(argc, argv);
}

const char* listingValueProblem() {
    return problem[0] != '\0' ? problem : nullptr;
}

// What the other long options' files share of these.
namespace listingValues {

void refuse(const char* word, const char* why) {
    refuseListingValue(word, "%s", why);
}

platform::Date day(const char* word) {
    platform::Date date{};
    if (!readDate(word, date)) {
        char why[sizeof problem];
        valueProblems::describeDate(word, "", why, sizeof why);
        refuseListingValue(word, "%s", why);
    }
    return date;
}

void checkDayYear(const platform::Date& date, bool typed) {
    char written[16];
    snprintf(written, sizeof written, "%04d-%02d-%02d", date.year, date.month, date.day);
    checkYear(date.year, typed ? written : nullptr);
}

void openListingMessageFile() {
    openMessages();
}

int writeMessages(const std::string& text) {
    return sayWriteError(writeMessageListing(text));
}

}  // namespace listingValues
