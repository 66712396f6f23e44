// What the Prayer Book calls a day of the computed calendar, and whose
// Epistle and Gospel it reads: each Sunday by its place between Advent,
// Christmas, the Epiphany, Easter and Trinity, each holy day of the
// program's calendar by its own, and a weekday by the Sunday or holy day
// whose propers serve it.
#pragma once

#include <stdint.h>

#include <string>

struct PrayerBookDay {
    std::string name;        // "Wednesday after the Second Sunday in Lent", "Saint Mark's Day"
    std::string propersKey;  // the row of the propers table it reads: "lent-2", "mark"
    // On a Sunday, the Sunday's own name and row, whether or not a holy
    // day takes the day; empty on a weekday.
    std::string sundayName;
    std::string sundayKey;
};

// A real date of the years firstChurchYear..lastChurchYear.
PrayerBookDay prayerBookDay(int16_t year, uint8_t month, uint8_t day);

// The name the Prayer Book gives the Sunday or holy day of row `key`
// ("trinity-3": "The Third Sunday after Trinity"); empty for an unknown key.
std::string nameOfPropers(const std::string& key);

// A name as it stands in the middle of a sentence: "The Second Sunday in
// Lent" becomes "the Second Sunday in Lent".
std::string inSentence(std::string name);
