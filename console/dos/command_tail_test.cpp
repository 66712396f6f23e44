// The splitting of a DOS command tail into the program's words, and the key
// names the DOSBox tests type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/dos/command_tail.h"
#include "tests/dos/tools/key_names.h"

namespace {

std::vector<std::string> split(std::string tail, int capacity = dos::commandWordsCapacity) {
    std::vector<char> text(tail.begin(), tail.end());
    text.push_back('\0');
    std::vector<char*> words(capacity, nullptr);
    int count = dos::splitWords("TAVIR", text.data(), static_cast<int>(tail.size()), words.data(), capacity);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(words[i]);
    EXPECT_EQ(words[count], nullptr);
    return out;
}

using Words = std::vector<std::string>;

TEST(CommandTail, SplitsAtBlanksAndKeepsCase) {
    struct Case {
        std::string tail;
        Words words;
    } cases[] = {
        {"", {"TAVIR"}},
        {"\r", {"TAVIR"}},
        {"   ", {"TAVIR"}},
        {" /M", {"TAVIR", "/M"}},
        {" /m  !Ljohn\t/W", {"TAVIR", "/m", "!Ljohn", "/W"}},
        {"/M\r /D", {"TAVIR", "/M"}},  // the carriage return ends the tail
        {" /FC:\\DATA\\MSG.DAT ", {"TAVIR", "/FC:\\DATA\\MSG.DAT"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.tail), c.words) << c.tail;
}

TEST(CommandTail, TheLongestTailFitsAndExtraWordsAreDropped) {
    std::string tail = "x";
    for (int i = 0; i < 63; ++i) tail += " x";  // 127 characters, the most a PSP holds
    ASSERT_EQ(tail.size(), size_t(dos::commandTailCapacity));
    EXPECT_EQ(split(tail).size(), 65u);
    Words few = split(" a b c d", 4);
    EXPECT_EQ(few, (Words{"TAVIR", "a", "b"}));
}

TEST(KeyNames, CharactersNamesAndCodes) {
    EXPECT_EQ(keys::keyCode("x"), 0x2D78);
    EXPECT_EQ(keys::keyCode("J"), 0x244A);
    EXPECT_EQ(keys::keyCode("1"), 0x0231);
    EXPECT_EQ(keys::keyCode("0"), 0x0B30);
    EXPECT_EQ(keys::keyCode("enter"), 0x1C0D);
    EXPECT_EQ(keys::keyCode("BS"), 0x0E08);
    EXPECT_EQ(keys::keyCode("=4800"), 0x4800);
    EXPECT_EQ(keys::keyCode("=48"), 0);
    EXPECT_EQ(keys::keyCode("NOKEY"), 0);
    EXPECT_EQ(keys::keyCode("!"), 0);
}

}  // namespace
