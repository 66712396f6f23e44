// Whole runs on the simulated PC that read the message file: its checks at
// start-up in every display mode, the help pages, and a dated message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/sim/sim_pc.h"
#include "data/message_tables.h"

namespace {

using Words = std::vector<std::string>;

const std::vector<Words> everyMode = {{}, {"/M"}, {"/M", "/D"}};

TEST(MessageFileAtStartUp, AWrongLengthEndsEveryModeBeforeAnythingElse) {
    for (size_t length : {size_t(messageFileLength - 1), size_t(messageFileLength + 1)}) {
        for (const Words& words : everyMode) {
            SimPc pc;
            pc.files["TAVIR.DAT"] = std::vector<uint8_t>(length, 255);
            pc.date = {1980, 6, 1};  // outside the calendar: never looked at
            EXPECT_EQ(pc.run(words), 1) << pc.describe();
            EXPECT_EQ(pc.screen(), "\nMessage file data error\n") << pc.describe();
            EXPECT_EQ(pc.bytesReadFromFile, 0u);
            EXPECT_TRUE(pc.keys.empty());
        }
    }
}

TEST(MessageFileAtStartUp, AMissingFileEndsEveryMode) {
    for (const Words& words : everyMode) {
        SimPc pc;
        pc.files["OTHER.DAT"] = std::vector<uint8_t>(messageFileLength, 255);
        EXPECT_EQ(pc.run(words), 1) << pc.describe();
        EXPECT_EQ(pc.screen(), "\nUnable to open message file\n") << pc.describe();
    }
}

}  // namespace
