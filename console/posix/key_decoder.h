// Turns the bytes a terminal sends into PC key codes: one key for each
// escape sequence of a cursor or function key, Backspace as 8, Enter as 13.
// A key is there as soon as its last byte is fed; only a broken sequence
// (ended by a byte that cannot continue it) gives a key for that byte too.
#pragma once

#include <stdint.h>

class KeyDecoder {
public:
    explicit KeyDecoder(bool lineFeedIsEnter = false) : lineFeedIsEnter_(lineFeedIsEnter) {}

    void feed(uint8_t byte);
    // An Escape, or the start of a sequence, waits for more bytes. When none
    // come soon, timeOut() settles it: a lone Escape, or one unknown key.
    bool waiting() const { return state_ != State::ground; }
    void timeOut();

    bool hasKey() const { return count_ > 0; }
    uint16_t takeKey();  // only when hasKey()

private:
    enum class State { ground, escape, sequence, utf8 };
    void push(uint16_t key);
    void ground(uint8_t byte);
    bool startCharacter(uint8_t byte);

    bool lineFeedIsEnter_;
    State state_ = State::ground;
    int utf8Left_ = 0;
    uint16_t keys_[64] = {};
    int first_ = 0;
    int count_ = 0;
};
