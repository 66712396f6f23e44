// Writing the iCalendar file. Every event is an all-day one and transparent,
// so that no feast marks a day busy; its UID comes from its date and its
// name, and DTSTAMP is fixed, so that the same years give the same file.
#include "listings/ics_calendar.h"

#include <string.h>

#include "calendar/church_year.h"
#include "listings/church_days.h"
#include "listings/church_seasons.h"
#include "listings/listing_run.h"
#include "listings/readings.h"

namespace {

constexpr size_t lineOctets = 75;  // the longest line, CRLF aside
constexpr const char* fixedStamp = "20000101T000000Z";

std::string event(const ChurchDay& start, const ChurchDay& end, const std::string& name, LiturgicalColour colour,
                  const std::string& description) {
    std::string summary = withoutFullStop(name);
    std::string out = icsLine("BEGIN:VEVENT");
    out += icsLine("UID:" + compactDate(start) + "-" + icsSlug(name) + "@tavir");
    out += icsLine(std::string("DTSTAMP:") + fixedStamp);
    out += icsLine("DTSTART;VALUE=DATE:" + compactDate(start));
    if (end.year <= lastChurchYear) {
        out += icsLine("DTEND;VALUE=DATE:" + compactDate(end));
    } else {
        // A date of the year 10000 has no form in iCalendar: the length instead.
        uint32_t days = daySerial(end.year, end.month, end.day) - daySerial(start.year, start.month, start.day);
        out += icsLine("DURATION:P" + std::to_string(days) + "D");
    }
    out += icsLine("SUMMARY:" + icsEscaped(summary));
    std::string text = icsParagraphs(description);
    if (!text.empty()) out += icsLine("DESCRIPTION:" + icsEscaped(text));
    out += icsLine(std::string("COLOR:") + cssColourName(colour));
    out += icsLine("TRANSP:TRANSPARENT");
    out += icsLine("END:VEVENT");
    return out;
}

// The day after `d`; after the calendar's last day only its date, 1
// January 10000, which nothing classifies.
ChurchDay dayAfter(ChurchDay d) {
    ChurchDay next = d;
    if (nextChurchDay(next)) return next;
    return ChurchDay{static_cast<int16_t>(d.year + 1), 1, 1, 0, false};
}

}  // namespace

std::string icsEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string icsParagraphs(const std::string& text) {
    std::string out;
    bool lineStart = true;  // only blanks since the last line break
    int breaks = 0;         // line breaks since the last character shown
    for (char c : text) {
        if (c == '\n') {
            ++breaks;
            lineStart = true;
            continue;
        }
        if (lineStart && c == ' ') continue;
        if (!out.empty() && breaks > 0) out += breaks > 1 ? "\n\n" : " ";
        breaks = 0;
        lineStart = false;
        out += c;
    }
    return out;
}

std::string icsLine(const std::string& line) {
    std::string out;
    size_t at = 0;
    size_t room = lineOctets;
    while (line.size() - at > room) {
        size_t cut = at + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > at + 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line, at, cut - at);
        out += "\r\n ";
        at = cut;
        room = lineOctets - 1;  // the blank that opens a folded line counts
    }
    out.append(line, at, std::string::npos);
    out += "\r\n";
    return out;
}

std::string icsSlug(const std::string& name) {
    std::string slug;
    bool gap = false;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
            letter = true;
        }
        if (!letter) {
            gap = true;
            continue;
        }
        if (gap && !slug.empty()) slug += '-';
        gap = false;
        slug += c;
    }
    return slug;
}

// A season is a run of days that lie in it, the feasts among them included;
// the first and the last run are cut at the years' ends.
std::string icsCalendar(int16_t first, int16_t last) {
    std::string out = icsLine("BEGIN:VCALENDAR");
    out += icsLine("VERSION:2.0");
    out += icsLine("PRODID:-//TAVIR//TAVIR " TAVIR_VERSION "//EN");
    out += icsLine("CALSCALE:GREGORIAN");
    out += icsLine("METHOD:PUBLISH");
    out += icsLine("NAME:TAVIR church year");
    out += icsLine("X-WR-CALNAME:TAVIR church year");
    ChurchDay d = churchDay(first, 1, 1);
    ChurchDay seasonStart = d;
    const char* season = seasonPlace(d).season;
    for (;;) {
        ChurchDay next = dayAfter(d);
        if (d.titled) {
            out += event(d, next, dayName(d), colourOfDay(d), messageWithReadings(messageText(messageOfDay(d)), d));
        }
        bool atEnd = next.year > last;
        const char* nextSeason = atEnd ? nullptr : seasonPlace(next).season;
        // A season's colour is that of its last day: the one its ordinary days have.
        if (atEnd || strcmp(nextSeason, season) != 0) {
            out += event(seasonStart, next, season, seasonPlace(d).seasonColour, "");
            if (atEnd) break;
            seasonStart = next;
            season = nextSeason;
        }
        d = next;
    }
    out += icsLine("END:VCALENDAR");
    return out;
}
