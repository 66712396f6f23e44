// Listing the day kinds: their names as the program's listings give them,
// and the message numbers of each range.
#include "tavir-data/day_listing.h"

#include <cstdio>
#include <iterator>

#include "calendar/church_year.h"
#include "listings/church_days.h"
#include "listings/day_names.h"
#include "tavir-data/message_layout.h"
#include "data/day_kind_table.h"

namespace {

// The title, or the season's name marked as having none.
std::string dayName(int kind) {
    std::string title = dayKindTitle(kind);
    return title.empty() ? seasonName(kind) + " [season, no title]" : title;
}

// The kind's messages that have a text of their own, as runs "a-b".
std::string messageNumbers(int kind) {
    const DayKindRow& row = DayKindTable[kind];
    std::string list;
    int runStart = -1, previous = -2;
    auto closeRun = [&]() {
        if (runStart < 0) return;
        if (!list.empty()) list += ", ";
        list += std::to_string(runStart);
        if (previous > runStart) {
            list += '-';
            list += std::to_string(previous);
        }
    };
    for (int n = row.firstMessage; n < row.firstMessage + row.messageCount; ++n) {
        if (isRepeat(n)) continue;
        if (n != previous + 1) {
            closeRun();
            runStart = n;
        }
        previous = n;
    }
    closeRun();
    return list;
}

// The first date of `year` that has day kind `kind`, or "-".
std::string sampleDate(int kind, int year, DateClassifier classify) {
    if (classify == nullptr) return "-";
    for (int month = 1; month <= 12; ++month) {
        int days = daysInMonth(static_cast<int16_t>(year), static_cast<uint8_t>(month));
        for (int day = 1; day <= days; ++day) {
            int found = classify(year, month, day);
            if (found < 0) return "-";
            if (found == kind) return std::to_string(day) + " " + monthName(month);
        }
    }
    return "-";
}

std::string heading(int year) {
    char line[128];
    std::snprintf(line, sizeof line, "%-4s  %-17s  %-23s  %s\n", "kind", ("e.g. in " + std::to_string(year)).c_str(),
                  "messages", "day");
    return line;
}

std::string dayLine(int kind, int year, DateClassifier classify) {
    char line[256];
    std::snprintf(line, sizeof line, "%4d  %-17s  %-23s  %s\n", kind, sampleDate(kind, year, classify).c_str(),
                  messageNumbers(kind).c_str(), dayName(kind).c_str());
    return line;
}

}  // namespace

std::string listDays(int year, DateClassifier classify) {
    std::string out = heading(year);
    for (int kind = 0; kind < dayKindCount; ++kind) out += dayLine(kind, year, classify);
    return out;
}

std::string listDaysShowing(int number, int year, DateClassifier classify) {
    if (number < 0 || number >= messageCount) {
        return "There is no message " + std::to_string(number) + "; messages are numbered 0 to " +
               std::to_string(messageCount - 1) + ".\n";
    }
    if (number < helpPageCount) return "Message " + std::to_string(number) + " is a help page; no day shows it.\n";
    int own = isRepeat(number) ? number - 1 : number;
    std::string out = "Message " + std::to_string(number) + " can be shown on:\n";
    if (isRepeat(number)) {
        out = "Message " + std::to_string(number) + " has no text of its own: it shows message " +
              std::to_string(own) + " again, which so comes up twice as often. It can be shown on:\n";
    }
    out += heading(year);
    for (int kind = 0; kind < dayKindCount; ++kind) {
        const DayKindRow& row = DayKindTable[kind];
        if (number >= row.firstMessage && number < row.firstMessage + row.messageCount) {
            out += dayLine(kind, year, classify);
        }
    }
    return out;
}
