// Whole runs in the two message modes, seen from the calendar's side: the
// title, the range the message comes from, and the year check that only
// dated-message mode makes. The message file here holds a marker byte at
// every position, and message m's record is an empty one at offset m, so the
// position the reader stopped at tells which message was chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/sim/sim_pc.h"
#include "data/message_tables.h"
#include "messages/message_file.h"

namespace {

class DatedRun : public testing::Test {
protected:
    void SetUp() override {
        for (int m = 0; m < messageIndexSize; ++m) index_[m] = {static_cast<uint16_t>(m), 0};
        saved_ = activeMessageIndex;
        activeMessageIndex = index_;
    }
    void TearDown() override { activeMessageIndex = saved_; }

    // A run on a fresh machine; gives the exit code and leaves the machine in pc.
    int run(platform::Date date, uint32_t seconds, const std::vector<std::string>& words) {
        pc = SimPc{};
        pc.files["TAVIR.DAT"] = std::vector<uint8_t>(messageFileLength, 255);
        pc.date = date;
        pc.seconds = seconds;
        return pc.run(words);
    }
    int chosenMessage() const { return static_cast<int>(pc.filePosition) - 1; }

    SimPc pc;

private:
    MessageIndexEntry index_[messageIndexSize];
    const MessageIndexEntry* saved_ = nullptr;
};

struct RangeCase {
    platform::Date date;
    const char* screen;  // the start-up line break, then the titles
    int first;
    int last;
};

// Over many start-up seeds the message stays in the day's range and reaches
// both of its ends.
TEST_F(DatedRun, TitleThenAMessageFromTheDaysRange) {
    const RangeCase cases[] = {
        {{2008, 12, 25}, "\nChristmas Day.\n", 254, 256},
        {{2008, 12, 24}, "\nChristmas Eve.\n", 254, 261},
        {{2008, 12, 31}, "\nNew Year's Eve.\n", 254, 261},
        {{2008, 11, 30}, "\nAdvent Sunday.\n", 237, 239},
        {{2008, 12, 8}, "", 237, 247},
        {{2008, 7, 22}, "", 143, 194},
    };
    for (const RangeCase& c : cases) {
        int lowest = 999, highest = -1;
        for (uint32_t seconds = 0x12340000; seconds < 0x12340000 + 400; ++seconds) {
            ASSERT_EQ(run(c.date, seconds, {"/M"}), 0) << pc.describe();
            ASSERT_EQ(pc.screen(), c.screen) << pc.describe();
            int m = chosenMessage();
            ASSERT_GE(m, c.first) << c.date.day << "/" << int(c.date.month);
            ASSERT_LE(m, c.last) << c.date.day << "/" << int(c.date.month);
            lowest = std::min(lowest, m);
            highest = std::max(highest, m);
        }
        EXPECT_EQ(lowest, c.first) << c.date.day << "/" << int(c.date.month);
        EXPECT_EQ(highest, c.last) << c.date.day << "/" << int(c.date.month);
    }
}

// The seed is the low half of the calendar seconds: seed 0 draws r = 0,
// which gives the first message of the range.
TEST_F(DatedRun, StartUpSeedsFromTheLowHalfOfTheSeconds) {
    ASSERT_EQ(run({2008, 7, 22}, 0x55550000, {"/M"}), 0) << pc.describe();
    EXPECT_EQ(chosenMessage(), 143);
    ASSERT_EQ(run({2008, 7, 22}, 0x555503E8, {"/M"}), 0) << pc.describe();
    EXPECT_EQ(chosenMessage(), 143 + 52 * 18625 / 32768);  // seed 1000 draws r = 18625
}

TEST_F(DatedRun, YearOutsideTheCalendarEndsDatedMode) {
    for (platform::Date date : {platform::Date{1992, 12, 31}, platform::Date{2014, 1, 1}}) {
        EXPECT_EQ(run(date, 0, {"/M"}), 1) << pc.describe();
        EXPECT_EQ(pc.screen(),
                  "\nThe TAVIR 1.0 calendar only works from 1993 to 2013.\n"
                  "Try using the /D option.\n")
            << pc.describe();
        EXPECT_EQ(pc.bytesReadFromFile, 0u);
    }
}

// Keypress mode never reads the date, so it runs in any year; its seed is the
// number of polls the key took.
TEST_F(DatedRun, KeypressModeRunsInAnyYear) {
    for (platform::Date date : {platform::Date{1992, 12, 31}, platform::Date{2014, 1, 1}}) {
        pc = SimPc{};
        pc.files["TAVIR.DAT"] = std::vector<uint8_t>(messageFileLength, 255);
        pc.date = date;
        pc.pressKey(' ', 1);  // one poll without a key: seed 1, r = 346
        ASSERT_EQ(pc.run({"/M", "/D"}), 0) << pc.describe();
        EXPECT_EQ(pc.screen().find("calendar"), std::string::npos) << pc.describe();
        EXPECT_EQ(chosenMessage(), 2 + 269 * 346 / 32768) << pc.describe();
    }
}

}  // namespace
