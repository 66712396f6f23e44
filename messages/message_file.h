// The message file: opened and checked at start-up, one record shown on
// request through the built-in message index.
#pragma once

#include <stdint.h>

#include "data/message_tables.h"

extern int16_t bytesRead;  // bytes of word numbers consumed in the message being shown

// The index that showMessage seeks through, defined with the data that
// provides it (the built-in tables, or a test's fixture).
extern const MessageIndexEntry* activeMessageIndex;

void openMessageFile();
void showMessage(int16_t number);
int16_t readWordNumber();
