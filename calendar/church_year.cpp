// The computed church year: the leap rule, the computus, Advent Sunday, and
// the day kind of any date from 1583 to 9999.
#include "calendar/church_year.h"

#include "calendar/day_kind_rules.h"
#include "data/calendar_tables.h"

namespace {

constexpr int16_t christmasMonth = 12;
constexpr int16_t christmasDay = 25;

// 0 for Sunday: the weekday of 1 January by Gauss's rule. The largest value
// formed is 1 + 5 * 3 + 4 * 99 + 6 * 399 = 2806.
int16_t weekdayOfNewYear(int16_t year) {
    int16_t y = static_cast<int16_t>(year - 1);
    return static_cast<int16_t>((1 + 5 * (y % 4) + 4 * (y % 100) + 6 * (y % 400)) % 7);
}

}  // namespace

bool isLeapYear(int16_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

uint8_t daysInMonth(int16_t year, uint8_t month) {
    if (month == 2) return isLeapYear(year) ? 29 : 28;
    if (month == 12) return 31;
    return static_cast<uint8_t>(MonthStartTable[month] - MonthStartTable[month - 1]);
}

int16_t dayOfYear(int16_t year, uint8_t month, uint8_t day) {
    int16_t n = static_cast<int16_t>(MonthStartTable[month - 1] + day);
    if (month > 2 && isLeapYear(year)) ++n;
    return n;
}

uint32_t daySerial(int16_t year, uint8_t month, uint8_t day) {
    uint32_t before = static_cast<uint32_t>(year - 1);  // whole years before this one
    return before * 365 + before / 4 - before / 100 + before / 400 + static_cast<uint32_t>(dayOfYear(year, month, day));
}

// The anonymous Gregorian computus: the epact of the year's golden number,
// corrected for the century's solar and lunar shifts, gives the Paschal full
// moon, and Easter is the Sunday after it. No value formed exceeds 469.
int16_t easterDayNumber(int16_t year) {
    int16_t golden = static_cast<int16_t>(year % 19);
    int16_t century = static_cast<int16_t>(year / 100);
    int16_t ofCentury = static_cast<int16_t>(year % 100);
    int16_t solar = static_cast<int16_t>(century / 4);
    int16_t lunar = static_cast<int16_t>((century - (century + 8) / 25 + 1) / 3);
    int16_t moon = static_cast<int16_t>((19 * golden + century - solar - lunar + 15) % 30);
    int16_t sunday = static_cast<int16_t>(
        (32 + 2 * (century % 4) + 2 * (ofCentury / 4) - moon - ofCentury % 4) % 7);
    int16_t late = static_cast<int16_t>((golden + 11 * moon + 22 * sunday) / 451);
    int16_t fromMarch = static_cast<int16_t>(moon + sunday - 7 * late + 114);  // 31 x month + day - 1
    uint8_t month = static_cast<uint8_t>(fromMarch / 31);
    uint8_t day = static_cast<uint8_t>(fromMarch % 31 + 1);
    return dayOfYear(year, month, day);
}

// Advent Sunday is the fourth Sunday before Christmas Day: three weeks before
// the last Sunday before it, so it falls from 27 November to 3 December.
int16_t adventDayNumber(int16_t year) {
    int16_t christmas = dayOfYear(year, christmasMonth, christmasDay);
    int16_t weekday = static_cast<int16_t>((weekdayOfNewYear(year) + christmas - 1) % 7);
    int16_t lastSunday = static_cast<int16_t>(christmas - (weekday == 0 ? 7 : weekday));
    return static_cast<int16_t>(lastSunday - 3 * 7);
}

uint16_t classifyDate(int16_t year, uint8_t month, uint8_t day) {
    return dayKindOf(month, day, dayOfYear(year, month, day), easterDayNumber(year), adventDayNumber(year));
}
