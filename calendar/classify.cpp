// Today's place in the liturgical year. The date is read once, the year is
// checked, and the day is sorted into a day kind: first its season, then a
// feast of fixed date over the season, then a movable feast over both.
#include "calendar/classify.h"

#include "console/exit.h"
#include "console/platform.h"
#include "console/screen.h"
#include "data/calendar_tables.h"

constinit Today today;
constinit int16_t dayNumber = 0;
constinit int16_t yearIndex = 0;
constinit uint16_t dayKind = 0;

namespace {

// Every year divisible by four is a leap year; within the calendar's years
// that is the Gregorian rule too (2000 is one).
int16_t dayOfYear(const Today& date) {
    int16_t n = static_cast<int16_t>(MonthStartTable[date.month - 1] + date.day);
    if (date.year % 4 == 0 && date.month > 2) ++n;
    return n;
}

// The season of the date, day n of its year, with E and A this year's Easter
// and Advent Sundays. Each season runs up to the day before the next begins;
// the first test that holds gives the season.
uint16_t seasonOf(const Today& date, int16_t n, int16_t easter, int16_t advent) {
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
    if (date.month == 12 && date.day > 18) return 43;  // Christmas season
    return 39;                         // Advent
}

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

void classifyToday() {
    platform::Date date = platform::getDate();
    today.year = date.year;
    today.month = date.month;
    today.day = date.day;

    if (today.year < firstCalendarYear || today.year > lastCalendarYear) {
        putString("The TAVIR 1.0 calendar only works from 1993 to 2013.\n");
        putString("Try using the /D option.\n");
        exitProgram(1);
    }

    dayNumber = dayOfYear(today);
    yearIndex = static_cast<int16_t>(today.year - firstCalendarYear);
    int16_t easter = EasterTable[yearIndex];
    int16_t advent = AdventTable[yearIndex];

    dayKind = seasonOf(today, dayNumber, easter, advent);
    for (const FixedFeast& feast : FixedFeastTable) {
        if (feast.month == today.month && feast.day == today.day) dayKind = feast.dayKind;
    }
    movableFeastOf(dayNumber, easter, advent, dayKind);
}
