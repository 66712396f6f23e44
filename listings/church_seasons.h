// The seasons of the church year as its users name them, and the colour of
// every day: one table, read from the calendar (each season's first day a
// distance from Easter or Advent Sunday, or a date), which the listings, the
// month's grid, the iCalendar file and the JSON all use.
#pragma once

#include <stdint.h>

#include <string>

#include "listings/church_days.h"

// The colours of the scheme the manual names.
enum class LiturgicalColour : uint8_t { violet, white, red, green, rose, black, count };
inline constexpr int liturgicalColourCount = static_cast<int>(LiturgicalColour::count);

const char* colourName(LiturgicalColour colour);  // "violet", as the listings write it
const char* cssColourName(LiturgicalColour colour);  // a CSS3 colour name, for iCalendar's COLOR

// Where a day stands in the season table.
struct SeasonPlace {
    const char* season;   // "Lent", "Holy Week", "Trinity season"
    const char* dayName;  // a named day the day kinds leave out ("Maundy Thursday"), or null
    LiturgicalColour seasonColour;  // the colour of the season's days, feasts aside
};

SeasonPlace seasonPlace(const ChurchDay& day);

// The day's colour: a feast's own, else its season's.
LiturgicalColour colourOfDay(const ChurchDay& day);
// The day's colour in words, as a plain listing marks it: " (white)".
std::string colourMark(const ChurchDay& day);

// What a day is called in the listings: its title ("Easter Sunday."), else
// its named day ("Maundy Thursday"), else its season ("Advent").
std::string peopleName(const ChurchDay& day);
