// The message file: opened and checked at start-up, one record shown on
// request through the built-in message index.
#pragma once

#include <stdint.h>

#include "data/message_tables.h"

extern int16_t bytesRead;  // bytes of word numbers consumed in the message being shown

// The index that showMessage seeks through, defined with the data that
// provides it (the built-in tables, or a test's fixture).
extern const MessageIndexEntry* activeMessageIndex;

// Opens the file of that name and checks its length. A name the user gave
// (named, with /F) is tried as it is; the default name in the other places too.
void openMessageFile(const char* name, bool named);
void showMessage(int16_t number);
int16_t readWordNumber();
