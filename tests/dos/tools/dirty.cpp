// DIRTY: fills the memory that the next programs will be loaded into with
// AAh, so that a program which takes its zeroed data for granted shows it.
// A .COM owns all memory from its segment up; DIRTY fills its own segment
// above its image and the 256 KB after it.
#include "tests/dos/tools/tool.h"

extern "C" char _image_end[];

namespace {

void fill(uint16_t segment, uint16_t from, uint32_t count) {
    asm volatile(
        "pushw %%es\n\t"
        "movw %w0, %%es\n\t"
        "rep stosb\n\t"
        "popw %%es"
        : "+r"(segment), "+D"(from), "+c"(count)
        : "a"(0xAA)
        : "memory");
}

}  // namespace

extern "C" int dos_main() {
    uint16_t own;
    asm("movw %%cs, %0" : "=r"(own));
    uint16_t start = static_cast<uint16_t>(dos::offsetOf(_image_end));
    // Up to just below the stack in our own segment, then whole segments.
    fill(own, start, 0xF000u - start);
    for (uint16_t k = 1; k <= 4; ++k) {
        fill(static_cast<uint16_t>(own + k * 0x1000), 0, 0xFFFF);
    }
    return 0;
}
