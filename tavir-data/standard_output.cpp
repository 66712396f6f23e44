// Output lost on standard output turns the exit into a failed one. The
// check runs at exit, so that every way out of the tool passes it.
#include "tavir-data/standard_output.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "console/posix/standard_descriptors.h"

namespace {

void failWhenOutputWasLost() {
    if (fflush(stdout) == 0 && !ferror(stdout)) return;
    fputs("tavir-data: standard output could not take the output\n", stderr);
    _exit(1);
}

}  // namespace

void guardStandardOutput() {
    openClosedStandardDescriptors();
    atexit(failWhenOutputWasLost);
}
