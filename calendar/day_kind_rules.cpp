// The season, fixed-feast and movable-feast rules of the day kinds.
#include "calendar/day_kind_rules.h"

#include "data/calendar_tables.h"

// The season of day n, with E and A this year's Easter and Advent Sundays.
// Each season runs up to the day before the next begins; the first test that
// holds gives the season.
DayKind seasonOf(uint8_t month, uint8_t day, int16_t n, int16_t easter, int16_t advent) {
    if (n < 6) return DayKind::christmasSeason;  // 2 to 5 January
    if (n < easter - 65) return DayKind::afterEpiphany;
    if (n < easter - 58) return DayKind::septuagesimaWeek;
    if (n < easter - 51) return DayKind::sexagesimaWeek;
    if (n < easter - 46) return DayKind::quinquagesimaToShroveTuesday;
    if (n < easter - 21) return DayKind::lentToTheFourthSunday;
    if (n < easter - 1) return DayKind::lentFromTheFourthSunday;  // Holy Week too
    if (n < easter + 39) return DayKind::easterSeason;  // from Holy Saturday
    if (n < easter + 49) return DayKind::ascensiontide;
    if (n < easter + 56) return DayKind::pentecostWeek;
    if (n < advent - 7) return DayKind::trinitySeason;
    if (n < advent) return DayKind::weekBeforeAdvent;
    if (month == 12 && day > 18) return DayKind::christmasSeason;
    return DayKind::advent;
}

namespace {

// The feasts that move with Easter or Advent Sunday. None falls on the day of
// another, so the order of the tests does not show.
bool movableFeastOf(int16_t n, int16_t easter, int16_t advent, DayKind& kind) {
    if (n == easter - 46) kind = DayKind::ashWednesday;
    else if (n == easter - 7) kind = DayKind::palmSunday;
    else if (n == easter - 2) kind = DayKind::goodFriday;
    else if (n == easter) kind = DayKind::easterSunday;
    else if (n == easter + 39) kind = DayKind::ascensionDay;
    else if (n == easter + 49) kind = DayKind::pentecost;
    else if (n == easter + 56) kind = DayKind::trinitySunday;
    else if (n == advent) kind = DayKind::adventSunday;
    else return false;
    return true;
}

}  // namespace

uint16_t dayKindOf(uint8_t month, uint8_t day, int16_t n, int16_t easter, int16_t advent) {
    DayKind kind = seasonOf(month, day, n, easter, advent);
    for (const FixedFeast& feast : FixedFeastTable) {
        if (feast.month == month && feast.day == day) kind = feast.dayKind;
    }
    movableFeastOf(n, easter, advent, kind);
    return static_cast<uint16_t>(kind);
}
