// Where the program looks for its message file beyond the current folder,
// when no file was named: a user's own message set (in the config folder,
// where no install writes), then the folder of the
// program itself (a build folder), then the data folder of an install
// beside it (PREFIX/bin/tavir finds PREFIX/share/tavir/TAVIR.DAT), then the
// data folder the program was built to be installed with. Only regular
// files are taken: anything else at a place is passed over.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "console/platform.h"

namespace places {

inline constexpr size_t pathCapacity = 4096;

// What the places are made from, as the environment gives them.
struct PlaceInputs {
    const char* configHome;   // $XDG_CONFIG_HOME; unset, empty or relative means ~/.config
    const char* home;         // $HOME
    const char* programPath;  // the running program's own path (/proc/self/exe, else argv[0]
                              // or the file PATH gives for it); null when unknown
    const char* installedData = nullptr;  // the install's data folder, as built in; null: none
};

inline constexpr int placeCount = 4;

// The path of place `place` (0..placeCount-1, in search order) for a file
// called `name`; false when that place is unknown or its path does not fit.
bool placePath(const PlaceInputs& in, int place, const char* name, char* path, size_t capacity);

// The path of `name` in the running program's folder, or in `below` under
// it ("" for the folder itself, else ending in a slash); false when the
// program's path is unknown or the path does not fit.
bool besideProgram(const char* programPath, const char* below, const char* name, char* path, size_t capacity);

// Whether `path` is a regular file this process may run.
bool isExecutableFile(const char* path);

// What a place that holds something other than a regular file (a fifo, a
// device) gives as its reason; a folder gives EISDIR.
inline constexpr int16_t notRegularFile = -1;

// Opens `name` from the first place from number `from` on that opens, as
// platform::openFile does, adding each place tried to `tried` with the
// reason it did not open (0 for the one that did); the place's number, or
// -1 when none opens.
int openFromPlaces(const PlaceInputs& in, const char* name, platform::FilesTried& tried, int from = 0);

// The program's own path: where `link` (/proc/self/exe) points; or else
// `argv0` when it holds a slash, or the executable file of that name that
// `searchPath` (PATH) finds first, either with its symbolic links resolved;
// null when none tells. Kept in `buffer`.
const char* programPathOf(const char* link, const char* argv0, const char* searchPath, char* buffer,
                          size_t capacity);

// The program's argv[0], for when /proc cannot tell its path; given once at
// start-up.
void rememberProgramName(const char* argv0);

// The inputs of this process.
PlaceInputs processInputs();

}  // namespace places
