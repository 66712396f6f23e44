// A record read as the program reads it, on small files: the words, or
// the fault at which the program ends with "Message file data error".
#include <gtest/gtest.h>

#include <vector>

#include "tavir-data/message_layout.h"

namespace {

struct RecordCase {
    const char* what;
    std::vector<uint8_t> file;
    MessageIndexEntry entry;
    bool read;
    std::vector<int> words;  // those read, up to a fault
};

TEST(ReadRecordAsTheProgram, GivesTheWordsOrTheFaultTheProgramStopsAt) {
    const RecordCase cases[] = {
        {"two numbers, one of two bytes", {255, 5, 129, 2}, {0, 3}, true, {5, 130}},
        {"the last number runs on past the length", {255, 5, 129, 2}, {0, 2}, true, {5, 130}},
        {"the highest word", {255, 128 + 25, 99}, {0, 2}, true, {3299}},
        {"a number past 16 bits wraps", {255, 0x84, 0x80, 0x80, 5}, {0, 4}, true, {5}},
        {"the end of the file ends a started number", {255, 129}, {0, 1}, true, {127}},
        {"no marker byte", {0, 5, 6}, {0, 2}, false, {}},
        {"the record past the end of the file", {255, 5}, {7, 1}, false, {}},
        {"word 3300", {255, 7, 128 + 25, 100}, {0, 3}, false, {7}},
        {"a number above 32767", {255, 0x82, 0x80, 0}, {0, 3}, false, {}},
        {"the end of the file before the length", {255, 5, 6}, {0, 4}, false, {5, 6}},
    };
    for (const RecordCase& c : cases) {
        std::vector<int> words;
        EXPECT_EQ(readRecordAsTheProgram(c.file, c.entry, words), c.read) << c.what;
        EXPECT_EQ(words, c.words) << c.what;
    }
}

}  // namespace
