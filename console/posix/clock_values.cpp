#include "console/posix/clock_values.h"

namespace {

int16_t saturatedYear(long long year) {
    if (year > INT16_MAX) return INT16_MAX;
    if (year < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(year);
}

}  // namespace

platform::Date dateOf(const tm& local) {
    // In 64 bits: tm_year + 1900 overflows an int for the last years a tm holds.
    return platform::Date{saturatedYear(static_cast<long long>(local.tm_year) + 1900),
                          static_cast<uint8_t>(local.tm_mon + 1), static_cast<uint8_t>(local.tm_mday)};
}

uint32_t calendarSecondsOf(time_t now) {
    // Modulo 2^32, as the conversion to unsigned is: -1 is 2^32 - 1.
    return static_cast<uint32_t>(static_cast<unsigned long long>(now));
}
