#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen.h"
#include "tests/harness/sim_run.h"

namespace {

char line[20];

// Runs the editor on a 20-byte buffer after a prompt, as the name prompt does.
void editName() {
    consoleState.attribute = 0x0E;
    putString("Name? ");
    editLine(line, sizeof line);
}

TEST(EditLine, BackspaceRubsOutTheLastCharacter) {
    SimRun pc;
    pc.typeKeys("ab\bc\n");
    EXPECT_EQ(pc.call(editName), -1);
    EXPECT_STREQ(line, "ac");
    EXPECT_EQ(pc.row(0), "Name? ac");
    EXPECT_EQ(pc.cursorNow().column, 8);  // Enter is not echoed
    EXPECT_EQ(pc.bells, 0);
}

TEST(EditLine, EnterOnAnEmptyLineGivesTheEmptyString) {
    SimRun pc;
    pc.typeKeys("\n");
    pc.call(editName);
    EXPECT_STREQ(line, "");
}

TEST(EditLine, FullBufferRingsAndBackspaceMakesRoom) {
    SimRun pc;
    pc.typeKeys(std::string(19, 'x') + "yz\bw\n");
    pc.call(editName);
    EXPECT_STREQ(line, "xxxxxxxxxxxxxxxxxxw");
    EXPECT_EQ(pc.bells, 2);  // y and z dropped
    EXPECT_EQ(pc.row(0), "Name? xxxxxxxxxxxxxxxxxxw");
}

TEST(EditLine, BackspaceAtTheStartRingsAndStaysPut) {
    SimRun pc;
    pc.typeKeys("\b\n");
    pc.call(editName);
    EXPECT_EQ(pc.bells, 1);
    EXPECT_EQ(pc.cursorNow().column, 6);
    EXPECT_EQ(pc.row(0), "Name?");
}

TEST(EditLine, KeysWithoutAPrintableCharacterRingTheBell) {
    SimRun pc;
    for (uint16_t key : {0x4800, 0x3B00, 0x0F09, 0x011B, 0x2E03, 0x007F, 0x00E9}) pc.pressKey(key);
    pc.typeKeys("q\n");
    pc.call(editName);
    EXPECT_EQ(pc.bells, 7);
    EXPECT_STREQ(line, "q");
    EXPECT_EQ(pc.row(0), "Name? q");
}

TEST(KeyWaiting, LeavesTheKeyInTheBuffer) {
    SimRun pc;
    pc.pressKey('k', 2);
    static bool answers[4];
    static uint16_t key;
    pc.call([] {
        for (bool& answer : answers) answer = keyWaiting();
        key = readKey();
    });
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(answers[1]);
    EXPECT_TRUE(answers[2]);
    EXPECT_TRUE(answers[3]);
    EXPECT_EQ(key, 'k');
}

}  // namespace
