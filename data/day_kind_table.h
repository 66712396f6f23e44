// The day-kind table: for each of the 47 day kinds its title and its range
// of message numbers.
#pragma once

#include <stdint.h>

#include "data/day_kind.h"

inline constexpr int16_t helpPageCount = 2;  // messages 0..1 are the help pages

struct DayKindRow {
    int16_t firstMessage;   // the first message number of the day kind's range
    uint16_t messageCount;  // messages in the range, taken as unsigned by the choice
};

// Indexed by day kind, in the order of DayKind. Some ranges overlap on purpose: a season's range opens
// with the messages of the feast that opens the season.
inline constexpr DayKindRow DayKindTable[] = {
    {2, 2},     //  0 The Naming and Circumcision
    {4, 4},     //  1 Epiphany
    {7, 10},    //  2 days after Epiphany
    {17, 3},    //  3 Conversion of Saint Paul
    {20, 3},    //  4 Presentation of Christ in the Temple
    {23, 6},    //  5 Septuagesima week
    {29, 8},    //  6 Sexagesima week
    {37, 6},    //  7 Quinquagesima to Shrove Tuesday
    {43, 3},    //  8 Saint Matthias
    {46, 4},    //  9 Ash Wednesday
    {50, 19},   // 10 Lent up to the fourth Sunday
    {69, 3},    // 11 Annunciation
    {72, 4},    // 12 Palm Sunday
    {76, 15},   // 13 Lent from the fourth Sunday, and Holy Week
    {90, 5},    // 14 Good Friday
    {95, 3},    // 15 Easter Sunday
    {96, 22},   // 16 Easter season
    {118, 2},   // 17 Saint Mark
    {120, 3},   // 18 Saint Philip and Saint James
    {123, 5},   // 19 Ascension Day
    {128, 6},   // 20 Ascensiontide
    {134, 4},   // 21 Pentecost
    {138, 5},   // 22 Pentecost week
    {143, 4},   // 23 Trinity Sunday
    {143, 52},  // 24 Trinity season
    {195, 3},   // 25 Saint Barnabas
    {198, 4},   // 26 Saint John the Baptist
    {202, 3},   // 27 Saint Peter
    {205, 3},   // 28 Saint Mary Magdalen
    {208, 3},   // 29 Saint James
    {211, 3},   // 30 Transfiguration
    {214, 3},   // 31 Saint Bartholomew
    {217, 3},   // 32 Saint Matthew
    {220, 3},   // 33 Saint Michael and All Angels
    {223, 3},   // 34 Saint Luke
    {226, 3},   // 35 Saint Simon and Saint Jude
    {229, 3},   // 36 All Saints
    {232, 5},   // 37 week before Advent
    {237, 3},   // 38 Advent Sunday
    {237, 11},  // 39 Advent
    {248, 3},   // 40 Saint Andrew
    {251, 3},   // 41 Saint Thomas
    {254, 3},   // 42 Christmas Day
    {254, 8},   // 43 Christmas season
    {262, 3},   // 44 Saint Stephen
    {265, 3},   // 45 Saint John
    {268, 3},   // 46 The Innocents
};

// ---- Titles ------------------------------------------------------------------
//
// All titles sit in one character pool, each ending in a zero byte, and are
// found by 16-bit offsets: a table of pointers would cost twice the room in
// the DOS build. The pool is assembled while compiling from the list below.

inline constexpr uint16_t noTitle = 0xFFFF;  // a season kind: nothing is printed

struct DayTitleList {
    const char* dayKindTitle[dayKindCount];  // nullptr for a season kind
    const char* christmasEve;                // 24 December
    const char* newYearsEve;                 // 31 December
};

// In the order of DayKind. Only ever evaluated while compiling; none of
// these pointers reaches the program.
consteval DayTitleList dayTitleList() {
    return DayTitleList{
        {
            "The Naming and Circumcision of our Lord Jesus Christ.\n\n",  //  0
            "Epiphany of our Lord.\n\n",                                  //  1
            nullptr,                                                      //  2
            "The Conversion of Saint Paul.\n\n",                          //  3
            "The Presentation of Christ in the Temple.\n\n",              //  4
            nullptr,                                                      //  5
            nullptr,                                                      //  6
            nullptr,                                                      //  7
            "Saint Matthias's Day.\n\n",                                  //  8
            "Ash Wednesday.\n\n",                                         //  9
            nullptr,                                                      // 10
            "The Annunciation of the Blessed Virgin Mary.\n\n",           // 11
            "Palm Sunday.\n\n",                                           // 12
            nullptr,                                                      // 13
            "Good Friday.\n\n",                                           // 14
            "Easter Sunday.\n\n",                                         // 15
            nullptr,                                                      // 16
            "Saint Mark's Day.\n\n",                                      // 17
            "Saint Philip's and Saint James's Day.\n\n",                  // 18
            "The Ascension Day.\n\n",                                     // 19
            nullptr,                                                      // 20
            "Pentecost.\n\n",                                             // 21
            nullptr,                                                      // 22
            "Trinity Sunday.\n\n",                                        // 23
            nullptr,                                                      // 24
            "Saint Barnabas's Day.\n\n",                                  // 25
            "Saint John The Baptist's Day.\n\n",                          // 26
            "Saint Peter's Day.\n\n",                                     // 27
            "Saint Mary Magdalen's Day.\n\n",                             // 28
            "Saint James's Day.\n\n",                                     // 29
            "The Transfiguration of our Lord.\n\n",                       // 30
            "Saint Bartholomew's Day.\n\n",                               // 31
            "Saint Matthew's Day.\n\n",                                   // 32
            "Saint Michael's and All Angels' Day.\n\n",                   // 33
            "Saint Luke's Day.\n\n",                                      // 34
            "Saint Simon's and Saint Jude's Day.\n\n",                    // 35
            "All Saints' Day.\n\n",                                       // 36
            nullptr,                                                      // 37
            "Advent Sunday.\n\n",                                         // 38
            nullptr,                                                      // 39
            "Saint Andrew's Day.\n\n",                                    // 40
            "Saint Thomas's Day.\n\n",                                    // 41
            "Christmas Day.\n\n",                                         // 42
            nullptr,                                                      // 43
            "Saint Stephen's Day.\n\n",                                   // 44
            "Saint John's Day.\n\n",                                      // 45
            "The Innocents' Day.\n\n",                                    // 46
        },
        "Christmas Eve.\n\n",
        "New Year's Eve.\n\n",
    };
}

consteval int titleLength(const char* s) {
    int n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

consteval int titlePoolSize() {
    DayTitleList list = dayTitleList();
    int size = titleLength(list.christmasEve) + 1 + titleLength(list.newYearsEve) + 1;
    for (const char* title : list.dayKindTitle) {
        if (title != nullptr) size += titleLength(title) + 1;
    }
    return size;
}

struct DayTitlePool {
    char text[titlePoolSize()];                // every title, each followed by a zero byte
    uint16_t dayKindTitle[dayKindCount];       // offset into text, or noTitle
    uint16_t christmasEve;                     // offset of "Christmas Eve.\n\n"
    uint16_t newYearsEve;                      // offset of "New Year's Eve.\n\n"
};

consteval DayTitlePool buildDayTitlePool() {
    DayTitleList list = dayTitleList();
    DayTitlePool pool{};
    int end = 0;
    auto append = [&](const char* title) -> uint16_t {
        uint16_t offset = static_cast<uint16_t>(end);
        for (int i = 0; title[i] != '\0'; ++i) pool.text[end++] = title[i];
        pool.text[end++] = '\0';
        return offset;
    };
    for (int k = 0; k < dayKindCount; ++k) {
        pool.dayKindTitle[k] = list.dayKindTitle[k] != nullptr ? append(list.dayKindTitle[k]) : noTitle;
    }
    pool.christmasEve = append(list.christmasEve);
    pool.newYearsEve = append(list.newYearsEve);
    return pool;
}

inline constexpr DayTitlePool DayTitles = buildDayTitlePool();

// The title that a date has whatever its day kind: "Christmas Eve." on 24
// December, "New Year's Eve." on 31 December, and noTitle on every other day.
constexpr uint16_t eveTitleOf(uint8_t month, uint8_t day) {
    if (month == 12 && day == 24) return DayTitles.christmasEve;
    if (month == 12 && day == 31) return DayTitles.newYearsEve;
    return noTitle;
}
