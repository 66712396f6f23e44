// The random choice of a message, from today's range or from every
// message but the help pages.
#include "calendar/message_choice.h"

#include "calendar/classify.h"
#include "calendar/random.h"
#include "data/day_kind_table.h"
#include "data/message_tables.h"

namespace {

constexpr uint32_t randomSpan = 32768;  // nextRandom gives 0..randomSpan - 1

}  // namespace

int16_t scaleToRange(int16_t first, uint16_t count, uint16_t r) {
    uint32_t slot = static_cast<uint32_t>(count) * r / randomSpan;
    return static_cast<int16_t>(first + static_cast<int16_t>(slot));
}

int16_t dayMessageFor(uint16_t kind, uint16_t r) {
    const DayKindRow& row = DayKindTable[kind];
    return scaleToRange(row.firstMessage, row.messageCount, r);
}

int16_t anyMessageFor(uint16_t r) {
    return scaleToRange(helpPageCount, static_cast<uint16_t>(messageIndexSize - helpPageCount), r);
}

int16_t chooseDayMessage() {
    return dayMessageFor(dayKind, nextRandom());
}

int16_t chooseAnyMessage() {
    return anyMessageFor(nextRandom());
}
