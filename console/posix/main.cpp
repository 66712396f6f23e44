// The program users run on a POSIX terminal.
#include "app/run.h"
#include "console/posix/standard_descriptors.h"

int main(int argc, char** argv) {
    openClosedStandardDescriptors();
    tavirMain(argc, argv);
}
