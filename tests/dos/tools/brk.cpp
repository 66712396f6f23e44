// BRK [ON|OFF]: sets DOS break checking (INT 21h 3301h) when told to, then
// writes the state that INT 21h 3300h reports, as "break on" or "break off".
#include "tests/dos/tools/tool.h"

namespace {

constinit char tail[dos::commandTailCapacity + 1] = {};
constinit char* words[dos::commandWordsCapacity] = {};

}  // namespace

extern "C" int dos_main() {
    int count = dos::commandWords("BRK", tail, words);
    if (count > 1) {
        bool on = tool::sameWord(words[1], "ON");
        if (!on && !tool::sameWord(words[1], "OFF")) {
            tool::write(tool::standardOutput, "BRK: ON or OFF\r\n");
            return 255;
        }
        tool::dosCall(0x3301, 0, 0, on ? 1 : 0);
    }
    bool on = tool::dosCall(0x3300).dl() != 0;
    tool::write(tool::standardOutput, on ? "break on\r\n" : "break off\r\n");
    return 0;
}
