// The video services on a terminal. The terminal's own cursor is moved only
// when a cell is written somewhere other than where it stands, and only
// within the rows of the cursor's line, so nothing depends on knowing the
// absolute row the run began on: lines change only at a line feed. On a
// terminal narrower than the screen a line takes more rows, folded at a
// blank. With no terminal to draw on (none, or standard output goes
// elsewhere), the cells become plain text (plain_output.h).
#include <stdio.h>
#include <string.h>

#include "console/platform.h"
#include "console/posix/cp437.h"
#include "console/posix/locale_text.h"
#include "console/posix/plain_output.h"
#include "console/posix/terminal.h"
#include "console/posix/video_colour.h"
#include "console/screen.h"

namespace {

using platform::screenColumns;

// Where a column of the cursor's line stands on the terminal: the line's
// row it is on (0 its first) and the column within that row.
struct Place {
    int row;
    int column;
};

struct ScreenState {
    bool known = false;
    uint8_t startMode = 3;  // what the terminal counts as at start
    uint8_t mode = 3;
    platform::CursorPosition cursor{0, 0};
    int terminalColumn = 0;  // where the terminal's cursor stands on its row; -1 unknown
    int terminalRow = 0;     // the row of the line it stands on
    int attribute = -1;      // colours last sent; -1 none yet
    bool utf8 = true;
    uint8_t row[screenColumns];  // the cursor's line as drawn, to redraw and to fold it
    int rowStarts[screenColumns] = {0};  // the first column of each of the line's rows
    int rowCount = 1;
    int sizeChanges = 0;  // the terminal's size changes already taken into account
};

ScreenState video;

// A new line: blank, on one row.
void forgetRow() {
    memset(video.row, ' ', sizeof video.row);
    video.rowCount = 1;
    video.terminalRow = 0;
}

bool rowIsBlank() {
    for (uint8_t c : video.row) {
        if (c != ' ') return false;
    }
    return true;
}

void learnStartMode() {
    if (video.known) return;
    video.known = true;
    video.utf8 = localeIsUtf8();
    forgetRow();
    // A narrow terminal is written in place too: its lines are folded.
    if (!terminal::hasTerminal()) video.startMode = 3;
    else if (!terminal::colourOutput()) video.startMode = 2;
    else video.startMode = 3;
    video.mode = video.startMode;
}

void writeGlyph(uint8_t c) {
    char bytes[3];
    terminal::write(bytes, static_cast<size_t>(cp437::shown(c, video.utf8, bytes)));
}

void writeColour(uint8_t attribute) {
    if (!terminal::colourOutput() || attribute == video.attribute) return;
    terminal::write(colourSequence(attribute, terminal::lightBackground()).text);
    video.attribute = attribute;
}

Place placeOf(int column) {
    int r = video.rowCount - 1;
    while (r > 0 && video.rowStarts[r] > column) --r;
    return Place{r, column - video.rowStarts[r]};
}

// Brings the terminal's cursor to the line's row `row`: up by an escape, or
// down by line feeds over rows already drawn. Without escapes there is no
// way up; false then.
bool moveTerminalRow(int row) {
    if (row == video.terminalRow) return true;
    if (row < video.terminalRow) {
        if (!terminal::escapes()) return false;
        char move[16];
        terminal::write(move, static_cast<size_t>(snprintf(move, sizeof move, "\x1b[%dA", video.terminalRow - row)));
    } else {
        for (int i = video.terminalRow; i < row; ++i) terminal::write("\n", 1);  // the column stays
    }
    video.terminalRow = row;
    return true;
}

// Brings the terminal's cursor to the place of the line's column: with
// escapes by carriage return and cursor forward; without them by
// backspaces, or by a carriage return and drawing the row again. False
// when the place is past the terminal's edge or cannot be reached.
bool moveTerminalCursor(int column) {
    if (column >= screenColumns) return false;
    Place to = placeOf(column);
    if (to.column >= terminal::columns() || !moveTerminalRow(to.row)) return false;
    if (video.terminalColumn == to.column) return true;
    if (terminal::escapes()) {
        char move[16];
        terminal::write("\r", 1);
        if (to.column > 0) {
            terminal::write(move, static_cast<size_t>(snprintf(move, sizeof move, "\x1b[%dC", to.column)));
        }
    } else if (video.terminalColumn > to.column && video.terminalColumn - to.column <= 4) {
        for (int i = to.column; i < video.terminalColumn; ++i) terminal::write("\b", 1);
    } else {
        int from = video.terminalColumn;
        if (from < 0 || from > to.column) {
            terminal::write("\r", 1);
            from = 0;
        }
        for (int i = from; i < to.column; ++i) writeGlyph(video.row[video.rowStarts[to.row] + i]);
    }
    video.terminalColumn = to.column;
    return true;
}

// After a resize the terminal may have moved its cursor in from beyond its
// new edge: the next cell is reached by an explicit move.
void followResize() {
    int changes = terminal::sizeChangeCount();
    if (changes == video.sizeChanges) return;
    video.sizeChanges = changes;
    video.terminalColumn = -1;
}

// On a dark background a row that holds painted text is painted to the
// terminal's edge in the text's colours: a theme whose background is not
// black would otherwise show a black box around every word. The normal
// attribute is the terminal's own colours, and a light background is never
// painted, so neither needs it.
bool paintsToEdge(int attribute) {
    return attribute >= 0 && attribute != normalAttribute && terminal::colourOutput() &&
           !terminal::lightBackground();
}

// Paints the terminal row from the line's column to its edge in the colours
// last sent (EL takes the current background). Past the edge, nothing is left.
void paintRowEnd(int column) {
    if (moveTerminalCursor(column)) terminal::write("\x1b[K", 3);
}

int lastDrawnColumn() {
    int last = screenColumns - 1;
    while (last >= 0 && video.row[last] == ' ') --last;
    return last;
}

void drawGlyph(uint8_t c, uint8_t attribute) {
    writeColour(attribute);
    writeGlyph(c);
    // Auto-wrap is off: at the last column the terminal's cursor stays put.
    video.terminalColumn = video.terminalColumn >= 0 && video.terminalColumn + 1 < terminal::columns()
                               ? video.terminalColumn + 1
                               : -1;
}

// A character that does not fit on the line's last row starts a new row,
// as `fold -s` folds: the word before it moves down with it, unless that
// word fills the whole row; then the line is split here.
void foldBefore(int column, uint8_t attribute) {
    int last = video.rowCount - 1;
    int start = column;
    while (start > video.rowStarts[last] && video.row[start - 1] != ' ') --start;
    if (start == video.rowStarts[last]) start = column;
    if (start < column && paintsToEdge(attribute)) {
        writeColour(attribute);
        paintRowEnd(start);
    } else if (start < column && moveTerminalCursor(start)) {
        writeColour(normalAttribute);  // the row's end left as the terminal's own
        for (int i = start; i < column; ++i) terminal::write(" ", 1);
    }
    moveTerminalRow(last);
    terminal::write("\r\n", 2);
    video.rowStarts[video.rowCount++] = start;
    video.terminalRow = last + 1;
    video.terminalColumn = 0;
    for (int i = start; i < column; ++i) drawGlyph(video.row[i], attribute);
}

void terminalCell(int column, uint8_t c, uint8_t attribute) {
    Place at = placeOf(column);
    if (at.column >= terminal::columns()) {
        // As with fold -s, the blank after a word takes room too, so a word
        // that ends at the edge moves down with it; further blanks show nothing.
        bool afterWord = column > 0 && video.row[column - 1] != ' ';
        if ((c == ' ' && !afterWord) || video.rowCount == screenColumns) return;
        foldBefore(column, attribute);
    } else if (!moveTerminalCursor(column)) {
        return;
    }
    drawGlyph(c, attribute);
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
    if (!terminal::escapes()) {  // no screen to clear: a fresh line
        if (!terminal::hasTerminal()) plainOutput::freshLine();
        else if (video.cursor.column > 0) terminal::write("\r\n");
    }
    video.cursor = {0, 0};
    video.terminalColumn = 0;
    video.attribute = -1;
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
    if (!terminal::hasTerminal()) return;
    followResize();
    moveTerminalCursor(column);
    // Back at the start of a line wiped blank (an answered prompt): the text
    // that follows folds as its own, over the rows the wiped one took.
    if (column == 0 && video.terminalRow == 0 && rowIsBlank()) video.rowCount = 1;
}

void writeCell(uint8_t, uint8_t character, uint8_t attribute) {
    learnStartMode();
    int column = video.cursor.column;
    if (column >= screenColumns) return;  // past the right edge: accepted, not drawn
    video.row[column] = character;
    if (terminal::hasTerminal()) {
        followResize();
        terminalCell(column, character, attribute);
    } else {
        plainOutput::cell(column, character, video.utf8);
    }
}

void teletype(uint8_t character) {
    learnStartMode();
    if (character == lineFeed) {
        if (terminal::hasTerminal()) {
            // A blank row between painted ones (between paragraphs) is painted too.
            if (paintsToEdge(video.attribute)) paintRowEnd(lastDrawnColumn() + 1);
            moveTerminalRow(video.rowCount - 1);  // below the line's last row
            terminal::write("\n", 1);
        } else {
            plainOutput::lineFeed();
        }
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
