// STUFF key...: puts the keys into the BIOS keyboard buffer (INT 16h 05h),
// where the next program finds them. Its exit code is the number of keys
// the buffer took (it holds 15); a word that names no key stops it with
// a message and exit code 255. STUFF alone writes "keys left N", the
// number of keys waiting in the buffer.
#include "tests/dos/tools/key_names.h"
#include "tests/dos/tools/tool.h"

namespace {

constinit char tail[dos::commandTailCapacity + 1] = {};
constinit char* words[dos::commandWordsCapacity] = {};

}  // namespace

extern "C" int dos_main() {
    int count = dos::commandWords("STUFF", tail, words);
    if (count == 1) {
        // The buffer is a ring between the offsets at 40:80 and 40:82, read
        // at the head (40:1A) and filled at the tail (40:1C), two bytes a key.
        uint16_t head = dos::peekWord(0x40, 0x1A);
        uint16_t end = dos::peekWord(0x40, 0x1C);
        uint16_t size = static_cast<uint16_t>(dos::peekWord(0x40, 0x82) - dos::peekWord(0x40, 0x80));
        uint16_t bytes = end >= head ? static_cast<uint16_t>(end - head) : static_cast<uint16_t>(size - (head - end));
        tool::write(tool::standardOutput, "keys left ");
        tool::writeNumber(tool::standardOutput, bytes / 2u);
        tool::write(tool::standardOutput, "\r\n");
        return 0;
    }
    int stuffed = 0;
    for (int i = 1; i < count; ++i) {
        uint16_t code = keys::keyCode(words[i]);
        if (code == 0) {
            tool::write(tool::standardOutput, "STUFF: no such key: ");
            tool::write(tool::standardOutput, words[i]);
            tool::write(tool::standardOutput, "\r\n");
            return 255;
        }
        dos::Registers r;
        r.eax = 0x0500;
        r.ecx = code;
        dos::interrupt<0x16>(r);
        if (r.al() != 0) break;  // the buffer is full
        ++stuffed;
    }
    return stuffed;
}
