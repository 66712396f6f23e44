// The message file: opened and checked once at start-up, then read one
// record at a time, each word rendered as soon as its number is read.
#include "messages/message_file.h"

#include "console/exit.h"
#include "console/platform.h"
#include "console/screen.h"
#include "messages/renderer.h"

constinit int16_t bytesRead = 0;

namespace {

constexpr int16_t highestWordNumber = wordTableSize - 1;

constexpr char dataErrorText[] = "Message file data error\n";

// Every fault in the file's content ends the run the same way.
[[noreturn]] void messageFileDataError() {
    platform::markOutput(platform::Output::messageFileData);
    putString(dataErrorText);
    exitProgram(1);
}

}  // namespace

const char* tryOpenMessageFile(const char* name, bool named, platform::Output& kind) {
    // The current folder first; the backend's other places only for the default name.
    bool opened = platform::openFile(name) || (!named && platform::openFileInOtherPlaces(name));
    if (!opened) {
        kind = platform::Output::noMessageFile;
        return "Unable to open message file\n";
    }
    // A length that cannot be told comes back as -1 and fails here too.
    if (platform::fileLength() != messageFileLength) {
        kind = platform::Output::messageFileData;
        return dataErrorText;
    }
    return nullptr;
}

void openMessageFile(const char* name, bool named) {
    platform::Output kind;
    if (const char* problem = tryOpenMessageFile(name, named, kind)) {
        platform::markOutput(kind, kind == platform::Output::noMessageFile ? name : nullptr);
        putString(problem);
        exitProgram(1);
    }
}

void showMessage(int16_t number) {
    beginMessageText();
    const MessageIndexEntry& entry = activeMessageIndex[number];
    // Offsets past 32767 are positions too: the unsigned field widens as it is.
    platform::seekFile(static_cast<uint32_t>(entry.fileOffset));
    const int16_t byteLength = entry.byteLength;
    if (platform::readByte() != recordMarker) messageFileDataError();
    bytesRead = 0;
    // Compared only between word numbers: a number that runs past the end of
    // its record is completed from the bytes after it, and then the message ends.
    while (bytesRead < byteLength) {
        int16_t word = readWordNumber();
        if (word < 0 || word > highestWordNumber) messageFileDataError();
        renderWord(word);
    }
}

int16_t readWordNumber() {
    // Built in 16 bits: bits shifted out at the top are lost, so an
    // over-long number wraps rather than growing.
    uint16_t value = 0;
    for (;;) {
        int16_t b = platform::readByte();
        ++bytesRead;
        if (b >= continuationFlag) {
            value = static_cast<uint16_t>(value * 128 + (b - continuationFlag));
            continue;
        }
        // A final byte, or -1 at the end of the file, which ends the number
        // the same way: with nothing before it the result is -1.
        return static_cast<int16_t>(static_cast<uint16_t>(value * 128 + b));
    }
}
