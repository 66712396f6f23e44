// The folder TAVIR.COM was started from. DOS 3 and later put the program's
// full path after its environment: the environment's strings, an empty
// string that ends them, a word count (1), and the path ending in a zero.
#pragma once

#include <stdint.h>

namespace dos {

// Room for a DOS path of 79 characters and its zero.
inline constexpr int programPathCapacity = 80;

// Reads byte `offset` of the environment block.
using EnvironmentByte = uint8_t (*)(uint16_t offset);

// Writes into path the name `name` in the program's folder; false when the
// block holds no program path or the result would not fit.
bool programFolderPath(EnvironmentByte at, const char* name, char* path, int capacity);

}  // namespace dos
