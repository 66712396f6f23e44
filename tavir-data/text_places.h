// Where tavir-data finds the message texts when no --messages names them:
// data/messages in the tool's own folder (a build folder links it to the
// sources), then the texts installed with it (PREFIX/bin/tavir-data finds
// PREFIX/share/tavir/messages). Nothing of the source tree is compiled in.
#pragma once

#include <string>
#include <vector>

// The folders looked in, in order, for a tool at `toolPath`; none when its
// folder is unknown.
std::vector<std::string> textPlaces(const std::string& toolPath);

// This process's own path (/proc/self/exe, else `argv0` where it holds a
// slash); "" when unknown.
std::string toolPath(const char* argv0);

// The first of `places` that is a folder, or "" when none is.
std::string firstFolder(const std::vector<std::string>& places);
