// Key decoding in one place. Scan codes are the PC's for the keys that have
// them; a key with no character has character code 0.
#include "console/posix/key_decoder.h"

#include "console/platform.h"

namespace {

constexpr uint16_t escapeKey = 0x011B;
using platform::backspaceKey;
using platform::enterKey;

// Final byte of a cursor or function key sequence: its PC scan code.
uint16_t sequenceKey(uint8_t final) {
    switch (final) {
    case 'A': return 0x4800;  // up
    case 'B': return 0x5000;  // down
    case 'C': return 0x4D00;  // right
    case 'D': return 0x4B00;  // left
    case 'H': return 0x4700;  // home
    case 'F': return 0x4F00;  // end
    case 'P': return 0x3B00;  // F1
    case 'Q': return 0x3C00;  // F2
    case 'R': return 0x3D00;  // F3
    case 'S': return 0x3E00;  // F4
    default: return 0x0000;   // insert, delete, page keys, F5 and up: no character
    }
}

}  // namespace

void KeyDecoder::push(uint16_t key) {
    if (count_ == 64) return;  // a full buffer drops keys, as the PC's does
    keys_[(first_ + count_) % 64] = key;
    ++count_;
}

uint16_t KeyDecoder::takeKey() {
    uint16_t key = keys_[first_];
    first_ = (first_ + 1) % 64;
    --count_;
    return key;
}

void KeyDecoder::ground(uint8_t byte) {
    if (byte == 27) {
        state_ = State::escape;
    } else if (byte == 127 || byte == 8) {
        push(backspaceKey);
    } else if (byte == 13 || (byte == 10 && lineFeedIsEnter_)) {
        push(enterKey);
    } else if (!startCharacter(byte)) {
        push(byte);
    }
}

// A multi-byte character is one key with no character the editor takes.
bool KeyDecoder::startCharacter(uint8_t byte) {
    if (byte < 0xC0 || byte > 0xF7) return false;
    utf8Left_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    state_ = State::utf8;
    return true;
}

void KeyDecoder::feed(uint8_t byte) {
    switch (state_) {
    case State::ground:
        ground(byte);
        break;
    case State::escape:
        // Escape and the next key's byte at once is how a terminal sends Alt
        // with that key: one key with no character, so that a key ends with
        // its own bytes and never takes the first byte of the next.
        if (byte == '[' || byte == 'O') {
            state_ = State::sequence;
        } else if (byte == 27) {
            push(escapeKey);  // the second Escape starts again
        } else if (!startCharacter(byte)) {
            push(0);
            state_ = State::ground;
        }
        break;
    case State::sequence:
        if (byte >= 0x20 && byte <= 0x3F) break;  // parameters
        state_ = State::ground;
        if (byte >= 0x40 && byte <= 0x7E) {
            push(sequenceKey(byte));
        } else {
            push(0);
            ground(byte);
        }
        break;
    case State::utf8:
        if ((byte & 0xC0) == 0x80) {
            if (--utf8Left_ == 0) {
                push(0);
                state_ = State::ground;
            }
        } else {
            push(0);
            state_ = State::ground;
            ground(byte);
        }
        break;
    }
}

void KeyDecoder::timeOut() {
    if (state_ == State::escape) push(escapeKey);
    else if (state_ != State::ground) push(0);
    state_ = State::ground;
}
