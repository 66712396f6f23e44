// STAND-IN until the calendar lands.
#include "calendar/random.h"

constinit uint32_t randomState = 0;

void seedRandom(uint16_t seed) { randomState = seed; }
uint16_t nextRandom() { return 0; }
