// Text appended to a buffer of fixed size, as snprintf writes it, keeping
// count of what was used: what does not fit is cut, and the text always
// ends with its terminating zero.
#pragma once

#include <stddef.h>

struct AppendedText {
    char* out;
    size_t capacity;
    size_t used = 0;

    __attribute__((format(printf, 2, 3))) void add(const char* format, ...);
};
