// Keyboard entry: key waits, the key test and the one-line editor.
#pragma once

#include <stdint.h>

uint16_t readKey();
bool keyWaiting();
void editLine(char* buffer, int16_t capacity);
