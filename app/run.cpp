// The entry point and the run sequence of the three display modes.
#include "app/run.h"

#include "app/app_state.h"
#include "app/settings.h"
#include "app/today.h"
#include "calendar/classify.h"
#include "calendar/message_choice.h"
#include "calendar/random.h"
#include "console/exit.h"
#include "console/keyboard.h"
#include "console/pause.h"
#include "console/platform.h"
#include "console/screen.h"
#include "data/day_kind_table.h"
#include "messages/message_file.h"
#include "messages/renderer.h"

constinit AppState appState;

namespace {

constinit Fault& runEnd = appState.fault;

// The prompts, and the characters eraseLine blanks once a key has come.
constexpr char helpPrompt[] = "Press any key to proceed";
constexpr char keypressPrompt[] = "Type any key to display message";
constexpr uint8_t helpPromptLength = sizeof helpPrompt - 1;
constexpr uint8_t keypressPromptLength = sizeof keypressPrompt - 1;

Fault showHelpPages() {
    for (int16_t page = 0; page <= helpPageCount - 2; ++page) {
        if (Fault fault = showMessage(page)) return fault;
        platform::markOutput(platform::Output::prompt);
        putChar(lineFeed);
        putString(helpPrompt);
        readKey();
        eraseLine(helpPromptLength);
        platform::markOutput(platform::Output::text);
    }
    return showMessage(helpPageCount - 1);
}

Fault showDatedMessage() {
    printDayTitle();
    // With /S the date alone chooses; the start-up seed is then not drawn from.
    return showMessage(settings.messageByDate == 1 ? chooseDateMessage() : chooseDayMessage());
}

// The low 16 bits of the calendar seconds.
uint16_t clockSeed() {
    return static_cast<uint16_t>(platform::calendarSeconds() & 0xFFFF);
}

Fault showKeypressMessage() {
    platform::markOutput(platform::Output::prompt);
    putString(keypressPrompt);
    keyPollCount = 0;
    while (!keyWaiting()) ++keyPollCount;
    readKey();
    eraseLine(keypressPromptLength);
    platform::markOutput(platform::Output::text);
    // The time the user took is the seed; the start-up seed plays no part here.
    // Keys from a file or a pipe are there at once, so the count would always
    // be the same: the clock seeds the choice instead.
    seedRandom(platform::keysAreTyped() ? keyPollCount : clockSeed());
    return showMessage(chooseAnyMessage());
}

bool hasCapital(const char* name, int16_t length) {
    for (int16_t i = 0; i < length; ++i) {
        if (name[i] >= 'A' && name[i] <= 'Z') return true;
    }
    return false;
}

void greet() {
    if (!hasCapital(settings.userName, settings.nameLength)) {
        settings.userName[0] = static_cast<char>(toUpper(static_cast<uint8_t>(settings.userName[0])));
    }
    putString("\nPeace be with you, ");
    putString(settings.userName);
    putChar('.');
}

void closeMessage() {
    if (settings.nameLength != 0) greet();
    if (settings.waitForKey == 1) {
        readKey();
    } else {
        pauseAfterMessage(settings.baseSeconds, settings.secondsPerLine, lineCount);
    }
}

void sayOutsideTheCalendar(const char* calendar) {
    putString(calendar);
    putString("Try using the /D option.\n");
}

// The first steps of start-up: the screen and the break state taken over,
// and the first line break. What every run shows, an error included,
// comes after them.
void takeOverMachine() {
    adoptTextMode();
    saveBreakState();
    platform::markOutput(platform::Output::prompt);  // a line of the screen's, not of the text
    putChar(lineFeed);
}

// Start-up: the switches, the message file and, for a dated message, today.
Fault startUp(int argc, char** argv) {
    takeOverMachine();
    platform::markOutput(platform::Output::text);
    seedRandom(clockSeed());
    if (Fault fault = parseSwitches(argc, argv)) return fault;
    if (Fault fault = openMessageFile(settings.messageFileName, settings.messageFileNamed == 1)) return fault;
    if (settings.messageMode == 1 && settings.dateMode == 1) return classifyToday();
    return {};
}

Fault showOneMode() {
    if (settings.messageMode == 0) return showHelpPages();
    if (Fault fault = settings.dateMode == 1 ? showDatedMessage() : showKeypressMessage()) return fault;
    closeMessage();
    return {};
}

// The run up to the machine given back: its exit code.
uint8_t runSequence(int argc, char** argv) {
    runEnd = startUp(argc, argv);
    if (!runEnd) runEnd = showOneMode();
    if (runEnd) {
        sayFault(runEnd);
        return 1;
    }
    if (settings.nameLength != 0) putChar(lineFeed);
    return 0;
}

}  // namespace

// By ranges of the kinds, which costs TAVIR.COM fewer bytes than a switch.
static_assert(FaultKind::invalidParameter < FaultKind::invalidValue && FaultKind::invalidValue < FaultKind::noMessageFile &&
              FaultKind::noMessageFile < FaultKind::wrongFileLength &&
              FaultKind::wrongFileLength < FaultKind::otherBuild && FaultKind::otherBuild < FaultKind::damagedRecord &&
              FaultKind::damagedRecord < FaultKind::tableYears);
void sayFault(const Fault& fault) {
    platform::markOutput(platform::Output::error);
    FaultKind kind = fault.kind;
    if (kind <= FaultKind::invalidValue) putString("Invalid Parameter\n");
    else if (kind == FaultKind::noMessageFile) putString("Unable to open message file\n");
    else if (kind <= FaultKind::damagedRecord) putString("Message file data error\n");
    else if (kind == FaultKind::listingYears) putString(anyYearCalendarMessage);
    else sayOutsideTheCalendar(kind == FaultKind::tableYears ? "The TAVIR 1.0 calendar only works from 1993 to 2013.\n"
                                                               : anyYearCalendarMessage);
}

void tavirMain(int argc, char** argv) {
    exitProgram(runSequence(argc, argv));
}

void endRunWithFault(const Fault& fault) {
    runEnd = fault;
    takeOverMachine();
    sayFault(fault);
    exitProgram(1);
}

const Fault& runFault() {
    return runEnd;
}

void resetProgramState() {
    consoleState = ConsoleState{};
    calendarState = CalendarState{};
    messageState = MessageState{};
    appState = AppState{};
}
