#include "console/posix/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string utf8(uint8_t b) {
    char out[3];
    return std::string(out, static_cast<size_t>(cp437::toUtf8(b, out)));
}

}  // namespace

TEST(Cp437, ControlCodesAndHighBytesAreGlyphs) {
    EXPECT_EQ(utf8('A'), "A");
    EXPECT_EQ(utf8(13), "\xe2\x99\xaa");  // note
    EXPECT_EQ(utf8(7), "\xe2\x80\xa2");   // bullet
    EXPECT_EQ(utf8(27), "\xe2\x86\x90");  // left arrow, never an escape
    EXPECT_EQ(utf8(127), "\xe2\x8c\x82");
    EXPECT_EQ(utf8(130), "\xc3\xa9");     // e acute
    EXPECT_EQ(utf8(219), "\xe2\x96\x88");  // full block
    EXPECT_EQ(utf8(255), "\xc2\xa0");
    for (int b = 0; b < 256; ++b) {
        std::string text = utf8(static_cast<uint8_t>(b));
        for (unsigned char c : text) EXPECT_FALSE(c < 32 || c == 127) << "byte " << b;
    }
}
