// The days of the computed calendar of /Y as the listings walk them: each
// date with its day kind and its name.
#pragma once

#include <stdint.h>

#include <string>

struct ChurchDay {
    int16_t year;
    uint8_t month;    // 1..12
    uint8_t day;      // 1..31
    uint16_t kind;    // the day kind, as /M /Y sorts the date
    bool titled;      // the program prints a title on it: a feast or an eve
};

// A real date of the years firstChurchYear..lastChurchYear.
ChurchDay churchDay(int16_t year, uint8_t month, uint8_t day);

// The day after `day`; false after 31 December of lastChurchYear.
bool nextChurchDay(ChurchDay& day);

std::string isoDate(const ChurchDay& day);         // 2027-03-28
std::string compactDate(const ChurchDay& day);     // 20270328, as iCalendar writes a date
const char* weekdayName(const ChurchDay& day);     // Mon..Sun

const char* monthName(int month);          // 1: "January" .. 12: "December"
const char* fullWeekdayName(int weekday);  // 0: "Sunday" .. 6: "Saturday"
std::string dayName(const ChurchDay& day);         // its title, or its season's name
std::string withoutFullStop(std::string name);      // a title as a heading: "Easter Sunday"

// The message that /M /Y /S shows on that day.
int16_t messageOfDay(const ChurchDay& day);
