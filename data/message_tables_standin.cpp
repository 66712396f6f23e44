// STAND-IN until the data compiler lands: empty tables.
#include "data/message_tables.h"

const MessageIndexEntry MessageIndex[messageIndexSize] = {};
const WordEntry WordTable[wordTableSize] = {};
const uint8_t TextPool[textPoolSize] = {};
const Digram DigramTable[digramTableSize] = {};

#include "messages/message_file.h"
#include "messages/renderer.h"

namespace {
constexpr Dictionary builtInDictionary{WordTable, TextPool, DigramTable};
}
constinit const Dictionary* activeDictionary = &builtInDictionary;
constinit const MessageIndexEntry* activeMessageIndex = MessageIndex;
