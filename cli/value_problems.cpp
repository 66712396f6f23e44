#include "cli/value_problems.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "calendar/church_year.h"
#include "listings/church_days.h"

namespace valueProblems {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int numberAt(const char* text, int digits) {
    int value = 0;
    for (int i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// Every option that stands as the first word of a command line.
constexpr const char* longOptions[] = {"--help",     "--version", "--year",     "--today",
                                       "--week",     "--month",   "--calendar", "--ics",
                                       "--search",   "--where",   "--readings", "--passage"};

size_t editDistance(const char* a, const char* b) {
    constexpr size_t longest = 32;
    size_t n = strlen(a), m = strlen(b);
    if (n >= longest || m >= longest) return longest;
    size_t row[longest + 1];
    for (size_t j = 0; j <= m; ++j) row[j] = j;
    for (size_t i = 1; i <= n; ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= m; ++j) {
            size_t above = row[j];
            size_t replace = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            size_t fewest = replace < above + 1 ? replace : above + 1;
            row[j] = fewest < row[j - 1] + 1 ? fewest : row[j - 1] + 1;
            diagonal = above;
        }
    }
    return row[m];
}

}  // namespace

void describeDate(const char* text, const char* examplePrefix, char* out, size_t capacity) {
    out[0] = '\0';
    bool shaped = strlen(text) == 10 && text[4] == '-' && text[7] == '-';
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) shaped = shaped && isDigit(text[i]);
    if (!shaped) {
        snprintf(out, capacity, "a date is yyyy-mm-dd, such as %s2026-02-03", examplePrefix);
        return;
    }
    int year = numberAt(text, 4), month = numberAt(text + 5, 2), day = numberAt(text + 8, 2);
    if (year == 0) {
        snprintf(out, capacity, "no year 0");
    } else if (month < 1 || month > 12) {
        snprintf(out, capacity, "no month %d", month);
    } else if (day < 1 || day > daysInMonth(static_cast<int16_t>(year), static_cast<uint8_t>(month))) {
        snprintf(out, capacity, "no day %d in %s %d", day, monthName(month), year);
    }
}

void describeYearOutside(const char* written, long year, char* out, size_t capacity) {
    char clock[40];
    if (written == nullptr) {
        snprintf(clock, sizeof clock, "%ld, the clock's year,", year);
        written = clock;
    }
    if (year < firstChurchYear) {
        snprintf(out, capacity, "%.40s is before %d, the calendar's first year", written, firstChurchYear);
    } else {
        snprintf(out, capacity, "%.40s is past %d, the calendar's last year", written, lastChurchYear);
    }
}

const char* nearestLongOption(const char* word) {
    const char* nearest = nullptr;
    size_t best = 3;  // more changes than two is another word
    for (const char* option : longOptions) {
        size_t distance = editDistance(word, option);
        if (distance < best) {
            best = distance;
            nearest = option;
        }
    }
    return nearest;
}

}  // namespace valueProblems
