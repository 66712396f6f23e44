#include "cli/appended_text.h"

#include <stdarg.h>
#include <stdio.h>

void AppendedText::add(const char* format, ...) {
    if (used >= capacity) return;
    va_list values;
    va_start(values, format);
    int n = vsnprintf(out + used, capacity - used, format, values);
    va_end(values);
    if (n > 0) used += static_cast<size_t>(n) < capacity - used ? static_cast<size_t>(n) : capacity - used - 1;
}
