// The program's folder from an environment block as DOS lays it out.
#include "console/dos/program_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string block;

uint8_t blockByte(uint16_t offset) {
    return offset < block.size() ? static_cast<uint8_t>(block[offset]) : 0xAA;  // past the block: rubbish
}

// The file name in the program's folder, or "none".
std::string folderPath(const std::string& environment, const char* name = "TAVIR.DAT", int capacity = 80) {
    block = environment;
    char path[200];
    return dos::programFolderPath(blockByte, name, path, capacity) ? std::string(path) : "none";
}

using namespace std::string_literals;

TEST(ProgramFolder, TheFolderOfThePathAfterTheEnvironment) {
    struct Case {
        std::string environment;
        std::string path;
    } cases[] = {
        {"PATH=C:\\DOS\0COMSPEC=C:\\COMMAND.COM\0\0\1\0C:\\TAVIR\\TAVIR.COM\0"s, "C:\\TAVIR\\TAVIR.DAT"},
        {"\0\1\0C:\\TAVIR.COM\0"s, "C:\\TAVIR.DAT"},  // no strings at all
        {"A=1\0\0\1\0D:TAVIR.COM\0"s, "D:TAVIR.DAT"},
        {"A=1\0\0\0\0C:\\TAVIR.COM\0"s, "none"},  // a count of 0: no path follows (DOS 2)
        {"A=1\0\0\1\0\0"s, "none"},               // an empty path
    };
    for (const Case& c : cases) EXPECT_EQ(folderPath(c.environment), c.path) << c.path;
}

TEST(ProgramFolder, APathThatDoesNotFitIsNoPath) {
    std::string environment = "A=1\0\0\1\0C:\\TAVIR\\TAVIR.COM\0"s;
    EXPECT_EQ(folderPath(environment, "TAVIR.DAT", 19), "C:\\TAVIR\\TAVIR.DAT");  // 18 and the zero
    EXPECT_EQ(folderPath(environment, "TAVIR.DAT", 18), "none");
    EXPECT_EQ(folderPath(environment, "TAVIR.DAT", 10), "none");  // the program's path itself is too long
}

TEST(ProgramFolder, ABlockWithNoEndIsNoBlock) {
    EXPECT_EQ(folderPath(std::string(0x8000, 'A')), "none");
}

}  // namespace
