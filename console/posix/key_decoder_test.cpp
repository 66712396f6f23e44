#include "console/posix/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint16_t> decode(const std::string& bytes, bool settle = true, bool lineFeedIsEnter = false) {
    KeyDecoder decoder(lineFeedIsEnter);
    for (unsigned char b : bytes) decoder.feed(b);
    if (settle && decoder.waiting()) decoder.timeOut();
    std::vector<uint16_t> keys;
    while (decoder.hasKey()) keys.push_back(decoder.takeKey());
    return keys;
}

struct Case {
    const char* name;
    std::string bytes;
    std::vector<uint16_t> keys;
};

TEST(KeyDecoder, TurnsTerminalBytesIntoPcKeys) {
    const Case cases[] = {
        {"printable", "aZ~", {'a', 'Z', '~'}},
        {"enter is 13", "\r", {0x1C0D}},
        {"delete and ctrl-h are backspace", std::string("\x7f\x08"), {0x0E08, 0x0E08}},
        {"ctrl-c arrives as a key", "\x03", {3}},
        {"cursor keys are one key each", "\x1b[A\x1b[D", {0x4800, 0x4B00}},
        {"application mode function key", "\x1bOP", {0x3B00}},
        {"sequence with parameters", "\x1b[15~x", {0x0000, 'x'}},
        {"lone escape", "\x1b", {0x011B}},
        {"escape then a letter is alt with it", "\x1bx" "y", {0, 'y'}},
        {"alt with enter", "\x1b\r", {0}},
        {"alt with a multi-byte character", "\x1b\xc3\xa9" "a", {0, 'a'}},
        {"two escapes", "\x1b\x1b", {0x011B, 0x011B}},
        {"a broken sequence, then the byte that broke it", "\x1b[1\r", {0, 0x1C0D}},
        {"a broken character, then the byte that broke it", "\xc3" "a", {0, 'a'}},
        {"a multi-byte character is one key", "\xc3\xa9" "a", {0, 'a'}},
        {"tab", "\t", {9}},
        {"line feed is ctrl-j on a terminal", "\n", {10}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
    KeyDecoder decoder;
    decoder.feed(0x1b);
    decoder.feed('[');
    EXPECT_TRUE(decoder.waiting());
    EXPECT_FALSE(decoder.hasKey());
    decoder.feed('B');
    ASSERT_TRUE(decoder.hasKey());
    EXPECT_EQ(decoder.takeKey(), 0x5000);
    EXPECT_FALSE(decoder.waiting());
}

// Keys are read one byte at a time and the rest stays with the terminal,
// so a key must be whole when its last byte comes, not when the next one does.
TEST(KeyDecoder, AKeyIsThereWhenItsLastByteIs) {
    const std::string keys[] = {"a", "\r", "\x7f", "\x1b[A", "\x1bOP", "\x1b[15~", "\x1bx", "\xc3\xa9", "\xe2\x82\xac"};
    for (const std::string& key : keys) {
        KeyDecoder decoder;
        for (size_t i = 0; i < key.size(); ++i) {
            EXPECT_FALSE(decoder.hasKey()) << "a key before byte " << i << " of " << ::testing::PrintToString(key);
            decoder.feed(static_cast<uint8_t>(key[i]));
        }
        ASSERT_TRUE(decoder.hasKey()) << ::testing::PrintToString(key);
        decoder.takeKey();
        EXPECT_FALSE(decoder.hasKey()) << ::testing::PrintToString(key);
        EXPECT_FALSE(decoder.waiting()) << ::testing::PrintToString(key);
    }
}

TEST(KeyDecoder, LineFeedIsEnterOnPlainInput) {
    EXPECT_EQ(decode("ab\n", true, true), (std::vector<uint16_t>{'a', 'b', 0x1C0D}));
}

}  // namespace
