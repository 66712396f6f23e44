// The video services on a terminal. The terminal's own cursor is moved only
// when a cell is written somewhere other than where it stands, and only
// within its row, so nothing depends on knowing the absolute row the run
// began on: rows change only at a line feed. With no terminal to draw on
// (none, or standard output goes elsewhere), the cells become plain lines
// of text on standard output.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include "console/platform.h"
#include "console/posix/cp437.h"
#include "console/posix/terminal.h"
#include "console/posix/video_colour.h"

namespace {

using platform::screenColumns;

struct ScreenState {
    bool known = false;
    uint8_t startMode = 3;  // what the terminal counts as at start
    uint8_t mode = 3;
    platform::CursorPosition cursor{0, 0};
    int terminalColumn = 0;  // where the terminal's cursor stands; -1 unknown
    int attribute = -1;      // colours last sent; -1 none yet
    bool utf8 = true;
    int plainColumn = 0;     // characters already written on the line, in plain output
    uint8_t row[screenColumns];  // the cursor's row as drawn, to redraw on a terminal without escapes
};

ScreenState video;

bool localeIsUtf8() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = getenv(name);
        if (value == nullptr || *value == '\0') continue;
        return strstr(value, "UTF-8") != nullptr || strstr(value, "utf8") != nullptr ||
               strstr(value, "utf-8") != nullptr || strstr(value, "UTF8") != nullptr;
    }
    return true;
}

void forgetRow() {
    memset(video.row, ' ', sizeof video.row);
}

void learnStartMode() {
    if (video.known) return;
    video.known = true;
    video.utf8 = localeIsUtf8();
    forgetRow();
    if (!terminal::hasTerminal()) video.startMode = 3;
    else if (terminal::columns() < screenColumns) video.startMode = 1;  // a 40-column mode: start-up sets mode 3
    else if (!terminal::colourOutput()) video.startMode = 2;
    else video.startMode = 3;
    video.mode = video.startMode;
}

int drawableColumns() {
    return terminal::columns() < screenColumns ? terminal::columns() : screenColumns;
}

void writeGlyph(uint8_t c) {
    char bytes[3];
    if (c >= 32 && c < 127) {
        bytes[0] = static_cast<char>(c);
        terminal::write(bytes, 1);
    } else if (video.utf8) {
        terminal::write(bytes, static_cast<size_t>(cp437::toUtf8(c, bytes)));
    } else {
        terminal::write("?", 1);
    }
}

// Plain output: a line of text per row. Blanks are written only when
// something follows them, and text over text already out starts a new line.
void plainCell(int column, uint8_t c) {
    if (column < video.plainColumn) {
        terminal::write("\n", 1);
        video.plainColumn = 0;
    }
    if (c == ' ') return;
    for (; video.plainColumn < column; ++video.plainColumn) terminal::write(" ", 1);
    writeGlyph(c);
    video.plainColumn = column + 1;
}

// Brings the terminal's cursor to the column the program's cursor names:
// with escapes by carriage return and cursor forward; without them by
// backspaces, or by a carriage return and drawing the row again.
void moveTerminalCursor(int column) {
    if (video.terminalColumn == column || column >= drawableColumns()) return;
    if (terminal::escapes()) {
        char move[16];
        terminal::write("\r", 1);
        if (column > 0) terminal::write(move, static_cast<size_t>(snprintf(move, sizeof move, "\x1b[%dC", column)));
    } else if (video.terminalColumn > column && video.terminalColumn - column <= 4) {
        for (int i = column; i < video.terminalColumn; ++i) terminal::write("\b", 1);
    } else {
        int from = video.terminalColumn;
        if (from < 0 || from > column) {
            terminal::write("\r", 1);
            from = 0;
        }
        for (int i = from; i < column; ++i) writeGlyph(video.row[i]);
    }
    video.terminalColumn = column;
}

void terminalCell(int column, uint8_t c, uint8_t attribute) {
    moveTerminalCursor(column);
    if (terminal::colourOutput() && attribute != video.attribute) {
        terminal::write(colourSequence(attribute).text);
        video.attribute = attribute;
    }
    writeGlyph(c);
    // Auto-wrap is off: at the last column the terminal's cursor stays put.
    video.terminalColumn = column + 1 < terminal::columns() ? column + 1 : -1;
}

}  // namespace

namespace platform {

VideoState getVideoMode() {
    learnStartMode();
    return VideoState{video.mode, 0};
}

void setVideoMode(uint8_t mode) {
    learnStartMode();
    video.mode = mode;
    if (mode == video.startMode) terminal::leaveAlternateScreen();
    else terminal::enterAlternateScreen();
    if (!terminal::escapes() && (video.plainColumn > 0 || video.cursor.column > 0)) {
        terminal::write(terminal::hasTerminal() ? "\r\n" : "\n");  // no screen to clear: a fresh line
    }
    video.cursor = {0, 0};
    video.terminalColumn = 0;
    video.attribute = -1;
    video.plainColumn = 0;
    forgetRow();
}

CursorPosition readCursor(uint8_t) {
    return video.cursor;
}

void setCursor(uint8_t, uint8_t row, uint8_t column) {
    if (row != video.cursor.row && terminal::escapes()) {
        char move[16];
        int rowsDown = row - video.cursor.row;
        int n = snprintf(move, sizeof move, "\x1b[%d%c", rowsDown > 0 ? rowsDown : -rowsDown, rowsDown > 0 ? 'B' : 'A');
        terminal::write(move, static_cast<size_t>(n));
    }
    video.cursor = {row, column};
    if (terminal::hasTerminal()) moveTerminalCursor(column);
}

void writeCell(uint8_t, uint8_t character, uint8_t attribute) {
    learnStartMode();
    int column = video.cursor.column;
    if (column >= drawableColumns()) return;  // past the right edge: accepted, not drawn
    video.row[column] = character;
    if (terminal::hasTerminal()) terminalCell(column, character, attribute);
    else plainCell(column, character);
}

void teletype(uint8_t character) {
    learnStartMode();
    if (character == lineFeed) {
        terminal::write("\n", 1);
        video.plainColumn = 0;
        forgetRow();
        int lastRow = terminal::rows() - 1;
        if (video.cursor.row < lastRow && video.cursor.row < 255) ++video.cursor.row;
    } else if (character == carriageReturn) {
        if (terminal::hasTerminal()) terminal::write("\r", 1);
        video.cursor.column = 0;
        video.terminalColumn = 0;
    } else if (character == bell) {
        if (terminal::hasTerminal()) terminal::write("\a", 1);
    }
}

}  // namespace platform
