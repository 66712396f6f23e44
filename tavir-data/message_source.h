// Message sources: reading one source text, checking its characters and
// breaking its paragraphs into lines of at most 78 columns.
#pragma once

#include <string>
#include <vector>

inline constexpr int maxLineColumns = 78;
// With a feast title, its blank line, the greeting and the start-up line
// break, a message of this many lines still fits a 25-row screen.
inline constexpr int maxMessageLines = 16;

// The rendered text of a source: lines joined by '\n', no line break at the
// end; CR LF line ends are read as LF. Problems go to `errors`: a character
// outside 32..125 (see checkSourceCharacters), and as "file:line: reason" a
// kept line or a word wider than maxLineColumns, which the program cannot
// break, a word longer than a dictionary window, and a text of more than
// maxMessageLines lines. The text must then not be used.
std::string reflowSource(const std::string& source, const std::string& fileName,
                         std::vector<std::string>& errors);
