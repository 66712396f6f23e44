// Tokenising a rendered message text.
#include "tavir-data/tokens.h"

#include "console/screen.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isLetter(c) || isDigit(c); }

std::string toWindow(const std::string& text) {
    std::string w = text;
    for (char& c : w) {
        if (c == '\n') c = static_cast<char>(lineBreakChar);
    }
    return w;
}

void addJoined(const std::string& run, std::vector<Token>& out) {
    for (size_t at = 0; at < run.size(); at += maxWindowLength) {
        out.push_back({Joined, toWindow(run.substr(at, maxWindowLength))});
    }
}

void addWord(const std::string& word, std::vector<Token>& out) {
    if (word[0] >= 'A' && word[0] <= 'Z') {
        std::string w = word;
        w[0] = static_cast<char>(w[0] - 'A' + 'a');
        out.push_back({Capitalised, w});
    } else {
        out.push_back({Plain, word});
    }
}

// The end of the word that starts at text[i], a letter or digit.
size_t wordEnd(const std::string& text, size_t i) {
    size_t j = i;
    while (j < text.size() &&
           (isWordChar(text[j]) ||
            (text[j] == '\'' && j + 1 < text.size() && isLetter(text[j + 1]) && isLetter(text[j - 1])))) {
        ++j;
    }
    return j;
}

}  // namespace

size_t overlongWord(const std::string& line) {
    for (size_t i = 0; i < line.size();) {
        if (!isWordChar(line[i])) {
            ++i;
            continue;
        }
        size_t j = wordEnd(line, i);
        if (j - i > maxWindowLength) return i;
        i = j;
    }
    return std::string::npos;
}

std::vector<Token> tokenise(const std::string& text) {
    std::vector<Token> out;
    size_t i = 0;
    bool afterWord = false;  // the previous entry is a word (not Joined)
    while (i < text.size()) {
        if (isWordChar(text[i])) {
            size_t j = wordEnd(text, i);
            addWord(text.substr(i, j - i), out);
            afterWord = true;
            i = j;
        } else {
            size_t j = i;
            while (j < text.size() && !isWordChar(text[j])) ++j;
            std::string run = text.substr(i, j - i);
            // One blank between two words is the blank the renderer puts there.
            bool between = afterWord && j < text.size();
            if (!(between && run == " ")) addJoined(run, out);
            afterWord = false;
            i = j;
        }
    }
    return out;
}

std::string shownWindow(const Token& token) {
    std::string w = token.window;
    if (token.kind == Capitalised && !w.empty()) w[0] = static_cast<char>(toUpper(static_cast<uint8_t>(w[0])));
    return w;
}

std::string spellTokens(const std::vector<Token>& tokens) {
    std::string text;
    bool blankPending = false;
    for (const Token& t : tokens) {
        if (blankPending) {
            if (t.kind == Joined) {
                blankPending = false;
            } else {
                text += ' ';
            }
        } else if (t.kind != Joined) {
            blankPending = true;
        }
        for (char c : shownWindow(t)) text += c == static_cast<char>(lineBreakChar) ? '\n' : c;
    }
    return text;
}
