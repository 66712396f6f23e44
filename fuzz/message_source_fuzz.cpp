// The data compiler's source reader and reflow over any text, then the cut
// into dictionary entries. A text it accepts is one the program can show:
// lines of 32..125 within the screen's columns, no more than a screen's
// lines, and entries that spell the text again.
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "tavir-data/message_source.h"
#include "tavir-data/tokens.h"
#include "fuzz/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string source(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    std::string text = reflowSource(source, "fuzz.txt", errors);
    if (!errors.empty()) return 0;

    size_t lines = text.empty() ? 0 : 1;
    size_t column = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        require(c >= 32 && c <= 125, "an accepted text holds only the characters 32..125");
        require(++column <= static_cast<size_t>(maxLineColumns), "an accepted line fits the screen");
    }
    require(lines <= static_cast<size_t>(maxMessageLines), "an accepted text fits the screen's rows");

    std::vector<Token> tokens = tokenise(text);
    for (const Token& token : tokens) {
        require(!token.window.empty() && token.window.size() <= maxWindowLength, "every entry fits a window");
    }
    require(spellTokens(tokens) == text, "the entries spell the text again");
    return 0;
}
