// The message file's further places (see message_file_places.h), and the
// platform function that searches them for this process.
#include "console/posix/message_file_places.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "console/platform.h"

#ifndef TAVIR_DATA_FROM_BIN
#define TAVIR_DATA_FROM_BIN "../share/tavir"  // the installed data folder, seen from the program's folder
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

}  // namespace

bool placePath(const PlaceInputs& in, int place, const char* name, char* path, size_t capacity) {
    switch (place) {
    case 0:  // a user's own message set; the base directory rules ignore a relative value
        if (isSet(in.configHome) && in.configHome[0] == '/') {
            return fitted(snprintf(path, capacity, "%s/tavir/%s", in.configHome, name), capacity);
        }
        if (!isSet(in.home)) return false;
        return fitted(snprintf(path, capacity, "%s/.config/tavir/%s", in.home, name), capacity);
    case 1:
    case 2: {
        if (!isSet(in.programPath)) return false;
        const char* slash = strrchr(in.programPath, '/');
        if (slash == nullptr) return false;
        int folderLength = static_cast<int>(slash - in.programPath) + 1;  // with its slash
        const char* below = place == 1 ? "" : TAVIR_DATA_FROM_BIN "/";
        return fitted(snprintf(path, capacity, "%.*s%s%s", folderLength, in.programPath, below, name), capacity);
    }
    default:
        return false;
    }
}

int openFromPlaces(const PlaceInputs& in, const char* name) {
    char path[pathCapacity];
    for (int place = 0; place < placeCount; ++place) {
        if (placePath(in, place, name, path, sizeof path) && platform::openFile(path)) return place;
    }
    return -1;
}

PlaceInputs processInputs() {
    static char programPath[pathCapacity];
    ssize_t n = readlink("/proc/self/exe", programPath, sizeof programPath - 1);
    programPath[n > 0 ? n : 0] = '\0';
    return PlaceInputs{getenv("XDG_CONFIG_HOME"), getenv("HOME"), n > 0 ? programPath : nullptr};
}

}  // namespace places

namespace platform {

bool openFileInOtherPlaces(const char* name) {
    return places::openFromPlaces(places::processInputs(), name) >= 0;
}

}  // namespace platform
