// The platform functions of the DOS build: each is one BIOS or DOS service
// call (the message file reads through a small buffer).
#include "console/dos/interrupts.h"
#include "console/dos/program_folder.h"
#include "console/platform.h"

namespace {

using dos::Registers;

// The three kinds of service the program calls.
Registers video(uint32_t eax, uint32_t ebx = 0, uint32_t ecx = 0, uint32_t edx = 0) {
    return dos::call<0x10>(eax, ebx, ecx, edx);
}

Registers keyboard(uint32_t eax) {
    return dos::call<0x16>(eax);
}

// The keyboard functions for the keyboard there is: the enhanced ones, 10h
// above the first, where bit 4 of 40:96h says the BIOS found an enhanced
// keyboard.
uint32_t enhancedFunctions() {
    return (dos::peekByte(0x40, 0x96) & 0x10) != 0 ? 0x1000 : 0;
}

Registers dosCall(uint32_t eax, uint32_t ebx = 0, uint32_t ecx = 0, uint32_t edx = 0) {
    return dos::call<0x21>(eax, ebx, ecx, edx);
}

// The message file: one DOS handle and a small read buffer. The buffer
// stands apart so that it lies in the zeroed data, which the .COM file
// does not carry, while the handle starts as none.
constexpr uint16_t noHandle = 0xFFFF;
constexpr uint16_t bufferSize = 128;

struct MessageFile {
    uint16_t handle;
    uint16_t filled;
    uint16_t next;
};

constinit MessageFile file{noHandle, 0, 0};
constinit uint8_t fileBuffer[bufferSize] = {};

// The segment of the program's environment block, for environmentByte.
constinit uint16_t environmentSegment = 0;

uint8_t environmentByte(uint16_t offset) {
    return dos::peekByte(environmentSegment, offset);
}

// Days from 1 January 1970 to the given date of the proleptic Gregorian calendar.
int32_t daysSince1970(int32_t year, int32_t month, int32_t day) {
    year -= month <= 2 ? 1 : 0;
    int32_t era = (year >= 0 ? year : year - 399) / 400;
    int32_t yearOfEra = year - era * 400;
    int32_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

namespace platform {

// ---- Video (INT 10h) ----------------------------------------------------------

VideoState getVideoMode() {
    Registers r = video(0x0F00);
    return VideoState{r.al(), r.bh()};
}

void setVideoMode(uint8_t mode) {
    video(0x0000u | mode);
}

CursorPosition readCursor(uint8_t page) {
    Registers r = video(0x0300, uint32_t{page} << 8);
    return CursorPosition{r.dh(), r.dl()};
}

void setCursor(uint8_t page, uint8_t row, uint8_t column) {
    video(0x0200, uint32_t{page} << 8, 0, uint32_t{row} << 8 | column);
}

void writeCell(uint8_t page, uint8_t character, uint8_t attribute) {
    video(0x0900u | character, uint32_t{page} << 8 | attribute, 1);
}

void teletype(uint8_t character) {
    // Teletype output goes to the active page; BH names it for the BIOSes
    // that read it.
    uint8_t active = getVideoMode().page;
    video(0x0E00u | character, uint32_t{active} << 8);
}

// ---- Keyboard (INT 16h) ---------------------------------------------------------

uint16_t takeKey() {
    return keyboard(0x0000 + enhancedFunctions()).ax();
}

bool keyBuffered() {
    return !keyboard(0x0100 + enhancedFunctions()).zero;
}

bool keysAreTyped() {
    return true;  // the BIOS keyboard, whatever standard input is
}

// ---- Break checking (INT 21h 33h) -----------------------------------------------

uint8_t getBreakChecking() {
    return dosCall(0x3300).dl() != 0 ? 1 : 0;
}

void setBreakChecking(uint8_t on) {
    dosCall(0x3301, 0, 0, on != 0 ? 1 : 0);
}

// ---- Clock and calendar -----------------------------------------------------------

TimeOfDay getTimeOfDay() {
    Registers r = dosCall(0x2C00);
    return TimeOfDay{r.ch(), r.cl(), r.dh(), r.dl()};
}

void idleHundredths(uint8_t) {
    // The pause polls the clock; nothing to give back to under plain DOS.
}

// The time of day is the only clock DOS keeps.
void startSteadyWait(uint16_t) {}

bool steadyWaitOver() {
    return false;
}

Date getDate() {
    Registers r = dosCall(0x2A00);
    return Date{static_cast<int16_t>(r.cx()), r.dh(), r.dl()};
}

uint32_t calendarSeconds() {
    // The local date and time as seconds since 1970. The date is read again
    // after the time, so that a run at midnight cannot pair the old date
    // with the new day's time.
    Date day = getDate();
    TimeOfDay time = getTimeOfDay();
    Date after = getDate();
    if (after.day != day.day) {
        day = after;
        time = getTimeOfDay();
    }
    int32_t days = daysSince1970(day.year, day.month, day.day);
    return static_cast<uint32_t>(days) * 86400u + time.hours * 3600u + time.minutes * 60u + time.seconds;
}

// ---- The message file (DOS handles) -------------------------------------------------

int16_t openFile(const char* name) {
    Registers r = dosCall(0x3D00, 0, 0, dos::offsetOf(name));
    if (r.carry) return static_cast<int16_t>(r.ax());  // DOS's error code
    file.handle = r.ax();
    file.filled = file.next = 0;
    return 0;
}

// The folder of TAVIR.COM, so that a copy of both files in one folder on the
// PATH works from any folder. The environment's segment is at 2Ch of the PSP.
bool openFileInOtherPlaces(const char* name, FilesTried& tried, uint8_t& next) {
    if (next != 0) return false;  // the one place after the current folder
    next = 1;
    if (dosCall(0x3000).al() < 3) return false;  // DOS 2 gives no program path
    environmentSegment = *reinterpret_cast<const volatile uint16_t*>(uintptr_t{0x2C});
    if (environmentSegment == 0) return false;
    static char path[dos::programPathCapacity];
    if (!dos::programFolderPath(environmentByte, name, path, sizeof path)) return false;
    int16_t reason = openFile(path);
    tried.file[tried.count++] = FileTried{path, reason};
    return reason == 0;
}

int32_t fileLength() {
    if (file.handle == noHandle) return -1;
    Registers r = dosCall(0x4202, file.handle, 0, 0);  // to the end: DX:AX is the length
    if (r.carry) return -1;
    uint32_t length = uint32_t{r.dx()} << 16 | r.ax();
    seekFile(0);
    return length > 0x7FFFFFFFu ? -1 : static_cast<int32_t>(length);
}

void seekFile(uint32_t position) {
    if (file.handle == noHandle) return;
    dosCall(0x4200, file.handle, position >> 16, position & 0xFFFF);
    file.filled = file.next = 0;
}

int16_t readByte() {
    if (file.handle == noHandle) return -1;
    if (file.next == file.filled) {
        Registers r = dosCall(0x3F00, file.handle, bufferSize, dos::offsetOf(fileBuffer));
        file.next = 0;
        file.filled = r.carry ? 0 : r.ax();
        if (file.filled == 0) return -1;
    }
    return fileBuffer[file.next++];
}

void closeAllFiles() {
    if (file.handle == noHandle) return;
    dosCall(0x3E00, file.handle);
    file.handle = noHandle;
}

// ---- Process ------------------------------------------------------------------------------

void endProcess(uint8_t code) {
    dos::terminate(code);
}

}  // namespace platform
