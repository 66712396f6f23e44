#include "data/message_index.h"

bool repeatsTheMessageBelow(int16_t number) {
    return number > 0 && activeMessageIndex[number].fileOffset == activeMessageIndex[number - 1].fileOffset;
}
