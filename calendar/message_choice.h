// The choice of a message: at random, or by the date.
#pragma once

#include <stdint.h>

int16_t chooseDayMessage();
int16_t chooseAnyMessage();
int16_t chooseDateMessage();  // /S: today's message by the date alone, drawing nothing

// The arithmetic of the two choices, apart from the generator. scaleToRange
// maps r (0..32767) onto first..first + count - 1 by scaling, so that each
// slot takes a run of neighbouring r values; the product is formed in 32 bits.
int16_t scaleToRange(int16_t first, uint16_t count, uint16_t r);
int16_t dayMessageFor(uint16_t kind, uint16_t r);  // from the range of day kind `kind`
int16_t anyMessageFor(uint16_t r);                 // helpPageCount..270

// The message of day kind `kind` on the day numbered `serial` (daySerial):
// the texts of the range in turn, one a day, where a number that repeats
// the record below it is no text of its own. So the choice is the same all
// day, and neighbouring days of a season show different texts.
int16_t dateMessageFor(uint16_t kind, uint32_t serial);
