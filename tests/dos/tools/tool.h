// Helpers of the small DOS programs the DOSBox tests use: output to a DOS
// handle, files, and reading the words of the command tail.
#pragma once

#include <stdint.h>

#include "console/dos/command_tail.h"
#include "console/dos/interrupts.h"

namespace tool {

inline constexpr uint16_t standardOutput = 1;

inline dos::Registers dosCall(uint32_t eax, uint32_t ebx = 0, uint32_t ecx = 0, uint32_t edx = 0) {
    return dos::call<0x21>(eax, ebx, ecx, edx);
}

inline int length(const char* s) {
    int n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

inline bool sameWord(const char* a, const char* b) {  // letters in either case
    for (;; ++a, ++b) {
        char x = *a >= 'a' && *a <= 'z' ? static_cast<char>(*a - 32) : *a;
        char y = *b >= 'a' && *b <= 'z' ? static_cast<char>(*b - 32) : *b;
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

inline void write(uint16_t handle, const void* data, uint16_t count) {
    dosCall(0x4000, handle, count, dos::offsetOf(data));
}

inline void write(uint16_t handle, const char* text) {
    write(handle, text, static_cast<uint16_t>(length(text)));
}

inline void writeNumber(uint16_t handle, uint32_t n) {
    char digits[11];
    int at = sizeof digits;
    do {
        digits[--at] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    write(handle, digits + at, static_cast<uint16_t>(sizeof digits - at));
}

// A new file (or an emptied one) for writing; 0xFFFF when it cannot be made.
inline uint16_t createFile(const char* name) {
    dos::Registers r = dosCall(0x3C00, 0, 0, dos::offsetOf(name));
    return r.carry ? 0xFFFF : r.ax();
}

inline void closeFile(uint16_t handle) {
    dosCall(0x3E00, handle);
}

// A decimal number, or -1 when the word is not one.
inline int32_t number(const char* word) {
    if (*word == '\0') return -1;
    int32_t n = 0;
    for (; *word != '\0'; ++word) {
        if (*word < '0' || *word > '9' || n > 100000) return -1;
        n = n * 10 + (*word - '0');
    }
    return n;
}

}  // namespace tool
