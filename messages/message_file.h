// The message file: opened and checked at start-up, one record shown on
// request through the built-in message index.
#pragma once

#include <stdint.h>

#include "console/platform.h"
#include "data/message_tables.h"

extern int16_t bytesRead;  // bytes of word numbers consumed in the message being shown

// The index that showMessage seeks through, defined with the data that
// provides it (the built-in tables, or a test's fixture).
extern const MessageIndexEntry* activeMessageIndex;

void openMessageFile();
// Opens and checks the file as openMessageFile does, but returns the error
// text instead of ending the run: null when the file is open and sound;
// otherwise `kind` says which error it is.
const char* tryOpenMessageFile(platform::Output& kind);
void showMessage(int16_t number);
// Whether message `number` shows the same record as the number below it,
// so that it has no text of its own.
bool repeatsTheMessageBelow(int16_t number);
int16_t readWordNumber();
