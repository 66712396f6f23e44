// The choice of a message: at random from today's range or from every
// message but the help pages, or by the date.
#include "calendar/message_choice.h"

#include "calendar/church_year.h"
#include "calendar/classify.h"
#include "calendar/random.h"
#include "data/day_kind_table.h"
#include "data/message_index.h"
#include "data/message_tables.h"

namespace {

constexpr uint32_t randomSpan = 32768;  // nextRandom gives 0..randomSpan - 1

// Whether number n of a range that begins at `first` shows the record of
// the number below it, a text the range already has.
bool repeatsTheOneBelow(int16_t n, int16_t first) {
    return n > first && repeatsTheMessageBelow(n);
}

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

int16_t dateMessageFor(uint16_t kind, uint32_t serial) {
    const DayKindRow& row = DayKindTable[kind];
    const int16_t first = row.firstMessage;
    const int16_t end = static_cast<int16_t>(first + static_cast<int16_t>(row.messageCount));
    uint16_t texts = 0;
    for (int16_t n = first; n < end; ++n) {
        if (!repeatsTheOneBelow(n, first)) ++texts;
    }
    uint16_t slot = static_cast<uint16_t>(serial % texts);
    int16_t n = first;
    for (;; ++n) {
        if (repeatsTheOneBelow(n, first)) continue;
        if (slot == 0) break;
        --slot;
    }
    return n;
}

int16_t chooseDayMessage() {
    return dayMessageFor(dayKind, nextRandom());
}

int16_t chooseAnyMessage() {
    return anyMessageFor(nextRandom());
}

int16_t chooseDateMessage() {
    return dateMessageFor(dayKind, daySerial(today.year, today.month, today.day));
}
