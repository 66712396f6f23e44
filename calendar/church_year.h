// The church year of any Gregorian year from 1583 to 9999, computed instead
// of looked up: Easter Sunday by the Gregorian computus, Advent Sunday as the
// fourth Sunday before Christmas Day, and day numbers by the Gregorian leap
// rule (1700, 1900 and 2100 are common years, 2000 a leap year).
//
// classifyDate gives the day kind of any date of those years, by the same
// rules as the calendar of the built-in tables. Everything here but
// daySerial works in 16-bit integers with no intermediate value above 2806
// (daySerial in 32-bit ones, as the DOS build has them), and keeps no state,
// so any part of the program or its tools may call it.
#pragma once

#include <stdint.h>

inline constexpr int16_t firstChurchYear = 1583;  // the first whole year of the Gregorian calendar
inline constexpr int16_t lastChurchYear = 9999;

bool isLeapYear(int16_t year);                        // the Gregorian rule
uint8_t daysInMonth(int16_t year, uint8_t month);     // month 1..12
int16_t dayOfYear(int16_t year, uint8_t month, uint8_t day);  // 1 for 1 January
// The days counted from 1 January of the year 1 by the Gregorian rule, that
// day being 1 (a Monday), so that the count modulo 7 is the weekday with 0
// for Sunday. It needs 32 bits: 31 December 9999 is day 3652059.
uint32_t daySerial(int16_t year, uint8_t month, uint8_t day);

// The day numbers of that year's Easter Sunday and Advent Sunday, for a
// year from firstChurchYear to lastChurchYear.
int16_t easterDayNumber(int16_t year);
int16_t adventDayNumber(int16_t year);

// The day kind (0..46) of a real date of a year from firstChurchYear to
// lastChurchYear.
uint16_t classifyDate(int16_t year, uint8_t month, uint8_t day);
