// The command tail in this program's PSP (DOS build only: it reads offset
// 80h of the program's segment).
#include "console/dos/command_tail.h"

namespace dos {

int commandWords(const char* programName, char* text, char** words) {
    const volatile uint8_t* psp = reinterpret_cast<const volatile uint8_t*>(uintptr_t{0x80});
    int length = psp[0];
    if (length > commandTailCapacity) length = commandTailCapacity;
    for (int i = 0; i < length; ++i) text[i] = static_cast<char>(psp[1 + i]);
    return splitWords(programName, text, length, words, commandWordsCapacity);
}

}  // namespace dos
