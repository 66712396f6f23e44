// The listings' pieces on the simulated PC with the program's own message file.
#include <gtest/gtest.h>
