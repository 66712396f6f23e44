// The words of a dictionary as a user sees them: listed, and the known
// words close to an unknown one.
#pragma once

#include <string>
#include <vector>

#include "tavir-data/dictionary.h"

// The words (Capitalised and Plain entries) of `d` as shown, that begin
// with `prefix` in either case: in alphabetical order, letters of either
// case together, a capital before its small letter.
std::vector<std::string> dictionaryWords(const CompiledDictionary& d, const std::string& prefix);

// Up to `most` words of `d` close to `word` by edit distance, ignoring case,
// nearest first (among equals, the commonest first); shown in the case of
// `word`'s kind where the dictionary has that form.
std::vector<std::string> closeWords(const CompiledDictionary& d, const Token& word, size_t most = 3);

// "; did you mean "a", "b" or "c"?" for those words, or "" for none.
std::string didYouMean(const std::vector<std::string>& words);
