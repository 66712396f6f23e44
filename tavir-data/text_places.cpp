// The places of the message texts, seen from the tool (see text_places.h).
#include "tavir-data/text_places.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TAVIR_DATA_FROM_BIN
#define TAVIR_DATA_FROM_BIN "../share/tavir"  // the installed data folder, seen from the tool's folder
#endif

std::vector<std::string> textPlaces(const std::string& toolPath) {
    size_t slash = toolPath.rfind('/');
    if (slash == std::string::npos) return {};
    std::string folder = toolPath.substr(0, slash + 1);
    return {folder + "data/messages", folder + TAVIR_DATA_FROM_BIN "/messages"};
}

std::string toolPath(const char* argv0) {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) return std::string(path, static_cast<size_t>(n));
    std::string given = argv0 != nullptr ? argv0 : "";
    if (given.find('/') == std::string::npos) return "";
    return realpath(given.c_str(), path) != nullptr ? std::string(path) : given;
}

std::string firstFolder(const std::vector<std::string>& places) {
    for (const std::string& place : places) {
        struct stat s;
        if (stat(place.c_str(), &s) == 0 && S_ISDIR(s.st_mode)) return place;
    }
    return "";
}
