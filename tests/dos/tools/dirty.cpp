// DIRTY: fills the memory that the next programs will be loaded into with
// AAh, so that a program which takes its zeroed data for granted shows it.
// A .COM owns all memory from its segment up to the top that its PSP names
// (the word at 2); DIRTY fills its own segment above its image and the
// 256 KB after it, as far as that top.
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
    uint16_t paragraphs = static_cast<uint16_t>(dos::peekWord(own, 2) - own);  // owned from the PSP on
    // Up to just below the stack in our own segment, then whole segments.
    uint32_t end = paragraphs < 0x0F00 ? uint32_t{paragraphs} * 16 - 0x800 : 0xF000u;
    if (end > start) fill(own, start, end - start);
    for (uint16_t k = 1; k <= 4 && paragraphs > k * 0x1000u; ++k) {
        uint16_t left = static_cast<uint16_t>(paragraphs - k * 0x1000u);
        fill(static_cast<uint16_t>(own + k * 0x1000), 0, left >= 0x1000 ? 0xFFFF : uint32_t{left} * 16);
    }
    return 0;
}
