// The program users run on a POSIX terminal.
#include "app/run.h"

int main(int argc, char** argv) {
    tavirMain(argc, argv);
}
