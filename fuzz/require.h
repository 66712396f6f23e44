// What a fuzz target holds true of every input: a broken rule is a crash
// that libFuzzer keeps, with the rule's words.
#pragma once

#include <stdio.h>
#include <stdlib.h>

inline void require(bool holds, const char* rule) {
    if (holds) return;
    fprintf(stderr, "broken: %s\n", rule);
    abort();
}
