// The program's pseudo-random generator, a 32-bit linear congruential one.
#pragma once

#include <stdint.h>

extern uint32_t randomState;

void seedRandom(uint16_t seed);
uint16_t nextRandom();  // 0..32767
