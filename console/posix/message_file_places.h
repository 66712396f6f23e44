// Where the program looks for its message file beyond the current folder,
// when no file was named: a user's own message set (in the config folder,
// where no install writes), then the folder of the
// program itself (a build folder), then the data folder of an install
// beside it (PREFIX/bin/tavir finds PREFIX/share/tavir/TAVIR.DAT).
#pragma once

#include <stddef.h>

namespace places {

inline constexpr size_t pathCapacity = 4096;

// What the places are made from, as the environment gives them.
struct PlaceInputs {
    const char* configHome;   // $XDG_CONFIG_HOME; unset, empty or relative means ~/.config
    const char* home;         // $HOME
    const char* programPath;  // the running program's own path (/proc/self/exe); null when unknown
};

inline constexpr int placeCount = 3;

// The path of place `place` (0..placeCount-1, in search order) for a file
// called `name`; false when that place is unknown or its path does not fit.
bool placePath(const PlaceInputs& in, int place, const char* name, char* path, size_t capacity);

// Opens `name` from the first place that opens, as platform::openFile does;
// the place's number, or -1 when none opens.
int openFromPlaces(const PlaceInputs& in, const char* name);

// The inputs of this process.
PlaceInputs processInputs();

}  // namespace places
