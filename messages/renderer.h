// Word rendering: dictionary words expanded from the pair-coded text pool.
#pragma once

#include <stdint.h>

#include "data/message_tables.h"

extern int16_t lineCount;   // line breaks written since the current message began
extern bool blankPending;   // the previous word of the message was not Joined

// The dictionary that renderWord reads. It is defined with the data that
// provides it: the program's built-in tables, a test's fixture, or the data
// compiler's own tables.
struct Dictionary {
    const WordEntry* words;
    const uint8_t* pool;
    const Digram* digrams;  // pair code b is digrams[b - firstPairCode]
};

extern const Dictionary* activeDictionary;

// Where the characters of a message go: null (as the program loads) for the
// screen, through putChar. A listing that needs a message as text points it
// at a function of its own; the line break then comes as the line-feed
// character, and anything else written, an error included, still goes to
// the screen.
using TextSink = void (*)(uint8_t c);
extern TextSink textSink;

void beginMessageText();
void renderWord(int16_t word);
void renderChar(uint8_t c);
