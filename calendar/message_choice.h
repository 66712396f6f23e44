// The random choice of a message.
#pragma once

#include <stdint.h>

int16_t chooseDayMessage();
int16_t chooseAnyMessage();

// The arithmetic of the two choices, apart from the generator. scaleToRange
// maps r (0..32767) onto first..first + count - 1 by scaling, so that each
// slot takes a run of neighbouring r values; the product is formed in 32 bits.
int16_t scaleToRange(int16_t first, uint16_t count, uint16_t r);
int16_t dayMessageFor(uint16_t kind, uint16_t r);  // from the range of day kind `kind`
int16_t anyMessageFor(uint16_t r);                 // helpPageCount..270
