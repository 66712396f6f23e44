// PC text attributes as terminal colours.
#pragma once

#include <stdint.h>

struct ColourSequence {
    char text[32];
};

// The SGR sequence for a PC attribute: low four bits the foreground (eight
// colours, and their bright forms), bits 4..6 the background, bit 7 blink.
// The normal attribute 0x07 is the terminal's default colours (SGR 0).
ColourSequence colourSequence(uint8_t attribute);
