// The 47 day kinds of the church year, in the order of the day-kind table
// and its titles: a feast, which has a title of its own, or a season, which
// has none.
#pragma once

#include <stdint.h>

enum class DayKind : uint8_t {
    namingAndCircumcision,         //  0
    epiphany,                      //  1
    afterEpiphany,                 //  2 season
    conversionOfSaintPaul,         //  3
    presentationInTheTemple,       //  4
    septuagesimaWeek,              //  5 season
    sexagesimaWeek,                //  6 season
    quinquagesimaToShroveTuesday,  //  7 season
    saintMatthias,                 //  8
    ashWednesday,                  //  9
    lentToTheFourthSunday,         // 10 season
    annunciation,                  // 11
    palmSunday,                    // 12
    lentFromTheFourthSunday,       // 13 season, Holy Week too
    goodFriday,                    // 14
    easterSunday,                  // 15
    easterSeason,                  // 16 season
    saintMark,                     // 17
    saintPhilipAndSaintJames,      // 18
    ascensionDay,                  // 19
    ascensiontide,                 // 20 season
    pentecost,                     // 21
    pentecostWeek,                 // 22 season
    trinitySunday,                 // 23
    trinitySeason,                 // 24 season
    saintBarnabas,                 // 25
    saintJohnTheBaptist,           // 26
    saintPeter,                    // 27
    saintMaryMagdalen,             // 28
    saintJames,                    // 29
    transfiguration,               // 30
    saintBartholomew,              // 31
    saintMatthew,                  // 32
    saintMichaelAndAllAngels,      // 33
    saintLuke,                     // 34
    saintSimonAndSaintJude,        // 35
    allSaints,                     // 36
    weekBeforeAdvent,              // 37 season
    adventSunday,                  // 38
    advent,                        // 39 season
    saintAndrew,                   // 40
    saintThomas,                   // 41
    christmasDay,                  // 42
    christmasSeason,               // 43 season
    saintStephen,                  // 44
    saintJohn,                     // 45
    innocents,                     // 46
    count
};

inline constexpr int dayKindCount = static_cast<int>(DayKind::count);

// The seasons: the kinds the season rules give, which have no title.
constexpr bool isSeason(DayKind kind) {
    switch (kind) {
    case DayKind::afterEpiphany:
    case DayKind::septuagesimaWeek:
    case DayKind::sexagesimaWeek:
    case DayKind::quinquagesimaToShroveTuesday:
    case DayKind::lentToTheFourthSunday:
    case DayKind::lentFromTheFourthSunday:
    case DayKind::easterSeason:
    case DayKind::ascensiontide:
    case DayKind::pentecostWeek:
    case DayKind::trinitySeason:
    case DayKind::weekBeforeAdvent:
    case DayKind::advent:
    case DayKind::christmasSeason:
        return true;
    default:
        return false;
    }
}
