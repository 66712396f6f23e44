// The fault's particulars and the line that tells them: one function for
// each kind of fault that has more to say.
#include "cli/error_line.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calendar/church_year.h"
#include "cli/appended_text.h"
#include "cli/message_file_places.h"
#include "cli/remake_command.h"
#include "cli/value_problems.h"
#include "console/posix/locale_text.h"
#include "console/posix/write_all.h"
#include "data/message_index.h"
#include "data/message_tables.h"

namespace errorLine {
namespace {

constexpr size_t wordCapacity = 200;  // a refused word is shown up to this length

// An error line as it is made; a line that does not fit is cut.
struct Line : AppendedText {
    // The text as it can be shown on a terminal, in quotes: every control
    // code (C0, DEL and C1: in UTF-8, or as a byte of its own, which is every
    // byte 128 to 159 where the locale is not UTF-8) as '?', so that no name
    // or word can move the cursor or set the terminal's title; cut after
    // `limit` bytes.
    void addShown(const char* text, size_t limit) {
        add("'");
        const auto* c = reinterpret_cast<const unsigned char*>(text);
        bool utf8 = localeIsUtf8();
        size_t n = 0;
        for (; c[n] != '\0' && n < limit; ++n) {
            bool control = c[n] < 32 || c[n] == 127 || (c[n] >= 0x80 && c[n] < 0xA0 && !(utf8 && continues(c, n)));
            bool utf8Control = utf8 && c[n] == 0xC2 && c[n + 1] >= 0x80 && c[n + 1] < 0xA0;
            if (utf8Control) ++n;  // both bytes of the one character
            add("%c", control || utf8Control ? '?' : static_cast<char>(c[n]));
        }
        add(c[n] != '\0' ? "...'" : "'");
    }

    // Whether byte n continues a character that the bytes before it began.
    static bool continues(const unsigned char* c, size_t n) {
        size_t start = n;
        while (start > 0 && n - start < 3 && (c[start] & 0xC0) == 0x80) --start;
        unsigned char lead = c[start];
        size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 1;
        return start < n && n - start < length;
    }

    void addWord(const char* word) { addShown(word, wordCapacity); }
    void addName(const char* name) { addShown(name, places::pathCapacity); }
};

bool isDateSwitch(const char* word) {
    return word[0] == '/' && (word[1] == 'T' || word[1] == 't');
}

void badSwitch(Line& line, const Fault& fault) {
    const char* word = fault.word;
    if (isDateSwitch(word)) {  // refused only for its date
        char why[80];
        valueProblems::describeDate(word + 2, "/T", why, sizeof why);
        line.add("tavir: /T: %s", why);
        return;
    }
    const char* meant = word[0] == '-' ? valueProblems::nearestLongOption(word) : nullptr;
    line.add("tavir: bad switch ");
    line.addWord(word);
    if (meant != nullptr) line.add("; did you mean %s?", meant);
    else line.add("; tavir --help lists the switches");
}

void badValue(Line& line, const Fault& fault, const char* option, const char* problem) {
    if (problem != nullptr) {
        line.add("tavir: %s: %s", option, problem);
        return;
    }
    if (fault.word == nullptr) {
        line.add("tavir: %s needs a value; tavir --help lists the options", option);
        return;
    }
    line.add("tavir: bad value ");
    line.addWord(fault.word);
    line.add(" for %s; tavir --help lists the options", option);
}

void whyNotOpened(Line& line, int16_t reason) {
    if (reason == places::notRegularFile) line.add(" (not a regular file)");
    else if (reason != ENOENT) line.add(" (%s)", strerror(reason));
}

void noMessageFile(Line& line, const Fault& fault) {
    const platform::FilesTried& tried = fault.file->names;
    line.add("%s", tried.count == 1 ? "tavir: no message file at" : "tavir: no message file at any of");
    for (int i = 0; i < tried.count; ++i) {
        line.add("%s ", i == 0 ? "" : ",");
        line.addName(tried.file[i].name);
        whyNotOpened(line, tried.file[i].reason);
    }
}

const char* openedName(const Fault& fault) {
    const platform::FilesTried& tried = fault.file->names;
    return tried.file[tried.count - 1].name;
}

// A length the run could not hold (a file of 2 GiB or more) is asked of
// the file again, by its name.
void wrongLength(Line& line, const Fault& fault) {
    long long length = fault.file->length;
    struct stat about {};
    if (length < 0 && stat(openedName(fault), &about) == 0 && S_ISREG(about.st_mode)) length = about.st_size;
    line.add("tavir: ");
    line.addName(openedName(fault));
    if (length < 0) {
        line.add(" is no regular file, so its length cannot be told");
    } else {
        line.add(" is %lld bytes long, not %ld", length, static_cast<long>(messageFileLength));
    }
}

void damagedRecord(Line& line, const Fault& fault) {
    line.add("tavir: ");
    line.addName(openedName(fault));
    line.add(": the record at byte %lu is damaged", static_cast<unsigned long>(activeMessageIndex[fault.record].fileOffset));
}

// A year or a day outside the computed calendar: what the option or /T
// named, when the caller told it.
void computedYears(Line& line, const char* option, const char* problem) {
    if (option != nullptr && problem != nullptr) {
        line.add("tavir: %s: %s", option, problem);
    } else {
        line.add("tavir: the church year is computed for %d to %d alone; /T names a day in them", firstChurchYear,
                 lastChurchYear);
    }
}

// When every file found was made for another build, or the one named was:
// each of them, and the command that makes one again.
void otherBuild(Line& line, const Fault& fault) {
    const platform::FilesTried& tried = fault.file->names;
    int count = 0;
    for (int i = 0; i < tried.count; ++i) count += tried.file[i].reason == madeForAnotherBuild;
    line.add("tavir:");
    const char* only = nullptr;
    for (int i = 0, shown = 0; i < tried.count; ++i) {
        if (tried.file[i].reason != madeForAnotherBuild) continue;
        ++shown;
        line.add("%s ", shown == 1 ? "" : shown == count ? " and" : ",");
        line.addName(tried.file[i].name);
        only = tried.file[i].name;
    }
    if (count == 1) {
        line.add(" was %s; make it again from your texts with: %s ", otherBuildReason, remakeCommand);
        line.addName(only);
    } else {
        line.add(" were %s; make each again from your texts with: %s FILE", otherBuildReason, remakeCommand);
    }
}

void tableYears(Line& line) {
    line.add("tavir: /M /Y gives the church year of any year from %d to %d", firstChurchYear, lastChurchYear);
}

}  // namespace

bool compose(const Fault& fault, const char* option, char* out, size_t capacity, const char* problem) {
    Line line{{out, capacity}};
    switch (fault.kind) {
    case FaultKind::invalidParameter:
        badSwitch(line, fault);
        break;
    case FaultKind::invalidValue:
        badValue(line, fault, option, problem);
        break;
    case FaultKind::noMessageFile:
        noMessageFile(line, fault);
        break;
    case FaultKind::wrongFileLength:
        wrongLength(line, fault);
        break;
    case FaultKind::otherBuild:
        otherBuild(line, fault);
        break;
    case FaultKind::damagedRecord:
        damagedRecord(line, fault);
        break;
    case FaultKind::tableYears:
        tableYears(line);
        break;
    case FaultKind::computedYears:
    case FaultKind::listingYears:
        computedYears(line, option, problem);
        break;
    case FaultKind::none:
        return false;
    }
    // The line feed even when the line was cut.
    if (line.used + 1 >= capacity) line.used = capacity - 2;
    out[line.used++] = '\n';
    out[line.used] = '\0';
    return true;
}

bool composeSkipped(const MessageFileSearch& search, char* out, size_t capacity) {
    Line line{{out, capacity}};
    const platform::FilesTried& tried = search.names;
    bool opened = tried.count > 0 && tried.file[tried.count - 1].reason == 0;
    for (int i = 0; i < tried.count; ++i) {
        const platform::FileTried& t = tried.file[i];
        if (t.reason == madeForAnotherBuild) {
            line.add("tavir: skipped ");
            line.addName(t.name);
            line.add(": %s; make it again from your texts with: %s ", otherBuildReason, remakeCommand);
            line.addName(t.name);
            line.add("\n");
        } else if (opened && i + 1 < tried.count && t.reason != ENOENT && t.reason != ENOTDIR) {
            line.add("tavir: passed over ");  // a folder, or a file that may not be read
            line.addName(t.name);
            whyNotOpened(line, t.reason);
            line.add("\n");
        }
    }
    return line.used > 0;
}

void write(const Fault& fault, const char* option, const char* problem) {
    // Each name may be given twice on a line.
    static char line[platform::filesTriedCapacity * (2 * places::pathCapacity + 200)];
    if (compose(fault, option, line, sizeof line, problem)) writeAll(STDERR_FILENO, line, strlen(line));
}

void writeOutputError(int error) {
    if (error == 0) return;
    char line[120];
    int n = snprintf(line, sizeof line, "tavir: cannot write the output: %s\n", strerror(error));
    if (n > 0) writeAll(STDERR_FILENO, line, static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1);
}

void writeSkipped(const MessageFileSearch& search) {
    static char lines[platform::filesTriedCapacity * (2 * places::pathCapacity + 200)];
    if (composeSkipped(search, lines, sizeof lines)) writeAll(STDERR_FILENO, lines, strlen(lines));
}

}  // namespace errorLine
