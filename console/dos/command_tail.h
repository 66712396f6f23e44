// The words of a DOS command line. DOS gives a program the text after its
// name in the command tail of its PSP (a length byte at 80h, the text from
// 81h, ended by a carriage return); the program splits it at blanks.
#pragma once

#include <stdint.h>

namespace dos {

inline constexpr int commandTailCapacity = 127;
// A tail of 127 characters holds at most 64 words; one more for the
// program's name and one for the closing null pointer.
inline constexpr int commandWordsCapacity = 66;

// Splits text[0..length) in place at blanks (spaces and tabs) and at a
// carriage return, which ends the text. words[0] is programName, then each
// word in turn, then a null pointer; the result is the count of words,
// programName included. text needs room for length + 1 characters.
int splitWords(const char* programName, char* text, int length, char** words, int capacity);

// Copies the command tail of this program's PSP into text (room for
// commandTailCapacity + 1) and splits it as above. Run it before any DOS
// call that uses the default transfer area, which shares the PSP's bytes.
int commandWords(const char* programName, char* text, char** words);

}  // namespace dos
