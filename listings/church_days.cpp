// Walking the computed calendar day by day, through the core's own
// classification and choice of message.
#include "listings/church_days.h"

#include <stdio.h>

#include "calendar/church_year.h"
#include "calendar/message_choice.h"
#include "listings/day_names.h"

ChurchDay churchDay(int16_t year, uint8_t month, uint8_t day) {
    uint16_t kind = classifyDate(year, month, day);
    return ChurchDay{year, month, day, kind, hasTitle(kind, month, day)};
}

bool nextChurchDay(ChurchDay& d) {
    int16_t year = d.year;
    uint8_t month = d.month;
    uint8_t day = static_cast<uint8_t>(d.day + 1);
    if (day > daysInMonth(year, month)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            if (year == lastChurchYear) return false;
            ++year;
        }
    }
    d = churchDay(year, month, day);
    return true;
}

std::string isoDate(const ChurchDay& d) {
    char text[16];
    snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::string compactDate(const ChurchDay& d) {
    char text[16];
    snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

const char* weekdayName(const ChurchDay& d) {
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return names[daySerial(d.year, d.month, d.day) % 7];
}

const char* monthName(int month) {
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return names[month - 1];
}

const char* fullWeekdayName(int weekday) {
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[weekday];
}

std::string withoutFullStop(std::string name) {
    if (!name.empty() && name.back() == '.') name.pop_back();
    return name;
}

std::string dayName(const ChurchDay& d) {
    return nameOfDate(d.kind, d.month, d.day);
}

int16_t messageOfDay(const ChurchDay& d) {
    return dateMessageFor(d.kind, daySerial(d.year, d.month, d.day));
}
