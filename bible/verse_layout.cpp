// Folding the verses.
#include "bible/verse_layout.h"

namespace {

// The columns a UTF-8 text takes: one for each character.
size_t columnsOf(const std::string& text) {
    size_t columns = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++columns;
    }
    return columns;
}

}  // namespace

std::string laidOutVerses(const std::vector<Verse>& verses, int width) {
    std::string out;
    std::string book = verses.empty() ? "" : verses.front().book;
    int chapter = verses.empty() ? 0 : verses.front().chapter;
    for (const Verse& v : verses) {
        std::string label = "  ";
        if (v.book != book) label += v.book + " ";
        if (v.book != book || v.chapter != chapter) label += std::to_string(v.chapter) + ":";
        book = v.book;
        chapter = v.chapter;
        label += std::to_string(v.verse) + " ";
        std::string indent(columnsOf(label), ' ');
        std::string line = label;
        size_t used = indent.size();
        bool lineHasWord = false;
        size_t at = 0;
        while (at < v.text.size()) {
            size_t end = v.text.find(' ', at);
            if (end == std::string::npos) end = v.text.size();
            std::string word = v.text.substr(at, end - at);
            size_t wordColumns = columnsOf(word);
            if (lineHasWord && used + 1 + wordColumns > static_cast<size_t>(width)) {
                out += line + "\n";
                line = indent;
                used = indent.size();
                lineHasWord = false;
            }
            if (lineHasWord) {
                line += ' ';
                ++used;
            }
            line += word;
            used += wordColumns;
            lineHasWord = true;
            at = end + 1;
        }
        out += line + "\n";
    }
    return out;
}
