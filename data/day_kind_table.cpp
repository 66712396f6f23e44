// STAND-IN: the day-kind table.
#include "data/day_kind_table.h"
