// Reflowing a message source. Paragraphs are filled greedily; a blank line
// between paragraphs becomes one empty line; a line that begins with '|' is
// kept exactly as written, without the '|'.
#include "tavir-data/message_source.h"

#include <cstdio>

#include "tavir-data/source_characters.h"
#include "tavir-data/tokens.h"

namespace {

bool isBlankLine(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// Greedy fill: as many words on a line as fit in maxLineColumns. (A word
// wider than a line has been reported already.)
void fillParagraph(const std::vector<std::string>& words, std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& word : words) {
        if (line.empty()) {
            line = word;
        } else if (line.size() + 1 + word.size() <= static_cast<size_t>(maxLineColumns)) {
            line += ' ';
            line += word;
        } else {
            lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty()) lines.push_back(line);
}


// The lines of a source; trailing line breaks at the end are ignored, and
// a line that ends in CR LF ends as if in LF alone.
std::vector<std::string> splitSourceLines(const std::string& source) {
    std::vector<std::string> sourceLines;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        size_t lineEnd = end > start && end < source.size() && source[end - 1] == '\r' ? end - 1 : end;
        sourceLines.push_back(source.substr(start, lineEnd - start));
        start = end + 1;
    }
    return sourceLines;
}

// The characters of every line, and its words' lengths.
void checkSourceLines(const std::vector<std::string>& sourceLines, const std::string& fileName,
                      std::vector<std::string>& errors) {
    for (size_t n = 0; n < sourceLines.size(); ++n) {
        const std::string& line = sourceLines[n];
        checkSourceCharacters(line, fileName, n + 1, errors);
        // A word is one dictionary entry, whose window holds at most 63 characters.
        size_t wordAt = overlongWord(line);
        if (wordAt != std::string::npos) {
            errors.push_back(fileName + ":" + std::to_string(n + 1) + ": the word in column " +
                             std::to_string(wordAt + 1) + " is longer than the " + std::to_string(maxWindowLength) +
                             " characters a dictionary word can hold");
        }
    }
}

// The rendered lines as the source lines come in: paragraphs gathered and
// filled, kept lines as they are, one empty line for each gap.
struct Reflow {
    const std::string& fileName;
    std::vector<std::string>& errors;
    std::vector<std::string> lines;  // the rendered lines
    std::vector<std::string> words;  // of the paragraph being gathered
    bool gapPending = false;         // a blank line was seen since the last block

    void flush() {
        fillParagraph(words, lines);
        words.clear();
    }
    void startBlock() {
        if (gapPending && !lines.empty()) lines.emplace_back();
        gapPending = false;
    }
    // The program never breaks a line itself: a kept line, or a word, wider
    // than a screen line would be cut off.
    void tooWide(size_t n, const std::string& what, size_t width) {
        errors.push_back(fileName + ":" + std::to_string(n + 1) + ": " + what + " is " + std::to_string(width) +
                         " columns wide, more than the " + std::to_string(maxLineColumns) +
                         " of a line on the screen");
    }
    void keptLine(size_t n, const std::string& line) {
        flush();
        startBlock();
        lines.push_back(line.substr(1));
        if (lines.back().size() > static_cast<size_t>(maxLineColumns)) tooWide(n, "the kept line", lines.back().size());
    }
    void paragraphLine(size_t n, const std::string& line) {
        if (words.empty()) startBlock();
        size_t at = 0;
        while (at < line.size()) {
            size_t wordStart = line.find_first_not_of(' ', at);
            if (wordStart == std::string::npos) break;
            size_t wordEnd = line.find(' ', wordStart);
            if (wordEnd == std::string::npos) wordEnd = line.size();
            words.push_back(line.substr(wordStart, wordEnd - wordStart));
            if (words.back().size() > static_cast<size_t>(maxLineColumns)) {
                tooWide(n, "the word in column " + std::to_string(wordStart + 1), words.back().size());
            }
            at = wordEnd;
        }
    }
};

}  // namespace

std::string reflowSource(const std::string& source, const std::string& fileName,
                         std::vector<std::string>& errors) {
    std::vector<std::string> sourceLines = splitSourceLines(source);
    checkSourceLines(sourceLines, fileName, errors);
    Reflow r{fileName, errors, {}, {}};
    for (size_t n = 0; n < sourceLines.size(); ++n) {
        const std::string& line = sourceLines[n];
        if (!line.empty() && line[0] == '|') {
            r.keptLine(n, line);
        } else if (isBlankLine(line)) {
            r.flush();
            r.gapPending = true;
        } else {
            r.paragraphLine(n, line);
        }
    }
    r.flush();
    // Empty lines at the end are dropped, a kept one too: the compiler ends
    // every message with exactly one line break.
    std::vector<std::string>& lines = r.lines;
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.size() > static_cast<size_t>(maxMessageLines)) {
        // Formatted whole, so that the program keeps the sentence in one
        // piece rather than in the compiler's chunks of its words.
        char tooLong[160];
        std::snprintf(tooLong, sizeof tooLong,
                      ": the message is %zu lines long, more than the %d that fit the screen with a title and the greeting",
                      lines.size(), maxMessageLines);
        errors.push_back(fileName + tooLong);
    }

    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}
