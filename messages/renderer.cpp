// STAND-IN until the message store lands.
#include "messages/renderer.h"

constinit int16_t lineCount = 0;
constinit bool blankPending = false;

void beginMessageText() { lineCount = 0; blankPending = false; }
void renderWord(int16_t) {}
void renderChar(uint8_t) {}
