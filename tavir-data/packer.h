// Packing the dictionary's windows into the pair-coded text pool.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "data/message_tables.h"

// The windows laid out on one character string: every window is a
// substring of `text` starting at its position.
struct MergedWindows {
    std::string text;
    std::vector<size_t> positions;  // for each input window, where it starts in text
};

// Drops windows that stand inside others, then merges the rest greedily by
// largest overlap. Windows may repeat; equal windows get one place.
MergedWindows mergeWindows(const std::vector<std::string>& windows);

// The 160 lower-case pairs that make `text` encode smallest, in the order of
// their pair codes 96..255; entry 95 (two blanks) is added by encodePool.
std::vector<Digram> chooseDigrams(const std::string& text);

// The pool bytes of `text` and, for each character, where it lies.
struct EncodedPool {
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> byteOf;   // for each character of text, its pool byte
    std::vector<uint8_t> isSecond;  // 1 when the character is a pair's second
};

// The full digram table (161 entries, two blanks first) for the chosen pairs.
std::vector<Digram> digramTable(const std::vector<Digram>& letterPairs);

// The fewest bytes that `text` encodes into with `table`.
size_t minimalPoolBytes(const std::string& text, const std::vector<Digram>& table);

// Encodes `text` with `table` in exactly `targetBytes` bytes: the smallest
// encoding, with pairs spelt as two plain bytes from the end backwards until
// it is long enough. Returns false when the target lies outside what the text
// can encode into.
bool encodePool(const std::string& text, const std::vector<Digram>& table, size_t targetBytes,
                EncodedPool& out);

// The WordEntry fields of a window of `length` characters at `position`.
void placeWindow(const EncodedPool& pool, size_t position, size_t length, uint16_t& poolOffset,
                 uint8_t& lengthCode);
