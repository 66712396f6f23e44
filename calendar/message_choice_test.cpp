// The scaling of a random number onto a range of messages.
#include "calendar/message_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calendar/church_year.h"
#include "calendar/classify.h"
#include "calendar/random.h"
#include "data/day_kind_table.h"
#include "data/message_index.h"

namespace {

TEST(MessageChoice, ScalingBoundaries) {
    struct Case {
        int16_t first;
        uint16_t count;
        uint16_t r;
        int message;
    } cases[] = {
        {254, 3, 0, 254},       {254, 3, 10922, 254}, {254, 3, 10923, 255},
        {254, 3, 21845, 255},   {254, 3, 21846, 256}, {254, 3, 32767, 256},
        {118, 2, 16383, 118},   {118, 2, 16384, 119}, {143, 52, 32767, 194},
        {143, 52, 0, 143},      {7, 1, 32767, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleToRange(c.first, c.count, c.r), c.message)
            << c.first << "+" << c.count << " r=" << c.r;
    }
}

TEST(MessageChoice, DayKindRanges) {
    EXPECT_EQ(dayMessageFor(17, 16383), 118);
    EXPECT_EQ(dayMessageFor(17, 16384), 119);
    EXPECT_EQ(dayMessageFor(24, 32767), 194);
    EXPECT_EQ(dayMessageFor(24, 0), 143);
    for (uint16_t kind = 0; kind < dayKindCount; ++kind) {
        const DayKindRow& row = DayKindTable[kind];
        EXPECT_EQ(dayMessageFor(kind, 0), row.firstMessage) << kind;
        EXPECT_EQ(dayMessageFor(kind, 32767), row.firstMessage + row.messageCount - 1) << kind;
    }
}

// Each slot of a range takes a run of r values of nearly equal length.
TEST(MessageChoice, SlotsAreEvenRuns) {
    for (uint16_t kind : {2, 16, 24, 39}) {
        const DayKindRow& row = DayKindTable[kind];
        std::vector<int> hits(row.messageCount, 0);
        int previous = row.firstMessage;
        for (uint32_t r = 0; r < 32768; ++r) {
            int m = dayMessageFor(kind, static_cast<uint16_t>(r));
            ASSERT_GE(m, previous);
            ASSERT_LE(m, previous + 1);
            previous = m;
            ++hits[m - row.firstMessage];
        }
        int floor = 32768 / row.messageCount;
        for (int h : hits) {
            EXPECT_GE(h, floor) << kind;
            EXPECT_LE(h, floor + 1) << kind;
        }
    }
}

// The choice by the date, with the program's own index: days in a row take
// the range's texts in turn, each once before any comes again, and a number
// that repeats the record below it is never taken when that one is in range.
TEST(MessageChoice, ByTheDateTheTextsComeInTurn) {
    for (uint16_t kind = 0; kind < dayKindCount; ++kind) {
        const DayKindRow& row = DayKindTable[kind];
        std::set<int> texts;
        for (int n = row.firstMessage; n < row.firstMessage + row.messageCount; ++n) {
            if (n == row.firstMessage || !repeatsTheMessageBelow(static_cast<int16_t>(n))) texts.insert(n);
        }
        const uint32_t start = daySerial(2027, 5, 24);
        std::set<int> seen;
        for (uint32_t day = 0; day < 3 * texts.size(); ++day) {
            int m = dateMessageFor(kind, start + day);
            ASSERT_TRUE(texts.count(m)) << "kind " << kind << " gave " << m;
            if (day < texts.size()) {
                EXPECT_TRUE(seen.insert(m).second) << "kind " << kind << ": " << m << " twice in a round";
            }
            EXPECT_EQ(m, dateMessageFor(kind, start + day + texts.size())) << "kind " << kind;
        }
    }
    // Septuagesima week: 23 to 28, where 27 repeats 26.
    EXPECT_EQ(dateMessageFor(5, 3), 26);
    EXPECT_EQ(dateMessageFor(5, 4), 28);
    EXPECT_EQ(dateMessageFor(5, 5), 23);
    for (uint32_t day = 0; day < 10; ++day) EXPECT_NE(dateMessageFor(5, day), 27);
}

// Day 1 is 1 January of the year 1, a Monday: the count modulo 7 is the
// weekday with 0 for Sunday.
TEST(MessageChoice, DaySerials) {
    EXPECT_EQ(daySerial(1, 1, 1), 1u);
    EXPECT_EQ(daySerial(1583, 1, 1), 577814u);
    EXPECT_EQ(daySerial(2000, 3, 1) - daySerial(2000, 2, 28), 2u);
    EXPECT_EQ(daySerial(1900, 3, 1) - daySerial(1900, 2, 28), 1u);
    EXPECT_EQ(daySerial(9999, 12, 31), 3652059u);
    EXPECT_EQ(daySerial(2027, 3, 28) % 7, 0u);  // a Sunday
    EXPECT_EQ(daySerial(2026, 12, 26) % 7, 6u);  // a Saturday
}

TEST(MessageChoice, KeypressChoiceSkipsTheHelpPages) {
    EXPECT_EQ(anyMessageFor(0), 2);
    EXPECT_EQ(anyMessageFor(32767), 270);
    int hits[271] = {};
    for (uint32_t r = 0; r < 32768; ++r) ++hits[anyMessageFor(static_cast<uint16_t>(r))];
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(hits[1], 0);
    for (int m = 2; m <= 270; ++m) {
        EXPECT_GE(hits[m], 121) << m;
        EXPECT_LE(hits[m], 122) << m;
    }
}

// The choices draw exactly one number from the generator.
TEST(MessageChoice, ChoicesDrawOneNumber) {
    seedRandom(1);  // first draw 346, then 130
    dayKind = 24;
    EXPECT_EQ(chooseDayMessage(), 143 + 52 * 346 / 32768);
    EXPECT_EQ(chooseAnyMessage(), 2 + 269 * 130 / 32768);
    EXPECT_EQ(nextRandom(), 10982);
}

}  // namespace
