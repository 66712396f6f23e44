// The PC numbers its colours blue-green-red; ANSI numbers them red-green-blue.
#include "console/posix/video_colour.h"

#include <stdio.h>

#include "console/screen.h"

namespace {

constexpr unsigned ansiForPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

ColourSequence colourSequence(uint8_t attribute) {
    ColourSequence sequence{};
    // The normal attribute, light grey on black on the PC, is the terminal's
    // own default colours, which suit a light background as well as a dark
    // one; the exit's blank row leaves no black bar behind.
    if (attribute == normalAttribute) {
        snprintf(sequence.text, sizeof sequence.text, "\x1b[0m");
        return sequence;
    }
    unsigned foreground = attribute & 0x07u;
    bool bright = (attribute & 0x08) != 0;
    unsigned background = (attribute >> 4) & 0x07u;
    bool blink = (attribute & 0x80) != 0;
    snprintf(sequence.text, sizeof sequence.text, "\x1b[0;%s%u;%um", blink ? "5;" : "",
             (bright ? 90u : 30u) + ansiForPc[foreground], 40u + ansiForPc[background]);
    return sequence;
}
