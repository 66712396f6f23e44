// The capturing backend: only the video services the screen output uses.
#include "tavir-data/capture_platform.h"

#include "console/platform.h"
#include "messages/renderer.h"

namespace {

std::vector<std::string> screenLines{""};
uint8_t cursorRow = 0;
uint8_t cursorColumn = 0;

}  // namespace

namespace platform {

VideoState getVideoMode() { return {3, 0}; }
void setVideoMode(uint8_t) {}
CursorPosition readCursor(uint8_t) { return {cursorRow, cursorColumn}; }
void setCursor(uint8_t, uint8_t row, uint8_t column) {
    cursorRow = row;
    cursorColumn = column;
}
void writeCell(uint8_t, uint8_t character, uint8_t) {
    std::string& line = screenLines.back();
    if (line.size() <= cursorColumn) line.resize(cursorColumn + 1u, ' ');
    line[cursorColumn] = static_cast<char>(character);
}
void teletype(uint8_t character) {
    if (character == 10) {
        screenLines.emplace_back();
        ++cursorRow;
    } else if (character == 13) {
        cursorColumn = 0;
    }
}

}  // namespace platform

std::string renderThroughProgram(const CompiledDictionary& d, const std::vector<int>& words) {
    // The renderer trusts its tables. These are being built, so a word number
    // or a window out of place must show as wrong text, never as a read past
    // the tables: the pool gets a margin of one longest window of '?'.
    for (int w : words) {
        if (w < 0 || static_cast<size_t>(w) >= d.words.size() || d.words[w].poolOffset >= d.pool.size()) {
            return "<word " + std::to_string(w) + " outside the dictionary>";
        }
    }
    std::vector<uint8_t> pool = d.pool;
    pool.resize(pool.size() + maxWindowLength, static_cast<uint8_t>('?' - plainByteBias));
    Dictionary tables{d.words.data(), pool.data(), d.digrams.data()};
    const Dictionary* saved = activeDictionary;
    activeDictionary = &tables;
    screenLines.assign(1, "");
    cursorRow = cursorColumn = 0;
    beginMessageText();
    for (int w : words) renderWord(static_cast<int16_t>(w));
    activeDictionary = saved;
    std::string text;
    for (size_t i = 0; i < screenLines.size(); ++i) {
        if (i > 0) text += '\n';
        text += screenLines[i];
    }
    return text;
}
