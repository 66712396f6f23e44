// The scaling of a random number onto a range of messages.
#include "calendar/message_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/classify.h"
#include "calendar/random.h"
#include "data/day_kind_table.h"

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
