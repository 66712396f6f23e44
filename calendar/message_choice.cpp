// STAND-IN until the calendar lands.
#include "calendar/message_choice.h"

void printDayTitle() {}
int16_t chooseDayMessage() { return 254; }
int16_t chooseAnyMessage() { return 2; }
