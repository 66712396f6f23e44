// Build-time checks on the calendar tables, which live in their header.
#include "data/calendar_tables.h"

#include "data/count_of.h"

namespace {

// The tables take their sizes from their entries, so a lost or doubled line fails here.
static_assert(countOf(MonthStartTable) == 12);
static_assert(countOf(EasterTable) == calendarYearCount && countOf(AdventTable) == calendarYearCount);
static_assert(countOf(FixedFeastTable) == fixedFeastCount);

// Easter Sunday lies from 22 March to 25 April, Advent Sunday from 27 November
// to 3 December; a slip of a digit in either table lands outside.
constexpr bool sundaysInTheirWindows() {
    for (int i = 0; i < calendarYearCount; ++i) {
        int leap = (firstCalendarYear + i) % 4 == 0 ? 1 : 0;
        if (EasterTable[i] < 81 + leap || EasterTable[i] > 115 + leap) return false;
        if (AdventTable[i] < 331 + leap || AdventTable[i] > 337 + leap) return false;
    }
    return true;
}
static_assert(sundaysInTheirWindows());

// Each fixed date names a real date and a feast, and no two share either.
constexpr bool fixedFeastsDistinct() {
    for (int i = 0; i < fixedFeastCount; ++i) {
        const FixedFeast& f = FixedFeastTable[i];
        if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31) return false;
        if (f.dayKind >= DayKind::count || isSeason(f.dayKind)) return false;
        for (int j = 0; j < i; ++j) {
            if (FixedFeastTable[j].month == f.month && FixedFeastTable[j].day == f.day) return false;
            if (FixedFeastTable[j].dayKind == f.dayKind) return false;
        }
    }
    return true;
}
static_assert(fixedFeastsDistinct());

}  // namespace
