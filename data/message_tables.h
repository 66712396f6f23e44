// The shapes of the message data built into the program: the message index,
// the word dictionary, the text pool and its pair codes. Their contents are
// generated from the message sources by tavir-data.
#pragma once

#include <stdint.h>

struct MessageIndexEntry {
    uint16_t fileOffset;  // position of the record's marker byte in the message file
    int16_t byteLength;   // bytes of word numbers after the marker
};

enum WordKind : uint8_t {
    Capitalised = 0,  // first character upper-cased when written
    Plain = 1,
    Joined = 2,  // no blank on either side
};

struct WordEntry {
    uint16_t poolOffset;  // TextPool index of the word's first pool byte
    uint8_t lengthCode;   // < 64: that many characters; >= 64: lengthCode - 64, from a pair's second character
    uint8_t kind;         // a WordKind
};

struct Digram {
    uint8_t first;
    uint8_t second;
};

inline constexpr int messageIndexSize = 271;
inline constexpr int wordTableSize = 3300;
inline constexpr int textPoolSize = 9235;
inline constexpr int firstPairCode = 95;
inline constexpr int digramTableSize = 161;    // pair codes 95..255
inline constexpr uint8_t lineBreakChar = 31;  // a line break inside dictionary words
inline constexpr int32_t messageFileLength = 63678;

extern const MessageIndexEntry MessageIndex[messageIndexSize];
extern const WordEntry WordTable[wordTableSize];
extern const uint8_t TextPool[textPoolSize];
extern const Digram DigramTable[digramTableSize];  // pair code b is entry b - firstPairCode
