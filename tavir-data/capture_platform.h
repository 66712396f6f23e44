// A platform backend for the data compiler: the screen is a list of text
// lines, so that a message rendered by the program's own renderer can be
// read back as text.
#pragma once

#include <string>
#include <vector>

#include "tavir-data/dictionary.h"

// Renders the word numbers of one message through beginMessageText and
// renderWord with `dictionary` active; a line break comes back as '\n'. A
// word number outside the dictionary gives a text that says so.
std::string renderThroughProgram(const CompiledDictionary& dictionary, const std::vector<int>& words);
