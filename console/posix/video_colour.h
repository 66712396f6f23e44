// PC text attributes as terminal colours.
#pragma once

#include <stdint.h>

struct ColourSequence {
    char text[32];
};

// The SGR sequence for a PC attribute: low four bits the foreground (eight
// colours, and their bright forms), bits 4..6 the background, bit 7 blink.
// The normal attribute 0x07 is the terminal's default colours (SGR 0).
// On a light background no attribute paints a background, and each
// foreground is a dark colour of the 256 that stands out against white.
ColourSequence colourSequence(uint8_t attribute, bool lightBackground = false);

// Whether the terminal's background is light: TAVIR_BACKGROUND "light" or
// "dark" when set so, else COLORFGBG ("fg;bg", the background last) naming
// colour 7 or 15. Either may be null; what cannot be told counts as dark.
bool backgroundIsLight(const char* choice, const char* colorFgBg);
