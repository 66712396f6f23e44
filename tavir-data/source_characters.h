// The characters of a message source: a message holds printable ASCII other
// than the tilde. Anything else is named once as the character it is, decoded
// from UTF-8, with the ASCII to type in its place for the usual ones.
#pragma once

#include <string>
#include <vector>

// Checks one source line (without its line end). Each character that a
// message cannot hold adds "file:line:column: reason" to `errors`; columns
// count characters, so a character of several UTF-8 bytes takes one. A byte
// that is not part of a UTF-8 character is named as a byte.
void checkSourceCharacters(const std::string& line, const std::string& fileName, size_t lineNumber,
                           std::vector<std::string>& errors);
