// STARTCHK [FILE]: checks, from inside a program, what the start-up code and
// the run-time helpers promise to the C++ code of the DOS build: .bss zeroed
// (run it after DIRTY), dynamic constructors run, the stack inside the
// program's memory, the upper half of ESP clear, the direction flag clear,
// and memcpy, memmove, memset and memcmp right, overlaps included. It writes
// one line per failed check, and its exit code is the number of failures.
// With FILE it also writes there the bytes of the memory DOS gave it, from
// its PSP on, as "block B".
#include <stddef.h>

#include "tests/dos/tools/tool.h"

extern "C" {
extern char _bss_end[];
void* memcpy(void*, const void*, size_t);
void* memmove(void*, const void*, size_t);
void* memset(void*, int, size_t);
int memcmp(const void*, const void*, size_t);
}

namespace {

uint8_t zeroed[4096];

// Called through volatile pointers, so that the compiler cannot work the
// results out itself or put its own code in their place.
void* (*volatile copy)(void*, const void*, size_t) = memcpy;
void* (*volatile move)(void*, const void*, size_t) = memmove;
void* (*volatile fill)(void*, int, size_t) = memset;
int (*volatile compare)(const void*, const void*, size_t) = memcmp;

volatile int seed = 21;

struct Dynamic {
    int value;
    Dynamic() : value(seed * 2) {}
};

Dynamic dynamic;

int failures = 0;

char tail[dos::commandTailCapacity + 1];
char* words[dos::commandWordsCapacity];

void check(bool ok, const char* what) {
    if (ok) return;
    ++failures;
    tool::write(tool::standardOutput, "STARTCHK: ");
    tool::write(tool::standardOutput, what);
    tool::write(tool::standardOutput, "\r\n");
}

bool equal(const uint8_t* a, const char* b, int n) {
    for (int i = 0; i < n; ++i) {
        if (a[i] != static_cast<uint8_t>(b[i])) return false;
    }
    return true;
}

}  // namespace

extern "C" int dos_main() {
    int count = dos::commandWords("STARTCHK", tail, words);
    bool allZero = true;
    for (uint8_t byte : zeroed) allZero = allZero && byte == 0;
    check(allZero, ".bss is not zeroed");
    // The bytes after .bss belong to no one and keep DIRTY's fill: without
    // it the check above would prove nothing.
    const volatile uint8_t* after = reinterpret_cast<const volatile uint8_t*>(_bss_end);
    bool dirty = true;
    for (int i = 0; i < 256; ++i) dirty = dirty && after[i] == 0xAA;
    check(dirty, "the memory after .bss does not hold DIRTY's AAh bytes");
    check(dynamic.value == 42, "a dynamic constructor did not run");

    uint32_t esp, flags;
    asm volatile("movl %%esp, %0\n\tpushfl\n\tpopl %1" : "=r"(esp), "=r"(flags));
    check(esp >> 16 == 0, "the upper half of ESP is not clear");
    // The PSP's word at 2 is the segment just past the program's memory.
    uint16_t psp;
    asm("movw %%cs, %0" : "=r"(psp));
    uint32_t block = uint32_t{static_cast<uint16_t>(dos::peekWord(psp, 2) - psp)} * 16;
    check(esp < block && esp > reinterpret_cast<uintptr_t>(_bss_end), "the stack lies outside the program's memory");
    check((flags & 0x400) == 0, "the direction flag is set");

    uint8_t buffer[16];
    copy(buffer, "abcdefghijklmnop", 16);
    check(equal(buffer, "abcdefghijklmnop", 16), "memcpy");
    move(buffer + 2, buffer, 10);  // destination above the source
    check(equal(buffer, "ababcdefghijmnop", 16), "memmove upwards");
    move(buffer, buffer + 3, 8);  // destination below the source
    check(equal(buffer, "bcdefghighijmnop", 16), "memmove downwards");
    fill(buffer + 4, 'z', 5);
    check(equal(buffer, "bcdezzzzzhijmnop", 16), "memset");
    check(compare("abc", "abd", 3) < 0 && compare("abd", "abc", 3) > 0 && compare("abc", "abc", 3) == 0 &&
              compare("a\xff", "a\x01", 2) > 0 && compare("x", "y", 0) == 0,
          "memcmp");
    uint32_t afterFlags;
    asm volatile("pushfl\n\tpopl %0" : "=r"(afterFlags));
    check((afterFlags & 0x400) == 0, "the direction flag is set after memmove");

    if (count > 1) {
        uint16_t handle = tool::createFile(words[1]);
        tool::write(handle, "block ");
        tool::writeNumber(handle, block);
        tool::write(handle, "\n");
        tool::closeFile(handle);
    }
    return failures;
}
