// Reading --month and --calendar, and fitting them to the terminal.
#include "cli/month_options.h"

#include <string.h>

#include <string>

#include "app/settings.h"
#include "calendar/church_year.h"
#include "cli/long_options.h"
#include "console/platform.h"
#include "listings/json_days.h"
#include "listings/listing_run.h"
#include "listings/month_grid.h"
#include "listings/terminal_style.h"

namespace {

constexpr int monthColumns = 22;     // the narrowest terminal --month draws on
constexpr int calendarColumns = 66;  // the narrowest that takes three months abreast


// yyyy-mm, or yyyy for `yearOnly`; without it, the clock's month.
platform::Date monthArgument(int argc, char** argv, bool yearOnly) {
    if (argc > 3) refuseWordTooMany(argv[3]);
    platform::Date date = platform::getDate();
    date.day = 1;
    if (argc == 3) {
        const char* form = yearOnly ? "a year is written in digits, such as 2027" : "a month is yyyy-mm, such as 2027-03";
        std::string text = argv[2];
        bool digits = text.size() == (yearOnly ? 4u : 7u);
        for (size_t i = 0; i < text.size() && digits; ++i) digits = i == 4 ? text[i] == '-' : text[i] >= '0' && text[i] <= '9';
        if (!digits) refuseListingValue(argv[2], "%s", form);
        int month = yearOnly ? 1 : (text[5] - '0') * 10 + (text[6] - '0');
        if (month < 1 || month > 12) refuseListingValue(argv[2], "no month %d", month);
        text += yearOnly ? "-01-01" : "-01";
        if (!readDate(text.c_str(), date)) refuseListingValue(argv[2], "no year 0");
    }
    checkYear(date.year, argc == 3 ? argv[2] : nullptr);
    return date;
}

}  // namespace

int jsonListing(const ChurchDay& first, int count) {
    if (!jsonAvailable()) return writeError(jsonMissingLine);
    return sayWriteError(writeListing(jsonDays(first, count)));
}

bool takeFlag(int& argc, char** argv, const char* flag) {
    bool found = false;
    int kept = 2;
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], flag) == 0) found = true;
        else argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

int runMonthOption(int argc, char** argv) {
    bool mondayFirst = takeFlag(argc, argv, "--monday");
    bool json = takeFlag(argc, argv, "--json");
    platform::Date month = monthArgument(argc, argv, false);
    if (json) return jsonListing(churchDay(month.year, month.month, 1), daysInMonth(month.year, month.month));
    int columns = terminalColumns();
    if (columns > 0 && columns < monthColumns) {
        return writeError("tavir: --month: the terminal is too narrow (" + std::to_string(columns) +
                          " columns; the month needs " + std::to_string(monthColumns) + ")");
    }
    GridStyle style = terminalStyle();
    style.mondayFirst = mondayFirst;
    style.wrapWidth = columns;
    return sayWriteError(writeListing(monthListing(month.year, month.month, style)));
}

int runCalendarOption(int argc, char** argv) {
    bool mondayFirst = takeFlag(argc, argv, "--monday");
    platform::Date year = monthArgument(argc, argv, true);
    int columns = terminalColumns();
    if (columns > 0 && columns < monthColumns) {
        return writeError("tavir: --calendar: the terminal is too narrow (" + std::to_string(columns) +
                          " columns; a month needs " + std::to_string(monthColumns) + ")");
    }
    GridStyle style = terminalStyle();
    style.mondayFirst = mondayFirst;
    int across = columns > 0 && columns < calendarColumns ? 1 : 3;
    style.wrapWidth = columns;
    return sayWriteError(writeListing(calendarListing(year.year, across, style)));
}
