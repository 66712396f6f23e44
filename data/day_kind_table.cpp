// Build-time checks on the day-kind table and its titles, which live in
// their header.
#include "data/day_kind_table.h"

#include "data/count_of.h"
#include "data/message_tables.h"

namespace {

// The table takes its size from its rows, so a lost or doubled row fails here.
static_assert(countOf(DayKindTable) == dayKindCount);
static_assert(countOf(DayTitles.text) < noTitle, "title offsets must stay below the none marker");

// Every range lies within the non-help messages, and together the ranges
// leave none of them out: the choice then needs no check at run time.
constexpr bool rangesCoverMessages() {
    bool covered[messageIndexSize] = {};
    for (const DayKindRow& row : DayKindTable) {
        if (row.messageCount == 0 || row.firstMessage < helpPageCount) return false;
        if (row.firstMessage + row.messageCount > messageIndexSize) return false;
        for (int m = row.firstMessage; m < row.firstMessage + row.messageCount; ++m) covered[m] = true;
    }
    for (int m = helpPageCount; m < messageIndexSize; ++m) {
        if (!covered[m]) return false;
    }
    return true;
}
static_assert(rangesCoverMessages());

constexpr bool endsInTwoLineFeeds(uint16_t offset) {
    int end = offset;
    while (DayTitles.text[end] != '\0') ++end;
    return end - offset >= 3 && DayTitles.text[end - 1] == '\n' && DayTitles.text[end - 2] == '\n';
}

// The feasts have a title and the seasons none; every title ends with a
// blank line.
constexpr bool titlesWellFormed() {
    for (int kind = 0; kind < dayKindCount; ++kind) {
        uint16_t offset = DayTitles.dayKindTitle[kind];
        if ((offset == noTitle) != isSeason(static_cast<DayKind>(kind))) return false;
        if (offset != noTitle && !endsInTwoLineFeeds(offset)) return false;
    }
    return endsInTwoLineFeeds(DayTitles.christmasEve) && endsInTwoLineFeeds(DayTitles.newYearsEve);
}
static_assert(titlesWellFormed());

}  // namespace
