// Day names: the titles from the program's own table, names for the seasons.
#include "listings/day_names.h"

#include <stdint.h>

#include "data/day_kind_table.h"

namespace {

struct SeasonName {
    int kind;
    const char* name;
};
constexpr SeasonName seasonNames[] = {
    {2, "Days after Epiphany"},
    {5, "Septuagesima week (Friday to Thursday)"},
    {6, "Sexagesima week (Friday to Thursday)"},
    {7, "Quinquagesima to Shrove Tuesday"},
    {10, "Lent up to the fourth Sunday"},
    {13, "Lent from the fourth Sunday, and Holy Week"},
    {16, "Easter season, from Holy Saturday"},
    {20, "Ascensiontide"},
    {22, "Pentecost week"},
    {24, "Trinity season"},
    {37, "The week before Advent"},
    {39, "Advent"},
    {43, "Christmas season (19 December to 5 January)"},
};

std::string titleAt(uint16_t offset) {
    std::string t = &DayTitles.text[offset];
    while (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
}

}  // namespace

std::string dayKindTitle(int kind) {
    uint16_t title = DayTitles.dayKindTitle[kind];
    return title == noTitle ? std::string() : titleAt(title);
}

std::string seasonName(int kind) {
    for (const SeasonName& s : seasonNames) {
        if (s.kind == kind) return s.name;
    }
    return "";
}

bool hasTitle(int kind, int month, int day) {
    return DayTitles.dayKindTitle[kind] != noTitle ||
           eveTitleOf(static_cast<uint8_t>(month), static_cast<uint8_t>(day)) != noTitle;
}

std::string nameOfDate(int kind, int month, int day) {
    if (DayTitles.dayKindTitle[kind] != noTitle) return dayKindTitle(kind);
    uint16_t eve = eveTitleOf(static_cast<uint8_t>(month), static_cast<uint8_t>(day));
    return eve != noTitle ? titleAt(eve) : seasonName(kind);
}
