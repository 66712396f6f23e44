// Checking the characters of a source line: UTF-8 decoding and the names and
// replacements of the characters that editors put in for the ASCII ones.
#include "tavir-data/source_characters.h"

#include <cstdio>

namespace {

// The ASCII to type for a character an editor or a word processor often
// puts in its place.
struct Replacement {
    char32_t character;
    const char* use;
};
constexpr Replacement replacements[] = {
    {U'\u2018', "'"},  {U'\u2019', "'"},   {U'\u201C', "\""}, {U'\u201D', "\""},
    {U'\u2013', "-"},  {U'\u2014', "-"},   {U'\u2026', "..."}, {U'\u00A0', "a space"},
    {U'\t', "a space"},
};

// The length of the UTF-8 character at line[at] and its code point, or 0
// when the bytes there are not one (a stray continuation byte, a truncated
// or overlong form, a surrogate, a value past U+10FFFF).
size_t decodeUtf8(const std::string& line, size_t at, char32_t& character) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(line[i]); };
    unsigned char lead = byte(at);
    size_t length;
    char32_t low, high;  // the range the code point must lie in for this length
    if (lead < 0x80) {
        character = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, character = lead & 0x1F, low = 0x80, high = 0x7FF;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, character = lead & 0x0F, low = 0x800, high = 0xFFFF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, character = lead & 0x07, low = 0x10000, high = 0x10FFFF;
    } else {
        return 0;
    }
    if (at + length > line.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        character = character << 6 | (byte(at + i) & 0x3F);
    }
    if (character < low || character > high || (character >= 0xD800 && character <= 0xDFFF)) return 0;
    return length;
}

bool allowed(char32_t c) { return c >= 32 && c <= 125; }

// How a character is named in a message: itself when it can be printed,
// otherwise what it is.
std::string nameOf(char32_t c, const std::string& bytes) {
    if (c == U'\t') return "a tab";
    if (c == U'\r') return "a carriage return";
    if (c == U'\u00A0') return "a non-breaking space";
    if (c < 32 || (c >= 0x7F && c < 0xA0)) return "a control character";
    return bytes;
}

}  // namespace

void checkSourceCharacters(const std::string& line, const std::string& fileName, size_t lineNumber,
                           std::vector<std::string>& errors) {
    size_t column = 1;
    for (size_t at = 0; at < line.size(); ++column) {
        std::string where = fileName + ":" + std::to_string(lineNumber) + ":" + std::to_string(column) + ": ";
        char32_t c = 0;
        size_t length = decodeUtf8(line, at, c);
        char text[64];
        if (length == 0) {
            unsigned byte = static_cast<unsigned char>(line[at]);
            std::snprintf(text, sizeof text, "byte %u (0x%02X) is not UTF-8; save the text as UTF-8", byte, byte);
            errors.push_back(where + text);
            ++at;
            continue;
        }
        if (!allowed(c)) {
            std::snprintf(text, sizeof text, " (U+%04X) is not allowed", static_cast<unsigned>(c));
            std::string reason = nameOf(c, line.substr(at, length)) + text;
            const char* use = nullptr;
            for (const Replacement& r : replacements) {
                if (r.character == c) use = r.use;
            }
            reason += use != nullptr ? std::string("; use ") + use : "; only printable ASCII other than ~ is";
            errors.push_back(where + reason);
        }
        at += length;
    }
}
