// The names of the days of the church year, as the listings of the program
// and tavir-data give them: the program's own titles, and names for the
// seasons, which have none.
#pragma once

#include <string>

// The title of day kind `kind` as the program prints it ("Easter Sunday."),
// without the line breaks after it; empty for a season kind.
std::string dayKindTitle(int kind);

// The name of a season kind ("Trinity season"); empty for a feast kind.
std::string seasonName(int kind);

// Whether the program prints a title on a date of that day kind: a feast,
// or 24 or 31 December.
bool hasTitle(int kind, int month, int day);

// What a date is called: its feast's title, an eve's title, or the name of
// its season.
std::string nameOfDate(int kind, int month, int day);
