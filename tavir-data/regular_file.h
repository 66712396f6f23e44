// Reading an input of the tool: a regular file only, so that a fifo, a
// device or a folder given as a source or a message file can neither hang
// the tool nor feed it without end.
#pragma once

#include <stddef.h>

#include <string>

enum class FileRead {
    read,        // the whole file is in the bytes
    cannotOpen,  // missing, unreadable, or a folder
    notRegular,  // a fifo, a device, a socket
    tooLong,     // more than the limit: nothing was read
};

// Reads the file at `path` into `bytes`, when it is a regular file of at
// most `limit` bytes.
FileRead readRegularFile(const std::string& path, size_t limit, std::string& bytes);

// Why a file was not read, as a message's end: "cannot be read", ...
const char* whyNotRead(FileRead result);
