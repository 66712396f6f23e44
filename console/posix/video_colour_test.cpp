#include "console/posix/video_colour.h"

#include <gtest/gtest.h>

#include <string>

TEST(ColourSequence, FollowsThePcPalette) {
    struct {
        uint8_t attribute;
        const char* sequence;
    } cases[] = {
        {0x0E, "\x1b[0;93;40m"},    // yellow is bright, not the PC's brown
        {0x06, "\x1b[0;33;40m"},    // brown
        {0x0F, "\x1b[0;97;40m"},    // bright white
        {0x07, "\x1b[0m"},          // the normal attribute: the terminal's own colours
        {0x70, "\x1b[0;30;47m"},    // black on light grey
        {0x01, "\x1b[0;34;40m"},    // PC blue is ANSI 4
        {0x04, "\x1b[0;31;40m"},    // PC red is ANSI 1
        {0x1B, "\x1b[0;96;44m"},    // bright cyan on blue
        {0xCF, "\x1b[0;5;97;41m"},  // blink, bright white on red
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(colourSequence(c.attribute).text), c.sequence) << int(c.attribute);
}
