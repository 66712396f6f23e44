// The message file: opened and checked once at start-up, then read one
// record at a time, each word rendered as soon as its number is read.
#include "messages/message_file.h"

#include "console/platform.h"
#include "messages/renderer.h"

constinit MessageState messageState;

namespace {

constexpr int16_t highestWordNumber = wordTableSize - 1;

constinit MessageFileSearch& search = messageState.search;

Fault fileFault(FaultKind kind) {
    Fault fault;
    fault.kind = kind;
    fault.file = &search;
    return fault;
}

Fault damagedRecord(int16_t number) {
    Fault fault = fileFault(FaultKind::damagedRecord);
    fault.record = number;
    return fault;
}

// Whether the open file holds this program's stamp, so that it was packed
// for the dictionary and the index built in: a few bytes read and compared.
bool madeForThisProgram() {
    platform::seekFile(stampRecordOffset + 1u);
    for (int i = 0; i < stampSize; ++i) {
        if (platform::readByte() != activeMessageStamp[i]) return false;
    }
    return true;
}

}  // namespace

Fault openMessageFile(const char* name, bool named) {
    // The current folder first; the backend's other places only for the
    // default name. A file made for another build is passed over there, and
    // refused when named.
    platform::FilesTried& tried = search.names;
    tried.file[0] = platform::FileTried{name, platform::openFile(name)};
    tried.count = 1;
    bool opened = tried.file[0].reason == 0;
    bool passedOver = false;
    uint8_t next = 0;
    for (;;) {
        if (!opened && !named) opened = platform::openFileInOtherPlaces(name, tried, next);
        if (!opened) break;
        // A length that cannot be told comes back as -1 and fails here too.
        search.length = platform::fileLength();
        if (search.length != messageFileLength) return fileFault(FaultKind::wrongFileLength);
        if (madeForThisProgram()) return {};
        tried.file[tried.count - 1].reason = madeForAnotherBuild;
        platform::closeAllFiles();
        passedOver = true;
        opened = false;
    }
    return fileFault(passedOver ? FaultKind::otherBuild : FaultKind::noMessageFile);
}

const MessageFileSearch& messageFileSearch() {
    return search;
}

Fault showMessage(int16_t number) {
    beginMessageText();
    const MessageIndexEntry& entry = activeMessageIndex[number];
    // Offsets past 32767 are positions too: the unsigned field widens as it is.
    platform::seekFile(static_cast<uint32_t>(entry.fileOffset));
    const int16_t byteLength = entry.byteLength;
    if (platform::readByte() != recordMarker) return damagedRecord(number);
    bytesRead = 0;
    // Compared only between word numbers: a number that runs past the end of
    // its record is completed from the bytes after it, and then the message ends.
    while (bytesRead < byteLength) {
        int16_t word = readWordNumber();
        if (word < 0 || word > highestWordNumber) return damagedRecord(number);
        renderWord(word);
    }
    return {};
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
