#include "console/exit.h"

#include <gtest/gtest.h>

#include "console/screen.h"
#include "tests/harness/sim_run.h"

namespace {

void runThenExit() {
    adoptTextMode();
    saveBreakState();
    putString("Some text\n");
    exitProgram(1);
}

TEST(ExitProgram, UnchangedModeKeepsTheScreenAndBlanksARow) {
    SimRun pc;
    pc.cursor[0] = {2, 0};
    pc.typeKeys("k");
    EXPECT_EQ(pc.call(runThenExit), 1);
    EXPECT_EQ(pc.row(2), "Some text");
    EXPECT_EQ(pc.row(3), "");
    for (int c = 0; c < 80; ++c) EXPECT_EQ(pc.attributeAt(3, c), 0x07);
    EXPECT_EQ(pc.cursorNow().row, 3);
    EXPECT_EQ(pc.cursorNow().column, 0);
    EXPECT_EQ(pc.keys.size(), 1u);  // no key wait
    EXPECT_TRUE(pc.modesSet.empty());
    EXPECT_EQ(pc.filesClosed, 1);
}

TEST(ExitProgram, BlanksStartWhereTheCursorStands) {
    SimRun pc;
    pc.call([] {
        adoptTextMode();
        putString("abc");
        exitProgram(0);
    });
    EXPECT_EQ(pc.row(0), "abc");  // blanks from column 3, then back to column 0
    EXPECT_EQ(pc.attributeAt(0, 3), 0x07);
    EXPECT_EQ(pc.attributeAt(0, 2), 0x0E);
    EXPECT_EQ(pc.cursorNow().column, 0);
    EXPECT_EQ(pc.exitCode, 0);
}

TEST(ExitProgram, BlanksEndAtTheRowsEnd) {
    // However far along the row the cursor stands, the blanks stay on it
    // and the row below is left alone.
    for (int written : {1, 40, 79, 80}) {
        SimRun pc;
        pc.cursor[0] = {6, 0};
        for (auto& cell : pc.cells[0][7]) cell.character = 'z';
        static int count;
        count = written;
        pc.call([] {
            adoptTextMode();
            for (int i = 0; i < count; ++i) putChar('w');
            exitProgram(0);
        });
        EXPECT_EQ(pc.row(6), std::string(written, 'w')) << written;
        if (written < 80) {
            EXPECT_EQ(pc.attributeAt(6, 79), 0x07) << written;
        }
        EXPECT_EQ(pc.row(7), std::string(80, 'z')) << written;
        EXPECT_EQ(pc.cursorNow().row, 6) << written;
        EXPECT_EQ(pc.cursorNow().column, 0) << written;
    }
}

TEST(ExitProgram, ChangedModeAsksForAKeyAndGivesTheModeBack) {
    SimRun pc;
    pc.mode = 1;
    pc.typeKeys("k");
    // Look at the screen while the prompt waits: run out of keys after it.
    SimRun waiting;
    waiting.mode = 1;
    EXPECT_EQ(waiting.call(runThenExit), SimRun::outOfKeys);
    EXPECT_EQ(waiting.row(0), "Some text");
    EXPECT_EQ(waiting.row(1), "Type any key to resume");
    EXPECT_EQ(waiting.attributeAt(1, 0), 0x07);

    EXPECT_EQ(pc.call(runThenExit), 1);
    EXPECT_EQ(pc.modesSet, (std::vector<uint8_t>{3, 1}));
    EXPECT_EQ(pc.mode, 1);
    EXPECT_EQ(pc.screen(), "");
    EXPECT_TRUE(pc.keys.empty());
}

TEST(BreakChecking, OffDuringTheRunAndGivenBackOnlyWhenItWasOn) {
    SimRun on;
    on.breakChecking = 1;
    static uint8_t during;
    on.call([] {
        saveBreakState();
        during = platform::getBreakChecking();
        exitProgram(0);
    });
    EXPECT_EQ(during, 0);
    EXPECT_EQ(on.breakChecking, 1);
    EXPECT_EQ(on.breakSets, (std::vector<uint8_t>{0, 1}));

    SimRun off;
    off.call([] {
        saveBreakState();
        exitProgram(0);
    });
    EXPECT_EQ(off.breakChecking, 0);
    EXPECT_TRUE(off.breakSets.empty());
}

}  // namespace
