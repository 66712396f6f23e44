// Start-up switches break checking off; giveBackMachine undoes that and the
// mode change and closes the message file, and exitProgram ends the process.
#include "console/exit.h"

#include "console/keyboard.h"
#include "console/platform.h"
#include "console/screen.h"

void saveBreakState() {
    consoleState.savedBreak = platform::getBreakChecking();
    if (consoleState.savedBreak == 1) platform::setBreakChecking(0);
}

namespace {

void giveBackMachine() {
    consoleState.attribute = normalAttribute;
    // The blanks start wherever the cursor stands and end at the row's last
    // column, where putChar has not yet gone on to the next row; so
    // cursorToLineStart comes back to the row they began on.
    platform::CursorPosition at = platform::readCursor(consoleState.page);
    for (int column = at.column; column < platform::screenColumns; ++column) putChar(' ');
    cursorToLineStart();
    if (consoleState.modeChanged == 1) {
        putString("Type any key to resume");
        readKey();
        platform::setVideoMode(consoleState.savedMode);
    }
    if (consoleState.savedBreak == 1) platform::setBreakChecking(1);
    platform::closeAllFiles();
}

}  // namespace

void exitProgram(uint8_t code) {
    giveBackMachine();
    platform::endProcess(code);
}
