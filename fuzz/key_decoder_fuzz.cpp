// The POSIX key decoder over any byte stream, read as the backend reads it:
// one byte at a time, each key taken as soon as it is there. Twice: with the
// bytes coming at once (a paste, a key's sequence), and with each byte
// alone, a timeout after it (slow typing).
#include <stddef.h>
#include <stdint.h>

#include <initializer_list>

#include "console/posix/key_decoder.h"
#include "fuzz/require.h"

namespace {

// Key codes the decoder may give: a byte with no scan code (not one of those
// it names otherwise), the three named keys, or a scan code alone.
bool wellFormed(uint16_t key, bool lineFeedIsEnter) {
    uint8_t character = key & 0xFF;
    uint8_t scan = key >> 8;
    if (key == 0x011B || key == 0x0E08 || key == 0x1C0D) return true;
    if (scan == 0) {
        return character != 27 && character != 8 && character != 127 && character != 13 &&
               !(character == 10 && lineFeedIsEnter);
    }
    if (character != 0) return false;
    for (uint8_t known : {0x48, 0x50, 0x4D, 0x4B, 0x47, 0x4F, 0x3B, 0x3C, 0x3D, 0x3E}) {
        if (scan == known) return true;
    }
    return false;
}

// Takes every key there is; returns how many.
int takeAll(KeyDecoder& decoder, bool lineFeedIsEnter) {
    int taken = 0;
    while (decoder.hasKey()) {
        require(wellFormed(decoder.takeKey(), lineFeedIsEnter), "every key is a PC key code");
        ++taken;
    }
    return taken;
}

void decodeAtOnce(const uint8_t* data, size_t size, bool lineFeedIsEnter) {
    KeyDecoder decoder(lineFeedIsEnter);
    size_t keys = 0;
    for (size_t i = 0; i < size; ++i) {
        bool wasWaiting = decoder.waiting();
        decoder.feed(data[i]);
        int taken = takeAll(decoder, lineFeedIsEnter);
        // Two keys from one byte only when it broke the sequence before it.
        require(taken <= (wasWaiting ? 2 : 1), "a byte completes at most the key it ends and its own");
        if (!wasWaiting && data[i] >= 32 && data[i] <= 126) require(taken == 1, "a printable byte is a key at once");
        keys += static_cast<size_t>(taken);
    }
    decoder.timeOut();
    require(!decoder.waiting(), "a timeout settles every sequence");
    keys += static_cast<size_t>(takeAll(decoder, lineFeedIsEnter));
    require(keys <= size, "never more keys than bytes");
}

void decodeSlowly(const uint8_t* data, size_t size, bool lineFeedIsEnter) {
    KeyDecoder decoder(lineFeedIsEnter);
    for (size_t i = 0; i < size; ++i) {
        decoder.feed(data[i]);
        if (decoder.waiting()) decoder.timeOut();
        require(!decoder.waiting(), "a timeout settles every sequence");
        require(takeAll(decoder, lineFeedIsEnter) == 1, "a byte typed alone is one key");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (bool lineFeedIsEnter : {false, true}) {
        decodeAtOnce(data, size, lineFeedIsEnter);
        decodeSlowly(data, size, lineFeedIsEnter);
    }
    return 0;
}
