// For the builds of the data compiler that have no message tables built in
// (the tool that makes them, and the compiler's tests): the dictionary the
// renderer reads is set only while the compiler renders a message.
#include "messages/renderer.h"

constinit const Dictionary* activeDictionary = nullptr;
