#include "console/screen.h"

#include <gtest/gtest.h>

#include "tests/harness/sim_run.h"

namespace {

TEST(AdoptTextMode, ChoosesModeAndAttributeFromTheStartMode) {
    struct {
        uint8_t startMode;
        uint8_t attribute;
        std::vector<uint8_t> modesSet;
    } cases[] = {
        {3, 0x0E, {}}, {2, 0x0F, {}}, {7, 0x0F, {2}}, {1, 0x0E, {3}}, {0, 0x0E, {3}}, {0x13, 0x0E, {3}},
    };
    for (const auto& c : cases) {
        SimRun pc;
        pc.mode = c.startMode;
        pc.cells[0][4][0].character = 'x';  // something already on the screen
        pc.cursor[0] = {4, 1};
        pc.call([] { adoptTextMode(); });
        EXPECT_EQ(consoleState.attribute, c.attribute) << int(c.startMode);
        EXPECT_EQ(consoleState.savedMode, c.startMode);
        EXPECT_EQ(pc.modesSet, c.modesSet) << int(c.startMode);
        EXPECT_EQ(consoleState.modeChanged, c.modesSet.empty() ? 0 : 1);
        // Without a mode change the screen and the cursor are kept.
        bool kept = c.modesSet.empty();
        EXPECT_EQ(pc.row(4), kept ? "x" : "");
        EXPECT_EQ(pc.cursorNow().column, kept ? 1 : 0);
    }
}

TEST(AdoptTextMode, KeepsTheActivePage) {
    SimRun pc;
    pc.mode = 7;
    pc.activePage = 1;
    pc.call([] { adoptTextMode(); });
    EXPECT_EQ(consoleState.page, 1);
}

TEST(PutChar, WritesCellsAndBreaksLinesOnlyAtLineFeed) {
    SimRun pc;
    pc.call([] {
        consoleState.attribute = 0x0E;
        putString("ab\r\x07");
    });
    EXPECT_EQ(pc.row(0), "ab\r\x07");  // 13 and 7 are glyphs here, not controls
    EXPECT_EQ(pc.attributeAt(0, 2), 0x0E);
    EXPECT_EQ(pc.cursorNow().column, 4);
    EXPECT_EQ(pc.bells, 0);
}

TEST(PutChar, LineFeedOnTheLastRowScrolls) {
    SimRun pc;
    pc.cursor[0] = {24, 10};
    pc.cells[0][1][0].character = 'k';
    pc.call([] { putString("z\n"); });
    EXPECT_EQ(pc.row(0), "k");  // row 1 moved up
    EXPECT_EQ(pc.row(23).substr(10), "z");
    EXPECT_EQ(pc.row(24), "");
    EXPECT_EQ(pc.cursorNow().row, 24);
    EXPECT_EQ(pc.cursorNow().column, 0);
}

TEST(PutChar, RunsPastTheRightEdgeWithoutChangingRow) {
    SimRun pc;
    pc.cursor[0] = {3, 0};
    pc.call([] {
        for (int i = 0; i < 80; ++i) putChar('#');
    });
    EXPECT_EQ(pc.row(3), std::string(80, '#'));
    EXPECT_EQ(pc.cursorNow().row, 3);
    EXPECT_EQ(pc.cursorNow().column, 80);
    pc.call([] {
        putString("beyond");
        cursorToLineStart();
    });
    EXPECT_EQ(pc.row(4), "");
    EXPECT_EQ(pc.cursorNow().row, 3);
    EXPECT_EQ(pc.cursorNow().column, 0);
}

TEST(PutChar, ColumnCountsInEightBits) {
    SimRun pc;
    pc.cursor[0] = {2, 255};
    pc.call([] { putChar('x'); });
    EXPECT_EQ(pc.cursorNow().column, 0);
    EXPECT_EQ(pc.cursorNow().row, 2);
}

TEST(EraseLine, WipesThePromptAndReturnsToColumnZero) {
    SimRun pc;
    pc.cursor[0] = {5, 0};
    pc.call([] {
        consoleState.attribute = 0x0E;
        putString("Press any key to proceed");
    });
    pc.cells[0][5][30].character = 'r';  // beyond the prompt: left alone
    pc.call([] {
        consoleState.attribute = 0x0E;
        eraseLine(24);
    });
    EXPECT_EQ(pc.row(5), std::string(30, ' ') + "r");
    EXPECT_EQ(pc.attributeAt(5, 23), 0x0E);
    EXPECT_EQ(pc.cursorNow().row, 5);
    EXPECT_EQ(pc.cursorNow().column, 0);
}

TEST(ToUpper, ChangesOnlyLowerCaseLetters) {
    EXPECT_EQ(toUpper('a'), 'A');
    EXPECT_EQ(toUpper('z'), 'Z');
    for (uint8_t c : {uint8_t('{'), uint8_t('`'), uint8_t('A'), uint8_t('5'), uint8_t(233), uint8_t(0)}) {
        EXPECT_EQ(toUpper(c), c) << int(c);
    }
}

TEST(RingBell, SoundsWithoutMovingTheCursor) {
    SimRun pc;
    pc.cursor[0] = {1, 7};
    pc.call([] { ringBell(); });
    EXPECT_EQ(pc.bells, 1);
    EXPECT_EQ(pc.cursorNow().column, 7);
    EXPECT_EQ(pc.screen(), "");
}

}  // namespace
