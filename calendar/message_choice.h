// The feast titles and the random choice of a message.
#pragma once

#include <stdint.h>

void printDayTitle();
int16_t chooseDayMessage();
int16_t chooseAnyMessage();
