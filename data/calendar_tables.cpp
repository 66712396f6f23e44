// STAND-IN: the calendar tables.
#include "data/day_kind_table.h"
