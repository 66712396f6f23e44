// The text screen as the tests compare it: the rows from the top down to
// the last one that holds anything but blanks, each cut after its last
// non-blank character and ended by a line feed. The attribute file has, for
// the same rows, every cell's attribute as two hexadecimal digits, and then
// a line "cursor ROW COLUMN".
#pragma once

#include <stdint.h>

#include "tests/dos/tools/tool.h"

namespace screen {

// One screen, as read from video memory or kept in a snapshot: cell i is
// cells[2 * i] (character) and cells[2 * i + 1] (attribute).
struct Picture {
    const uint8_t* cells;
    uint16_t columns;
    uint16_t rows;
    uint8_t cursorRow;
    uint8_t cursorColumn;
};

inline bool rowIsBlank(const Picture& p, uint16_t row) {
    for (uint16_t c = 0; c < p.columns; ++c) {
        if (p.cells[2 * (row * p.columns + c)] != ' ') return false;
    }
    return true;
}

inline int lastRowInUse(const Picture& p) {
    int last = p.rows - 1;
    while (last >= 0 && rowIsBlank(p, static_cast<uint16_t>(last))) --last;
    return last;
}

inline void writeText(uint16_t handle, const Picture& p) {
    char line[256];
    int last = lastRowInUse(p);
    for (int row = 0; row <= last; ++row) {
        int end = 0;
        for (uint16_t c = 0; c < p.columns && c < 255; ++c) {
            line[c] = static_cast<char>(p.cells[2 * (row * p.columns + c)]);
            if (line[c] != ' ') end = c + 1;
        }
        line[end] = '\n';
        tool::write(handle, line, static_cast<uint16_t>(end + 1));
    }
}

inline void writeAttributes(uint16_t handle, const Picture& p) {
    static constexpr char hex[] = "0123456789ABCDEF";
    char line[512];
    int last = lastRowInUse(p);
    for (int row = 0; row <= last; ++row) {
        int at = 0;
        for (uint16_t c = 0; c < p.columns && c < 255; ++c) {
            uint8_t a = p.cells[2 * (row * p.columns + c) + 1];
            line[at++] = hex[a >> 4];
            line[at++] = hex[a & 15];
        }
        line[at++] = '\n';
        tool::write(handle, line, static_cast<uint16_t>(at));
    }
    tool::write(handle, "cursor ");
    tool::writeNumber(handle, p.cursorRow);
    tool::write(handle, " ");
    tool::writeNumber(handle, p.cursorColumn);
    tool::write(handle, "\n");
}

// Where the BIOS keeps the screen: the mode, columns, page start and rows
// from its data area at 40h, and text at B800h (B000h in mode 7).
struct VideoLayout {
    uint8_t mode;
    uint16_t segment;
    uint16_t start;
    uint16_t columns;
    uint16_t rows;
    uint8_t cursorRow;
    uint8_t cursorColumn;
};

inline VideoLayout videoLayout() {
    VideoLayout v;
    v.mode = dos::peekByte(0x40, 0x49);
    v.columns = dos::peekWord(0x40, 0x4A);
    v.start = dos::peekWord(0x40, 0x4E);
    uint8_t lastRow = dos::peekByte(0x40, 0x84);
    v.rows = static_cast<uint16_t>(lastRow == 0 ? 25 : lastRow + 1);
    v.segment = v.mode == 7 ? 0xB000 : 0xB800;
    uint8_t page = dos::peekByte(0x40, 0x62);
    uint16_t cursor = dos::peekWord(0x40, static_cast<uint16_t>(0x50 + 2 * (page & 7)));
    v.cursorRow = static_cast<uint8_t>(cursor >> 8);
    v.cursorColumn = static_cast<uint8_t>(cursor);
    if (v.columns == 0 || v.columns > 132) v.columns = 80;
    if (v.rows > 50) v.rows = 25;
    return v;
}

}  // namespace screen
