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
    if (now < 0) return 0;
    if (static_cast<unsigned long long>(now) > UINT32_MAX) return UINT32_MAX;
    return static_cast<uint32_t>(now);
}
