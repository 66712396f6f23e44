// The rules that sort one day into its day kind, given that year's Easter
// Sunday and Advent Sunday: first the season, then a feast of fixed date
// over the season, then a movable feast over both. The calendar of the
// built-in tables and the computed calendar of any year share them.
#pragma once

#include <stdint.h>

#include "data/day_kind.h"

// month 1..12 and day 1..31 of the date, n its day of the year, easter and
// advent the day numbers of that year's Easter Sunday and Advent Sunday.
// Gives the number of the day's DayKind.
uint16_t dayKindOf(uint8_t month, uint8_t day, int16_t n, int16_t easter, int16_t advent);

// The season kind of the same day, feasts aside: the season a feast falls in,
// or opens (Ash Wednesday opens Lent).
DayKind seasonOf(uint8_t month, uint8_t day, int16_t n, int16_t easter, int16_t advent);
