// Writing a whole buffer to a descriptor, as write() may take it in parts.
// Only write() is called, so a signal handler may use it too.
#pragma once

#include <errno.h>
#include <stddef.h>
#include <unistd.h>

// False when the descriptor takes no more: the rest is not written.
inline bool writeAll(int fd, const char* bytes, size_t n) {
    while (n > 0) {
        ssize_t done = ::write(fd, bytes, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}
