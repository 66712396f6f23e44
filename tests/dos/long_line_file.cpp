// long_line_file IN OUT: writes a copy of the message file IN whose record
// of message 2 is damaged into one line of exactly 100 characters, with no
// line break, and prints that line. The record keeps its length: after the
// words of the line come continuation bytes 80h, which add nothing, and the
// last word's number as the final byte.
//
// The line is made of Plain words of the program's dictionary, each of them
// rendered on the simulated PC to learn what it shows.
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/message_tables.h"
#include "messages/message_file.h"
#include "messages/renderer.h"
#include "tests/harness/sim_run.h"

namespace {

constexpr int lineLength = 100;
constexpr int damagedMessage = 2;

int16_t wordToRender = 0;

// What word w shows alone, or "" when it is no Plain word of printable
// characters on one row.
std::string shownWord(int16_t w) {
    if (activeDictionary->words[w].kind != Plain) return "";
    SimRun pc;
    wordToRender = w;
    pc.call([] {
        beginMessageText();
        renderWord(wordToRender);
    });
    std::string text = pc.row(0);
    if (pc.cursorNow().row != 0 || text.size() != pc.cursorNow().column || text.empty()) return "";
    for (char c : text) {
        if (c <= ' ' || c > '~') return "";
    }
    return text;
}

int bytesOf(int16_t w) {
    return w < 128 ? 1 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: long_line_file IN OUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() != static_cast<size_t>(messageFileLength)) {
        fprintf(stderr, "long_line_file: %s is not a message file\n", argv[1]);
        return 2;
    }

    // The line: different words in the dictionary's order while there is
    // room, then one or two more that end it at exactly 100 columns, the
    // last one numbered below 128 so that it fits the final byte.
    std::vector<int16_t> plain;
    std::vector<std::string> shown(wordTableSize);
    for (int16_t w = 0; w < wordTableSize; ++w) {
        shown[w] = shownWord(w);
        if (!shown[w].empty()) plain.push_back(w);
    }
    std::vector<int16_t> words;
    std::vector<std::string> used;
    int room = lineLength;
    for (int16_t w : plain) {
        int cost = static_cast<int>(shown[w].size()) + (words.empty() ? 0 : 1);
        if (room - cost < 16 || std::find(used.begin(), used.end(), shown[w]) != used.end()) continue;
        words.push_back(w);
        used.push_back(shown[w]);
        room -= cost;
    }
    auto ending = [&](int width, bool last) -> int16_t {  // a word of that width, or -1
        for (int16_t w : plain) {
            if (static_cast<int>(shown[w].size()) == width && (!last || w < 128)) return w;
        }
        return -1;
    };
    int16_t middle = -1, last = ending(room - 1, true);
    for (int width = 1; last < 0 && width < room - 2; ++width) {
        middle = ending(width, false);
        last = middle < 0 ? -1 : ending(room - 2 - width, true);
    }
    if (middle >= 0) words.push_back(middle);
    words.push_back(last);
    const MessageIndexEntry& entry = activeMessageIndex[damagedMessage];
    int bytes = 0;
    for (int16_t w : words) bytes += bytesOf(w);
    if (last < 0 || words.size() < 2 || bytes > entry.byteLength) {
        fprintf(stderr, "long_line_file: no words make the line\n");
        return 2;
    }

    std::vector<uint8_t> record;
    std::string line;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] >= 128) record.push_back(static_cast<uint8_t>(128 + (words[i] >> 7)));
        record.push_back(static_cast<uint8_t>(words[i] & 127));
        line += (i == 0 ? "" : " ") + shown[words[i]];
    }
    record.resize(static_cast<size_t>(entry.byteLength - 1), 0x80);
    record.push_back(static_cast<uint8_t>(words.back()));
    line += " " + shown[words.back()];

    std::copy(record.begin(), record.end(), file.begin() + entry.fileOffset + 1);  // after the marker
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) {
        fprintf(stderr, "long_line_file: cannot write %s\n", argv[2]);
        return 2;
    }
    printf("%s\n", line.c_str());
    return 0;
}
