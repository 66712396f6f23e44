// Inputs read through one descriptor: opened without waiting for a writer,
// checked with fstat, read up to the limit.
#include "tavir-data/regular_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the rest of `fd`, or the first limit + 1 bytes: a file that grew
// past the limit since fstat is caught by its length.
bool readUpTo(int fd, size_t limit, std::string& bytes) {
    char buffer[65536];
    bytes.clear();
    while (bytes.size() <= limit) {
        size_t wanted = limit - bytes.size() + 1 < sizeof buffer ? limit - bytes.size() + 1 : sizeof buffer;
        ssize_t got = read(fd, buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t limit, std::string& bytes) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FileRead::cannotOpen;
    struct stat about {};
    FileRead result = FileRead::read;
    if (fstat(fd, &about) != 0 || S_ISDIR(about.st_mode)) {
        result = FileRead::cannotOpen;
    } else if (!S_ISREG(about.st_mode)) {
        result = FileRead::notRegular;
    } else if (static_cast<unsigned long long>(about.st_size) > limit) {
        result = FileRead::tooLong;
    } else if (!readUpTo(fd, limit, bytes)) {
        result = FileRead::cannotOpen;
    } else if (bytes.size() > limit) {
        result = FileRead::tooLong;
    }
    close(fd);
    if (result != FileRead::read) bytes.clear();
    return result;
}

const char* whyNotRead(FileRead result) {
    switch (result) {
    case FileRead::read:
        return "was read";
    case FileRead::cannotOpen:
        return "cannot be read";
    case FileRead::notRegular:
        return "is not a regular file";
    case FileRead::tooLong:
        return "is too long";
    }
    return "cannot be read";
}
