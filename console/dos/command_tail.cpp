#include "console/dos/command_tail.h"

namespace dos {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

int splitWords(const char* programName, char* text, int length, char** words, int capacity) {
    int count = 0;
    words[count++] = const_cast<char*>(programName);
    int end = 0;
    while (end < length && text[end] != '\r') ++end;
    text[end] = '\0';
    for (int i = 0; i < end;) {
        if (isBlank(text[i])) {
            text[i++] = '\0';
            continue;
        }
        if (count == capacity - 1) break;  // no room: the rest is dropped
        words[count++] = &text[i];
        while (i < end && !isBlank(text[i])) ++i;
    }
    words[count] = nullptr;
    return count;
}

}  // namespace dos
