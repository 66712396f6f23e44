// The dictionary compiler: from the messages' entries to the WordTable, the
// TextPool and the DigramTable, with word numbers by frequency.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "tavir-data/tokens.h"
#include "data/message_tables.h"

struct CompiledDictionary {
    std::vector<Token> entries;      // by word number
    std::vector<WordEntry> words;    // wordTableSize of them
    std::vector<uint8_t> pool;       // textPoolSize bytes
    std::vector<Digram> digrams;     // digramTableSize, pair code 95 first
    std::map<Token, int> numberOf;   // word number of each entry

    // Figures for stats.
    size_t realEntries = 0;          // entries the messages use
    size_t fillerEntries = 0;        // spare entries filled with real words
    size_t splitWords = 0;           // rare words spelt as a stem and an ending
    size_t packedBytes = 0;          // pool bytes of the messages' entries, packed
    size_t mergedLength = 0;         // characters of their merged string
    size_t uncoveredByPairs = 0;     // its characters that no pair code can stand for
    size_t wordCharacters = 0;       // characters of all real entries
    size_t poolPaddingBytes = 0;     // pairs spelt as two plain bytes to fill the pool
};

// Endings a rare word may be spelt with, after a stem of at least
// minStemLength characters that is an entry of its own: the ending is a
// Joined entry that carries the blank after it (see endingEntry).
inline constexpr const char* respellingEndings[] = {"'s", "ness", "ing", "ers", "est", "ful",
                                                    "ed", "es",   "er",  "ly",  "s",   "d"};
inline constexpr size_t minStemLength = 3;
// Whether `word` is a stem long enough and then `ending`.
bool endsWithRespelling(const std::string& word, const std::string& ending);
Token endingEntry(const std::string& ending, bool blankAfter);

// Builds the dictionary for `messages` (each a list of entries). Fails with
// a reason in `error` when the entries or their characters do not fit. When
// there are too many entries, rare words in `messages` are respelt as a stem
// and a Joined ending.
bool compileDictionary(std::vector<std::vector<Token>>& messages,
                       const std::vector<std::string>& fillerWords, CompiledDictionary& out,
                       std::string& error);
