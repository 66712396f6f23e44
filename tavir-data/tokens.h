// Cutting a rendered message text into dictionary entries.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "data/message_tables.h"

// A dictionary entry as the compiler sees it: its kind and its window, the
// characters it takes from the pool (a Capitalised entry's window starts
// with the lower-case letter; a line break is lineBreakChar).
struct Token {
    uint8_t kind;
    std::string window;
    bool operator==(const Token&) const = default;
    auto operator<=>(const Token&) const = default;
};

inline constexpr size_t maxWindowLength = 63;

// Words are runs of letters and digits, with apostrophes inside them; every
// other run of characters (punctuation, hyphens, line breaks, blanks other
// than the single blank between two words) is a Joined entry. A Joined run
// longer than a window is cut into several; a word is never cut, so a text
// must hold no word longer than a window (see overlongWord).
std::vector<Token> tokenise(const std::string& text);

// Where the first word of `line` longer than maxWindowLength starts, or
// std::string::npos when there is none.
size_t overlongWord(const std::string& line);

// The characters of one entry as shown: its window, with the first letter
// upper-cased when it is Capitalised (by the renderer's own rule).
std::string shownWindow(const Token& token);

// The text a run of entries renders: a blank between two neighbours that
// are both not Joined, the first letter of a Capitalised entry upper-cased,
// lineBreakChar as '\n'.
std::string spellTokens(const std::vector<Token>& tokens);
