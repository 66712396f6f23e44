// Laying out the months. The layout is the one every wall calendar and the
// usual terminal calendars share: two-digit cells a blank apart, the title
// centred over them.
#include "listings/month_grid.h"

#include <stdio.h>

#include "calendar/church_year.h"
#include "listings/church_days.h"

namespace {

constexpr const char* reset = "\x1b[0m";

struct Shade {
    uint8_t dark;   // a colour of the 256 on a dark background
    uint8_t light;  // on a light one, at 4.5:1 or more against white; 0 the terminal's own
};
// In the order of LiturgicalColour. White is bold, and black on a dark
// background stands on a light grey cell.
constexpr Shade shades[] = {
    {171, 90},   // violet
    {231, 0},    // white
    {196, 124},  // red
    {40, 28},    // green
    {211, 161},  // rose
    {16, 16},    // black
};
static_assert(sizeof shades / sizeof shades[0] == liturgicalColourCount);

int firstColumn(int16_t year, uint8_t month, bool mondayFirst) {
    int weekday = static_cast<int>(daySerial(year, month, 1) % 7);  // 0 for Sunday
    return mondayFirst ? (weekday + 6) % 7 : weekday;
}

std::string centred(const std::string& text, int width) {
    int left = (width - static_cast<int>(text.size())) / 2;
    if (left < 0) left = 0;
    std::string line(static_cast<size_t>(left), ' ');
    line += text;
    if (static_cast<int>(line.size()) < width) line.append(static_cast<size_t>(width) - line.size(), ' ');
    return line;
}

bool isToday(const GridStyle& style, int16_t year, uint8_t month, uint8_t day) {
    return style.escapes && style.todayYear == year && style.todayMonth == month && style.todayDay == day;
}

// One day's two columns, in its colour; today also in reverse video.
std::string dayCell(const ChurchDay& d, const GridStyle& style) {
    char number[4];
    snprintf(number, sizeof number, "%2d", d.day);
    bool today = isToday(style, d.year, d.month, d.day);
    if (!style.colour && !today) return number;
    std::string cell = style.colour ? colourEscape(colourOfDay(d), style.light) : "\x1b[0m";
    if (today) cell.insert(cell.size() - 1, ";7");
    return cell + number + reset;
}

std::string visible(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b') {
            while (i < text.size() && text[i] != 'm') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string withoutEndBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Words a blank apart, folded before a word that would pass the terminal's
// edge; the folded lines begin with `indent` blanks. A word keeps its escapes.
std::string folded(const std::vector<std::string>& words, int width, int indent) {
    std::string out;
    int column = 0;
    for (const std::string& word : words) {
        int length = static_cast<int>(visible(word).size());
        if (column > 0 && width > 0 && column + 1 + length > width) {
            out += '\n';
            out.append(static_cast<size_t>(indent), ' ');
            column = indent;
        } else if (column > 0) {
            out += ' ';
            ++column;
        }
        out += word;
        column += length;
    }
    return out + "\n";
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    for (size_t end; (end = text.find(' ', at)) != std::string::npos; at = end + 1) words.push_back(text.substr(at, end - at));
    words.push_back(text.substr(at));
    return words;
}

// The colours used, each named in itself.
std::string legend(const bool used[liturgicalColourCount], const GridStyle& style) {
    std::vector<std::string> words = {"Colours:"};
    for (int c = 0; c < liturgicalColourCount; ++c) {
        if (!used[c]) continue;
        LiturgicalColour colour = static_cast<LiturgicalColour>(c);
        if (style.colour) words.push_back(colourEscape(colour, style.light) + colourName(colour) + reset);
        else words.push_back(colourName(colour));
    }
    return folded(words, style.wrapWidth, 0);
}

void markColours(int16_t year, uint8_t month, bool used[liturgicalColourCount]) {
    ChurchDay d = churchDay(year, month, 1);
    do {
        used[static_cast<int>(colourOfDay(d))] = true;
    } while (nextChurchDay(d) && d.month == month);
}

// The month's titled and named days, a line each, each number in its
// colour, or the colour in words after the name; with the month's name
// first for the year's list.
std::string namedDays(int16_t year, uint8_t month, const GridStyle& style, bool withMonth) {
    std::string out;
    ChurchDay d = churchDay(year, month, 1);
    do {
        if (!d.titled && seasonPlace(d).dayName == nullptr) continue;
        std::string name = withoutFullStop(peopleName(d));
        if (!style.colour) name += colourMark(d);
        std::vector<std::string> words = wordsOf(name);
        GridStyle plainDay = style;
        plainDay.escapes = false;  // today is marked in the grid alone
        words.insert(words.begin(), dayCell(d, plainDay));
        if (withMonth) words.insert(words.begin(), std::string(monthName(month), 3));
        out += folded(words, style.wrapWidth, withMonth ? 7 : 3);
    } while (nextChurchDay(d) && d.month == month);
    return out;
}

}  // namespace

std::string colourEscape(LiturgicalColour colour, bool light) {
    const Shade& shade = shades[static_cast<int>(colour)];
    char text[40];
    if (colour == LiturgicalColour::white) {
        if (light) snprintf(text, sizeof text, "\x1b[0;1m");
        else snprintf(text, sizeof text, "\x1b[0;1;38;5;%um", shade.dark);
    } else if (colour == LiturgicalColour::black && !light) {
        snprintf(text, sizeof text, "\x1b[0;38;5;%u;48;5;250m", shade.dark);
    } else {
        snprintf(text, sizeof text, "\x1b[0;38;5;%um", light ? shade.light : shade.dark);
    }
    return text;
}

int weeksInMonth(int16_t year, uint8_t month, bool mondayFirst) {
    return (firstColumn(year, month, mondayFirst) + daysInMonth(year, month) + 6) / 7;
}

std::vector<std::string> monthGrid(int16_t year, uint8_t month, bool withYear, const GridStyle& style) {
    std::vector<std::string> lines;
    std::string title = monthName(month);
    // Appended a piece at a time: g++ 12 at -O3 takes " " + a temporary
    // string for an overlapping copy (-Wrestrict), which it is not.
    if (withYear) {
        title += ' ';
        title += std::to_string(year);
    }
    lines.push_back(centred(title, gridWidth));
    lines.push_back(style.mondayFirst ? "Mo Tu We Th Fr Sa Su" : "Su Mo Tu We Th Fr Sa");
    int column = firstColumn(year, month, style.mondayFirst);
    std::string week(static_cast<size_t>(column) * 3, ' ');
    ChurchDay d = churchDay(year, month, 1);
    for (;;) {
        week += dayCell(d, style);
        bool last = !nextChurchDay(d) || d.month != month;
        if (++column == 7 || last) {
            if (column < 7) week.append(static_cast<size_t>(7 - column) * 3, ' ');  // to gridWidth
            lines.push_back(week);
            week.clear();
            column = 0;
        } else {
            week += ' ';
        }
        if (last) break;
    }
    while (lines.size() < 2 + gridWeekRows) lines.push_back(std::string(gridWidth, ' '));
    return lines;
}

std::string monthListing(int16_t year, uint8_t month, const GridStyle& style) {
    std::vector<std::string> grid = monthGrid(year, month, true, style);
    std::string out;
    for (size_t i = 0; i < 2 + static_cast<size_t>(weeksInMonth(year, month, style.mondayFirst)); ++i) {
        out += withoutEndBlanks(grid[i]) + "\n";
    }
    out += '\n';
    out += namedDays(year, month, style, false);
    bool used[liturgicalColourCount] = {};
    markColours(year, month, used);
    return out + "\n" + legend(used, style);
}

std::string calendarListing(int16_t year, int across, const GridStyle& style) {
    std::string out = withoutEndBlanks(centred(std::to_string(year), across * gridWidth + (across - 1) * 2)) + "\n";
    bool used[liturgicalColourCount] = {};
    for (uint8_t first = 1; first <= 12; first = static_cast<uint8_t>(first + across)) {
        std::vector<std::vector<std::string>> row;
        for (int m = 0; m < across; ++m) {
            uint8_t month = static_cast<uint8_t>(first + m);
            row.push_back(monthGrid(year, month, false, style));
            markColours(year, month, used);
        }
        if (first > 1) out += "\n";
        for (size_t line = 0; line < row[0].size(); ++line) {
            std::string text;
            for (int m = 0; m < across; ++m) text += (m > 0 ? "  " : "") + row[static_cast<size_t>(m)][line];
            out += withoutEndBlanks(text) + "\n";
        }
    }
    // Without colours, the titled and named days say theirs in words.
    if (!style.colour) {
        out += "\n";
        GridStyle list = style;
        if (list.wrapWidth == 0) list.wrapWidth = across * gridWidth + (across - 1) * 2;  // the grids' own width
        for (uint8_t month = 1; month <= 12; ++month) out += namedDays(year, month, list, true);
    }
    return out + "\n" + legend(used, style);
}
