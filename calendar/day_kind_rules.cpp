// The season, fixed-feast and movable-feast rules of the day kinds.
#include "calendar/day_kind_rules.h"

#include "data/calendar_tables.h"

// The season of day n, with E and A this year's Easter and Advent Sundays.
// Each season runs up to the day before the next begins; the first test that
// holds gives the season.
uint16_t seasonOf(uint8_t month, uint8_t day, int16_t n, int16_t easter, int16_t advent) {
    if (n < 6) return 43;              // 2 to 5 January, in Christmastide
    if (n < easter - 65) return 2;     // after Epiphany
    if (n < easter - 58) return 5;     // Septuagesima week
    if (n < easter - 51) return 6;     // Sexagesima week
    if (n < easter - 46) return 7;     // Quinquagesima to Shrove Tuesday
    if (n < easter - 21) return 10;    // Lent up to the fourth Sunday
    if (n < easter - 1) return 13;     // Lent from the fourth Sunday, Holy Week
    if (n < easter + 39) return 16;    // Easter season, from Holy Saturday
    if (n < easter + 49) return 20;    // Ascensiontide
    if (n < easter + 56) return 22;    // Pentecost week
    if (n < advent - 7) return 24;     // Trinity season
    if (n < advent) return 37;         // the week before Advent
    if (month == 12 && day > 18) return 43;  // Christmas season
    return 39;                         // Advent
}

namespace {

// The feasts that move with Easter or Advent Sunday. None falls on the day of
// another, so the order of the tests does not show.
bool movableFeastOf(int16_t n, int16_t easter, int16_t advent, uint16_t& kind) {
    if (n == easter - 46) kind = 9;        // Ash Wednesday
    else if (n == easter - 7) kind = 12;   // Palm Sunday
    else if (n == easter - 2) kind = 14;   // Good Friday
    else if (n == easter) kind = 15;       // Easter Sunday
    else if (n == easter + 39) kind = 19;  // Ascension Day
    else if (n == easter + 49) kind = 21;  // Pentecost
    else if (n == easter + 56) kind = 23;  // Trinity Sunday
    else if (n == advent) kind = 38;       // Advent Sunday
    else return false;
    return true;
}

}  // namespace

uint16_t dayKindOf(uint8_t month, uint8_t day, int16_t n, int16_t easter, int16_t advent) {
    uint16_t kind = seasonOf(month, day, n, easter, advent);
    for (const FixedFeast& feast : FixedFeastTable) {
        if (feast.month == month && feast.day == day) kind = feast.dayKind;
    }
    movableFeastOf(n, easter, advent, kind);
    return kind;
}
