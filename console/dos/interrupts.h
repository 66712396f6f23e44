// Calling BIOS and DOS services from the 16-bit code of the DOS build. All
// six general registers go in and come out as 32-bit values, since a
// service may change any of them; EBP is saved by hand. The carry and zero
// flags the service returns are read straight from the flags.
#pragma once

#include <stdint.h>

namespace dos {

struct Registers {
    uint32_t eax = 0;
    uint32_t ebx = 0;
    uint32_t ecx = 0;
    uint32_t edx = 0;
    uint32_t esi = 0;
    uint32_t edi = 0;
    bool carry = false;
    bool zero = false;

    uint8_t al() const { return static_cast<uint8_t>(eax); }
    uint8_t ah() const { return static_cast<uint8_t>(eax >> 8); }
    uint16_t ax() const { return static_cast<uint16_t>(eax); }
    uint8_t bh() const { return static_cast<uint8_t>(ebx >> 8); }
    uint8_t cl() const { return static_cast<uint8_t>(ecx); }
    uint8_t ch() const { return static_cast<uint8_t>(ecx >> 8); }
    uint16_t cx() const { return static_cast<uint16_t>(ecx); }
    uint8_t dl() const { return static_cast<uint8_t>(edx); }
    uint8_t dh() const { return static_cast<uint8_t>(edx >> 8); }
    uint16_t dx() const { return static_cast<uint16_t>(edx); }
};

template <uint8_t number>
inline void interrupt(Registers& r) {
    asm volatile(
        "pushl %%ebp\n\t"
        "int %[number]\n\t"
        "popl %%ebp"
        : "+a"(r.eax), "+b"(r.ebx), "+c"(r.ecx), "+d"(r.edx), "+S"(r.esi), "+D"(r.edi),
          "=@ccc"(r.carry), "=@ccz"(r.zero)
        : [number] "i"(number)
        : "memory");
}

// One service call given the registers it takes; the registers as the
// service left them.
template <uint8_t number>
inline Registers call(uint32_t eax, uint32_t ebx = 0, uint32_t ecx = 0, uint32_t edx = 0) {
    Registers r;
    r.eax = eax;
    r.ebx = ebx;
    r.ecx = ecx;
    r.edx = edx;
    interrupt<number>(r);
    return r;
}

// The offset of a near pointer: in this one-segment program DS is the
// segment of every object, and the offset is the pointer's low 16 bits.
inline uint32_t offsetOf(const void* p) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)) & 0xFFFF;
}

// A byte or word of another segment, such as the BIOS data area at 40h.
inline uint8_t peekByte(uint16_t segment, uint16_t offset) {
    uint8_t value;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%2), %0" : "=q"(value) : "r"(segment), "r"(uint32_t{offset}) : "memory");
    return value;
}

inline uint16_t peekWord(uint16_t segment, uint16_t offset) {
    uint16_t value;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%2), %0" : "=r"(value) : "r"(segment), "r"(uint32_t{offset}) : "memory");
    return value;
}

[[noreturn]] inline void terminate(uint8_t code) {
    Registers r;
    r.eax = 0x4C00u | code;
    interrupt<0x21>(r);
    __builtin_unreachable();
}

}  // namespace dos
