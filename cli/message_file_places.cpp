// The message file's further places (see message_file_places.h), and the
// platform function that searches them for this process.
#include "cli/message_file_places.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/platform.h"

#ifndef TAVIR_DATA_FROM_BIN
#define TAVIR_DATA_FROM_BIN "../share/tavir"  // the installed data folder, seen from the program's folder
#endif
#ifndef TAVIR_INSTALLED_DATA
#define TAVIR_INSTALLED_DATA "/usr/local/share/tavir"  // the installed data folder, as installed
#endif

namespace places {

namespace {

bool isSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// Whether snprintf's result, n, fitted in capacity bytes.
bool fitted(int n, size_t capacity) {
    return n >= 0 && static_cast<size_t>(n) < capacity;
}

// A place holds the file only as a regular file: a folder, a fifo or a
// device there is passed over, so the search goes on. (The open that
// follows cannot hang on what took its place since.) 0 for a regular file,
// or why the place holds none.
int16_t regularFileReason(const char* path) {
    struct stat about {};
    if (stat(path, &about) != 0) return static_cast<int16_t>(errno);
    if (S_ISDIR(about.st_mode)) return EISDIR;
    return S_ISREG(about.st_mode) ? 0 : notRegularFile;
}

const char* argumentZero = nullptr;

}  // namespace

bool besideProgram(const char* programPath, const char* below, const char* name, char* path, size_t capacity) {
    if (!isSet(programPath)) return false;
    const char* slash = strrchr(programPath, '/');
    if (slash == nullptr) return false;
    int folderLength = static_cast<int>(slash - programPath) + 1;  // with its slash
    return fitted(snprintf(path, capacity, "%.*s%s%s", folderLength, programPath, below, name), capacity);
}

bool isExecutableFile(const char* path) {
    return regularFileReason(path) == 0 && access(path, X_OK) == 0;
}

bool placePath(const PlaceInputs& in, int place, const char* name, char* path, size_t capacity) {
    switch (place) {
    case 0:  // a user's own message set; the base directory rules ignore a relative value
        if (isSet(in.configHome) && in.configHome[0] == '/') {
            return fitted(snprintf(path, capacity, "%s/tavir/%s", in.configHome, name), capacity);
        }
        if (!isSet(in.home)) return false;
        return fitted(snprintf(path, capacity, "%s/.config/tavir/%s", in.home, name), capacity);
    case 1:
        return besideProgram(in.programPath, "", name, path, capacity);
    case 2:
        return besideProgram(in.programPath, TAVIR_DATA_FROM_BIN "/", name, path, capacity);
    case 3:  // for a program whose own path is unknown, or that was moved from its install
        if (!isSet(in.installedData)) return false;
        return fitted(snprintf(path, capacity, "%s/%s", in.installedData, name), capacity);
    default:
        return false;
    }
}

int openFromPlaces(const PlaceInputs& in, const char* name, platform::FilesTried& tried, int from) {
    static char paths[placeCount][pathCapacity];  // the names tried, kept for the fault
    for (int place = from; place < placeCount && tried.count < platform::filesTriedCapacity; ++place) {
        char* path = paths[place];
        if (!placePath(in, place, name, path, pathCapacity)) continue;
        int16_t reason = regularFileReason(path);
        if (reason == 0) reason = platform::openFile(path);
        tried.file[tried.count++] = platform::FileTried{path, reason};
        if (reason == 0) return place;
    }
    return -1;
}

namespace {

// Copies `path` into the buffer with its links resolved, or as it is where
// that cannot be done; null when it does not fit.
const char* keptResolved(const char* path, char* buffer, size_t capacity) {
    char real[PATH_MAX];
    const char* kept = realpath(path, real) != nullptr ? real : path;
    return fitted(snprintf(buffer, capacity, "%s", kept), capacity) ? buffer : nullptr;
}

// The first folder of `searchPath` (a colon-separated list, as PATH is; an
// empty entry is the current folder) that holds `name` as an executable
// regular file: the path of that file, in `found`.
bool searchFolders(const char* searchPath, const char* name, char* found, size_t capacity) {
    if (searchPath == nullptr) return false;
    for (const char* entry = searchPath;;) {
        const char* end = strchr(entry, ':');
        int length = static_cast<int>(end != nullptr ? end - entry : strlen(entry));
        bool fits = length == 0 ? fitted(snprintf(found, capacity, "./%s", name), capacity)
                                : fitted(snprintf(found, capacity, "%.*s/%s", length, entry, name), capacity);
        if (fits && isExecutableFile(found)) return true;
        if (end == nullptr) return false;
        entry = end + 1;
    }
}

}  // namespace

const char* programPathOf(const char* link, const char* argv0, const char* searchPath, char* buffer,
                          size_t capacity) {
    ssize_t n = readlink(link, buffer, capacity - 1);
    if (n > 0) {
        buffer[n] = '\0';
        return buffer;
    }
    // Without /proc, as in a chroot or a small container: the path it was
    // started by, or for a bare name the file PATH gives, the shell's way,
    // with its links resolved: a link to the program is not where it lives.
    if (argv0 == nullptr || argv0[0] == '\0') return nullptr;
    if (strchr(argv0, '/') != nullptr) return keptResolved(argv0, buffer, capacity);
    char found[pathCapacity];
    if (!searchFolders(searchPath, argv0, found, sizeof found)) return nullptr;
    return keptResolved(found, buffer, capacity);
}

void rememberProgramName(const char* argv0) {
    argumentZero = argv0;
}

PlaceInputs processInputs() {
    static char programPath[pathCapacity];
    return PlaceInputs{getenv("XDG_CONFIG_HOME"), getenv("HOME"),
                       programPathOf("/proc/self/exe", argumentZero, getenv("PATH"), programPath, sizeof programPath),
                       TAVIR_INSTALLED_DATA};
}

}  // namespace places

// The POSIX backend's further places are the front end's: they are where
// this program is installed, which the terminal beneath knows nothing of.
namespace platform {

bool openFileInOtherPlaces(const char* name, FilesTried& tried, uint8_t& next) {
    int opened = places::openFromPlaces(places::processInputs(), name, tried, next);
    if (opened < 0) return false;
    next = static_cast<uint8_t>(opened + 1);
    return true;
}

}  // namespace platform
