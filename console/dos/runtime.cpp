// The functions g++ calls on its own for copies, clears and compares. They
// are written with string instructions, so that the compiler cannot turn
// them back into calls to themselves. ES = DS throughout the program.
#include <stddef.h>
#include <stdint.h>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
    void* d = destination;
    asm volatile("rep movsb" : "+D"(d), "+S"(source), "+c"(count) : : "memory");
    return destination;
}

void* memmove(void* destination, const void* source, size_t count) {
    uint8_t* d = static_cast<uint8_t*>(destination);
    const uint8_t* s = static_cast<const uint8_t*>(source);
    if (d <= s || d >= s + count) {
        asm volatile("rep movsb" : "+D"(d), "+S"(s), "+c"(count) : : "memory");
    } else {
        // Overlapping with the destination above: copy backwards, then
        // clear the direction flag again as the compiler expects.
        d += count - 1;
        s += count - 1;
        asm volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(count) : : "memory");
    }
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    void* d = destination;
    asm volatile("rep stosb" : "+D"(d), "+c"(count) : "a"(value) : "memory");
    return destination;
}

int memcmp(const void* a, const void* b, size_t count) {
    const uint8_t* x = static_cast<const uint8_t*>(a);
    const uint8_t* y = static_cast<const uint8_t*>(b);
    if (count == 0) return 0;
    asm volatile("repe cmpsb" : "+D"(y), "+S"(x), "+c"(count) : : "memory", "cc");
    // Both pointers stand one past the last pair compared.
    return int{x[-1]} - int{y[-1]};
}

}
