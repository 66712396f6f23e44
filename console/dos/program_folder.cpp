// Finding the program's path after the environment (see program_folder.h).
#include "console/dos/program_folder.h"

namespace dos {

namespace {

// An environment block is at most 32 KB: a block with no end is no block.
constexpr uint16_t environmentLimit = 0x8000;

}  // namespace

bool programFolderPath(EnvironmentByte at, const char* name, char* path, int capacity) {
    uint16_t i = 0;
    while (at(i) != 0) {  // each string, with its zero
        while (at(i) != 0) {
            if (++i >= environmentLimit) return false;
        }
        ++i;
    }
    ++i;  // the empty string that ends the strings
    uint16_t count = static_cast<uint16_t>(at(i) | at(static_cast<uint16_t>(i + 1)) << 8);
    if (count == 0) return false;
    i = static_cast<uint16_t>(i + 2);
    // The program's path: keep it up to its last folder separator.
    int length = 0;
    int folderLength = 0;
    for (uint8_t c = at(i); c != 0; c = at(++i)) {
        if (length >= capacity - 1) return false;
        path[length++] = static_cast<char>(c);
        if (c == '\\' || c == '/' || c == ':') folderLength = length;
    }
    if (length == 0) return false;
    length = folderLength;
    for (; *name != '\0'; ++name) {
        if (length >= capacity - 1) return false;
        path[length++] = *name;
    }
    path[length] = '\0';
    return true;
}

}  // namespace dos
