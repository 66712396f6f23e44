// --search: the messages whose text holds every one of the words.
#pragma once

#include <string>
#include <vector>

// A line for each message with a text of its own that holds all the words,
// whole and in either case: its number, its reference line and the days
// that can show it ("95 Matthew 28:1-10 -- Easter Sunday. / Easter season,
// from Holy Saturday"). The message file must be open.
std::string searchListing(const std::vector<std::string>& words);

// Whether `text` holds `word` whole, letters in either case: at each end
// where the word has a letter or digit, the text has none next to it.
bool holdsWord(const std::string& text, const std::string& word);
