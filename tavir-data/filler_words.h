// The filler word list, filler_words.txt, compiled into the tool: words
// that fill the dictionary's unused entries, blank-separated.
#pragma once

extern const char builtInFillerWords[];
