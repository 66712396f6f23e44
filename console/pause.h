// The timed pause after a message.
#pragma once

#include <stdint.h>

void pauseSeconds(uint16_t n);
