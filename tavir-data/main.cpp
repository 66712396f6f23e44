// tavir-data: compiles the message sources into the program's built-in
// message tables and the message file, or into a message file for the
// program built with it; shows a message, lists the days, prints figures.
#include <getopt.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "calendar/church_year.h"
#include "console/platform.h"
#include "cli/remake_command.h"
#include "tavir-data/capture_platform.h"
#include "tavir-data/compile.h"
#include "tavir-data/day_listing.h"
#include "tavir-data/dictionary_words.h"
#include "tavir-data/existing_dictionary.h"
#include "tavir-data/file_stamp.h"
#include "tavir-data/text_places.h"
#include "tavir-data/output_files.h"
#include "tavir-data/regular_file.h"
#include "tavir-data/standard_output.h"

namespace {

const char* usage =
    "usage: tavir-data build [--file FILE]\n"
    "       tavir-data build --tables FILE [--file FILE]\n"
    "       tavir-data show N [FILE]\n"
    "       tavir-data check FILE\n"
    "       tavir-data days [N]\n"
    "       tavir-data words [PREFIX]\n"
    "       tavir-data stats [FILE]\n"
    "       tavir-data --help | --version\n"
    "options for all: --messages DIR     the message texts (default: those installed\n"
    "                                    with the tool, or those of its build)\n"
    "                 --over-installed   with --messages DIR: the installed texts for\n"
    "                                    every number that DIR has no text for\n"
    "                 --filler FILE      the filler word list (default: built in)\n"
    "\n"
    "build --file F packs the texts with the dictionary built into this tavir-data\n"
    "and its tavir, so F works with that program through /F; a word the dictionary\n"
    "lacks is an error. build --tables T --file F makes a new dictionary, the C++\n"
    "source T, and a file F that only a tavir compiled with T can show. Every file\n"
    "holds a stamp of the dictionary and the index it was packed for: a tavir built\n"
    "with others passes it over.\n"
    "show N: message N (0 to 270) of the texts, or of the message file FILE.\n"
    "check FILE: whether FILE was made for this tavir, and every record reads.\n"
    "days: the days and their messages; days N: the days that can show message N.\n"
    "words: the dictionary's words, one a line; with PREFIX those that begin so.\n"
    "stats: the figures of the compiled texts; with FILE, whether it fits this tavir.\n"
    "\n"
    "A message set of your own, which tavir finds in ~/.config/tavir (after the\n"
    "current folder, before its own), where no install writes: a folder holding\n"
    "only your own texts (NNN.txt), and the installed ones for the rest,\n"
    "  mkdir -p ~/.config/tavir && tavir-data build --over-installed\n"
    "    --messages my-texts --file ~/.config/tavir/TAVIR.DAT\n"
    "and the same command again after each upgrade of tavir.\n";

// Says what was wrong with the command line, then gives the usage.
int usageError(const std::string& what) {
    std::fprintf(stderr, "tavir-data: %s\n", what.c_str());
    std::fputs(usage, stderr);
    return 2;
}

struct Options {
    std::string command;
    std::vector<std::string> arguments;
    std::string messageDir;  // empty: the texts installed with the tool, or those of its build
    std::string fillerFile;  // empty: the list built in
    std::string tablesFile;  // empty: pack with the built-in dictionary
    std::string messageFile = "TAVIR.DAT";
    bool overInstalled = false;
    std::string underDir;    // with --over-installed: the installed texts, for the numbers messageDir lacks
};

#ifdef TAVIR_DATA_BUILT_IN_TABLES
constexpr bool hasBuiltInTables = true;

// The dictionary and the index of the program this tool was built with.
const CompiledDictionary& builtInDictionary() {
    static const CompiledDictionary d = dictionaryFromTables(WordTable, TextPool, DigramTable);
    return d;
}
std::vector<MessageIndexEntry> builtInIndex() {
    return std::vector<MessageIndexEntry>(MessageIndex, MessageIndex + messageIndexSize);
}
#else
constexpr bool hasBuiltInTables = false;
const CompiledDictionary& builtInDictionary() {
    static const CompiledDictionary none;
    return none;
}
std::vector<MessageIndexEntry> builtInIndex() { return {}; }
#endif

// Writes every output or none, or says why not; no output may be one of
// the files the texts were compiled from.
bool writeOrReport(const Options& o, const CompiledMessages& c, const std::vector<OutputFile>& outputs) {
    std::vector<std::string> inputs{o.fillerFile};
    for (const std::string& source : c.sourceFiles) {
        if (!source.empty()) inputs.push_back(source);
    }
    std::string error;
    if (writeOutputs(outputs, inputs, error)) return true;
    std::fprintf(stderr, "tavir-data: %s\n", error.c_str());
    return false;
}

void reportErrors(const std::vector<std::string>& errors) {
    for (const std::string& e : errors) std::fprintf(stderr, "tavir-data: %s\n", e.c_str());
}

bool compileOrReport(const Options& o, CompiledMessages& c) {
    std::vector<std::string> errors;
    if (compileMessages(o.messageDir, o.fillerFile, c, errors, o.underDir)) return true;
    reportErrors(errors);
    return false;
}

// Where the texts came from: "261 texts from DIR", or with the installed
// ones under DIR's, "2 texts from DIR, 259 from the installed texts (PATH)".
std::string textsTaken(const Options& o, const CompiledMessages& c) {
    int own = 0, installed = 0;
    const std::string underPrefix = o.underDir + "/";
    for (int n = 0; n < messageCount; ++n) {
        if (isRepeat(n)) continue;
        if (!o.underDir.empty() && c.sourceFiles[n].compare(0, underPrefix.size(), underPrefix) == 0) {
            ++installed;
        } else {
            ++own;
        }
    }
    std::string taken = std::to_string(own) + (own == 1 ? " text from " : " texts from ") + o.messageDir;
    if (!o.underDir.empty()) taken += ", " + std::to_string(installed) + " from the installed texts (" + o.underDir + ")";
    return taken;
}

// A message file for the program this tool was built with: its dictionary
// and its index, and nothing written unless every text fits them.
int buildForThisProgram(const Options& o) {
    if (!hasBuiltInTables) {
        std::fprintf(stderr, "tavir-data: this build of tavir-data has no dictionary of its own; "
                             "give --tables FILE to make one\n");
        return 2;
    }
    CompiledMessages c;
    std::vector<std::string> errors;
    if (!packWithDictionary(o.messageDir, builtInDictionary(), builtInIndex(), c, errors, o.underDir)) {
        reportErrors(errors);
        if (o.messageFile.empty()) std::fprintf(stderr, "tavir-data: nothing written\n");
        else std::fprintf(stderr, "tavir-data: %s not written\n", o.messageFile.c_str());
        return 1;
    }
    if (!writeOrReport(o, c, {{o.messageFile, c.layout.file.data(), c.layout.file.size()}})) return 1;
    std::printf("wrote %s for this build of tavir %s: %s\n", o.messageFile.c_str(), TAVIR_VERSION,
                textsTaken(o, c).c_str());
    return 0;
}

int build(const Options& o) {
    if (!o.arguments.empty()) return usageError("build takes no word but its options; \"" + o.arguments[0] + "\" is one too many");
    if (o.tablesFile.empty()) return buildForThisProgram(o);
    CompiledMessages c;
    if (!compileOrReport(o, c)) return 1;
    std::string source = generateTableSource(c);
    if (!writeOrReport(o, c,
                       {{o.tablesFile, source.data(), source.size()},
                        {o.messageFile, c.layout.file.data(), c.layout.file.size()}})) {
        return 1;
    }
    std::printf("wrote %s and %s, a new dictionary and index: %s\n", o.tablesFile.c_str(), o.messageFile.c_str(),
                textsTaken(o, c).c_str());
    return 0;
}

// A message number given as an argument, 0..270; -1, after saying so, for
// any other word.
long messageNumberArgument(const std::string& word) {
    char* end = nullptr;
    long n = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || n < 0 || n >= messageCount) {
        std::fprintf(stderr, "tavir-data: no message %s (0..270)\n", word.c_str());
        return -1;
    }
    return n;
}

// The program's words for a fault of the file `name`, as the tool says them;
// for a file made for another build, why, and what makes it again.
int reportFault(const std::string& name, const Fault& fault) {
    std::fprintf(stderr, "tavir-data: %s: %s", name.c_str(), faultWords(fault).c_str());
    if (fault.kind == FaultKind::otherBuild) {
        std::fprintf(stderr, ": %s; make it again from your texts with: %s %s", otherBuildReason, remakeCommand,
                     name.c_str());
    }
    std::fputc('\n', stderr);
    return 1;
}

// A message file as the program takes one: a regular file, read up to one
// byte past the length the program checks; false, and said, when it cannot
// be opened.
bool readMessageFile(const std::string& path, std::vector<uint8_t>& file) {
    std::string bytes;
    FileRead read = readRegularFile(path, messageFileLength + 1, bytes);
    if (read == FileRead::cannotOpen) {
        Fault cannotOpen;
        cannotOpen.kind = FaultKind::noMessageFile;
        reportFault(path, cannotOpen);
        return false;
    }
    // Too long or no regular file: the program's reader finds its length wrong.
    if (read != FileRead::read) bytes.clear();
    file.assign(bytes.begin(), bytes.end());
    return true;
}


int show(const Options& o) {
    if (o.arguments.empty()) return usageError("show needs a message number");
    if (o.arguments.size() > 2) return usageError("show takes a number and a file; \"" + o.arguments[2] + "\" is one word too many");
    long n = messageNumberArgument(o.arguments[0]);
    if (n < 0) return 2;
    // A file is read as the program built with this tool reads it; the
    // texts alone are shown as compiled with a dictionary of their own.
    CompiledMessages c;
    const CompiledDictionary* dictionary = &builtInDictionary();
    std::vector<MessageIndexEntry> index = builtInIndex();
    std::vector<uint8_t> file;
    if (o.arguments.size() == 2 && !readMessageFile(o.arguments[1], file)) return 1;
    if (o.arguments.size() == 1 || !hasBuiltInTables) {
        if (!compileOrReport(o, c)) return 1;
        dictionary = &c.dictionary;
        index = c.layout.index;
        if (o.arguments.size() == 1) file = c.layout.file;
    }
    std::string text;
    if (Fault fault = showThroughProgram(*dictionary, index, file, static_cast<int16_t>(n), text)) {
        return reportFault(o.arguments.size() == 2 ? o.arguments[1] : o.messageDir, fault);
    }
    std::fwrite(text.data(), 1, text.size(), stdout);  // it ends with its own line break
    return 0;
}

// Whether a message file is one this tool's tavir shows: its length, its
// stamp, and every record read as the program reads it.
int check(const Options& o) {
    if (o.arguments.size() != 1) {
        return usageError(o.arguments.empty() ? "check needs a message file"
                                              : "check takes one file; \"" + o.arguments[1] + "\" is one word too many");
    }
    if (!hasBuiltInTables) {
        std::fprintf(stderr, "tavir-data: this build of tavir-data has no dictionary of its own\n");
        return 2;
    }
    const std::string& path = o.arguments[0];
    std::vector<uint8_t> file;
    if (!readMessageFile(path, file)) return 1;
    const std::vector<MessageIndexEntry> index = builtInIndex();
    for (int n = 0; n < messageCount; ++n) {
        std::string text;
        Fault fault = showThroughProgram(builtInDictionary(), index, file, static_cast<int16_t>(n), text);
        if (fault.kind == FaultKind::damagedRecord) {
            std::fprintf(stderr, "tavir-data: %s: made for this build of tavir, but message %d, the record at byte %u, "
                                 "is damaged: Message file data error\n",
                         path.c_str(), n, index[n].fileOffset);
            return 1;
        }
        if (fault) return reportFault(path, fault);
    }
    std::printf("%s: made for this build of tavir %s; every record reads\n", path.c_str(), TAVIR_VERSION);
    return 0;
}

// The day kind of a date by the computed calendar of /Y, or -1 outside its
// years.
int dayKindOfDate(int year, int month, int day) {
    if (year < firstChurchYear || year > lastChurchYear) return -1;
    return classifyDate(static_cast<int16_t>(year), static_cast<uint8_t>(month), static_cast<uint8_t>(day));
}

int days(const Options& o) {
    if (o.arguments.size() > 1) return usageError("days takes one number; \"" + o.arguments[1] + "\" is one word too many");
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) {
        std::fprintf(stderr, "tavir-data: the clock's time has no local date, so no year to list\n");
        return 1;
    }
    // Far years are outside the calendar's, and show no dates.
    int year = local->tm_year > INT_MAX - 1900 ? INT_MAX : local->tm_year + 1900;
    if (o.arguments.empty()) {
        std::fputs(listDays(year, dayKindOfDate).c_str(), stdout);
        return 0;
    }
    long n = messageNumberArgument(o.arguments[0]);
    if (n < 0) return 2;
    std::fputs(listDaysShowing(static_cast<int>(n), year, dayKindOfDate).c_str(), stdout);
    return 0;
}

// A rule of thumb for the entries a set of texts needs while it is written:
// some 1200 common words, and about 8 new ones for each text, which for all
// 261 texts comes to 3288, just inside the 3300 entries of the dictionary.
constexpr size_t budgetCommonWords = 1200;
constexpr size_t budgetWordsPerText = 8;

// The dictionary's figures: its entries and how the pool holds them.
void printDictionaryFigures(const CompiledMessages& c) {
    const CompiledDictionary& d = c.dictionary;
    size_t byKind[3] = {}, fillerByKind[3] = {};
    // Entries the messages use are those with a use count; the numbering
    // puts them first, in order of frequency.
    for (size_t w = 0; w < d.entries.size(); ++w) {
        if (w < d.realEntries) {
            ++byKind[d.entries[w].kind];
        } else {
            ++fillerByKind[d.entries[w].kind];
        }
    }
    const size_t texts = recordCount;  // every one is needed
    std::printf("message texts: %zu\n", texts);
    std::printf("entries in use: %zu (Capitalised %zu, Plain %zu, Joined %zu); budget %zu + %zu x %zu = %zu\n",
                d.realEntries, byKind[Capitalised], byKind[Plain], byKind[Joined], budgetCommonWords,
                budgetWordsPerText, texts, budgetCommonWords + budgetWordsPerText * texts);
    std::printf("words spelt as stem and ending: %zu\n", d.splitWords);
    std::printf("spare entries filled with real words: %zu (Capitalised %zu, Plain %zu)\n", d.fillerEntries,
                fillerByKind[Capitalised], fillerByKind[Plain]);
    std::printf("characters in all words: %zu\n", d.wordCharacters);
    std::printf("pool bytes used: %zu of %d (merged string %zu characters, %zu of them no pair can cover)\n",
                d.packedBytes, textPoolSize, d.mergedLength, d.uncoveredByPairs);
    std::printf("characters per pool byte: %.3f (lower bound on bytes %zu, at most %.3f)\n",
                d.packedBytes ? static_cast<double>(d.wordCharacters) / d.packedBytes : 0.0,
                (d.mergedLength + d.uncoveredByPairs + 1) / 2,
                static_cast<double>(d.wordCharacters) / ((d.mergedLength + d.uncoveredByPairs + 1) / 2));
    std::printf("pool padding: %zu pairs spelt as two plain bytes\n", d.poolPaddingBytes);
}

// The message file's padding, and the rows the help pages take.
void printFileFigures(const CompiledMessages& c) {
    size_t filePadding = 0;
    for (int n = 0; n < messageCount; ++n) {
        if (!isRepeat(n)) filePadding += c.layout.index[n].byteLength - c.layout.shortest[n];
    }
    std::printf("message file padding: %zu bytes\n", filePadding);
    // Both help pages on one screen: the start-up line break, page 0, the
    // blank row of the prompt's line break, page 1 from the prompt's row, and
    // the exit's row below it (where a changed mode asks for a key).
    auto lines = [&](int n) { return std::count(c.texts[n].begin(), c.texts[n].end(), '\n'); };
    long helpRows = 1 + lines(0) + 1 + lines(1) + 1;
    long rows = platform::screenRows;
    std::printf("help pages on one screen: %ld of %ld rows%s\n", helpRows, rows,
                helpRows > rows ? (", " + std::to_string(helpRows - rows) + " too many").c_str() : "");
}

// The chosen pairs, and each message's length beside its shortest encoding.
void printDigramsAndLengths(const CompiledMessages& c) {
    const CompiledDictionary& d = c.dictionary;
    std::printf("digrams:");
    for (size_t i = 1; i < d.digrams.size(); ++i) {
        std::printf("%s%c%c", (i - 1) % 20 == 0 ? "\n  " : " ", d.digrams[i].first, d.digrams[i].second);
    }
    std::printf("\nmessages (number: shortest encoding / length in the index; * fixed length):\n");
    int column = 0;
    for (int n = 0; n < messageCount; ++n) {
        if (isRepeat(n)) continue;
        bool fixedLength = false;
        for (const FixedRow& r : fixedRows()) fixedLength |= r.number == n;
        std::printf("  %3d: %3zu/%3d%c ", n, c.layout.shortest[n], c.layout.index[n].byteLength,
                    fixedLength ? '*' : ' ');
        if (++column % 6 == 0) std::printf("\n");
    }
    std::printf("\n");
}

int stats(const Options& o) {
    if (o.arguments.size() > 1) return usageError("stats takes one file; \"" + o.arguments[1] + "\" is one word too many");
    std::vector<uint8_t> file;
    if (!o.arguments.empty() && !readMessageFile(o.arguments[0], file)) return 1;
    CompiledMessages c;
    if (!compileOrReport(o, c)) return 1;
    printDictionaryFigures(c);
    printFileFigures(c);
    printDigramsAndLengths(c);
    if (o.arguments.empty()) return 0;
    // Whether the program opens the file, as its reader judges it: the
    // length and the stamp of the tool's tables, or where the tool has none
    // of the texts' own, which are the ones a file of theirs is made for.
    const std::string& path = o.arguments[0];
    std::string text;
    Fault fault = hasBuiltInTables ? showThroughProgram(builtInDictionary(), builtInIndex(), file, 0, text)
                                   : showThroughProgram(c.dictionary, c.layout.index, file, 0, text);
    if (fault.kind == FaultKind::otherBuild) {
        std::printf("%s: %s\n", path.c_str(), otherBuildReason);
        return 1;
    }
    if (fault.kind == FaultKind::wrongFileLength) {
        std::printf("%s: %s\n", path.c_str(), faultWords(fault).c_str());
        return 1;
    }
    std::printf("%s: %s\n", path.c_str(), hasBuiltInTables ? "made for this build of tavir" : "made for the tables of these texts");
    return 0;
}

int words(const Options& o) {
    if (o.arguments.size() > 1) return usageError("words takes one prefix; \"" + o.arguments[1] + "\" is one word too many");
    if (!hasBuiltInTables) {
        std::fprintf(stderr, "tavir-data: this build of tavir-data has no dictionary of its own\n");
        return 2;
    }
    for (const std::string& w : dictionaryWords(builtInDictionary(), o.arguments.empty() ? "" : o.arguments[0])) {
        std::printf("%s\n", w.c_str());
    }
    return 0;
}

// Whether the command reads the message texts: build and stats always,
// show without a file, or with one when the tool has no tables to read it
// (a command of too few or too many words says so first).
bool readsTexts(const Options& o) {
    size_t words = o.arguments.size();
    if (o.command == "build") return words == 0;
    if (o.command == "stats") return words <= 1;
    return o.command == "show" && (words == 1 || (words == 2 && !hasBuiltInTables));
}

}  // namespace

int main(int argc, char** argv) {
    guardStandardOutput();
    Options o;
    const option longOptions[] = {
        {"messages", required_argument, nullptr, 'm'}, {"filler", required_argument, nullptr, 'f'},
        {"tables", required_argument, nullptr, 't'},   {"file", required_argument, nullptr, 'o'},
        {"over-installed", no_argument, nullptr, 'u'}, {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'v'},        {nullptr, 0, nullptr, 0},
    };
    // "-": the command and its words come back in their order, as 1; ":": a
    // missing value comes back as ':'. The tool says what was wrong itself.
    opterr = 0;
    bool help = false;
    bool version = false;
    for (int c; (c = getopt_long(argc, argv, "-:", longOptions, nullptr)) != -1;) {
        switch (c) {
        case 1:
            if (o.command.empty()) o.command = optarg;
            else o.arguments.push_back(optarg);
            break;
        case 'm': o.messageDir = optarg; break;
        case 'f': o.fillerFile = optarg; break;
        case 't': o.tablesFile = optarg; break;
        case 'o': o.messageFile = optarg; break;
        case 'u': o.overInstalled = true; break;
        case 'h': help = true; break;
        case 'v': version = true; break;
        case ':': return usageError(std::string(argv[optind - 1]) + " needs a value");
        default:  // '?': an option it does not know
            return usageError("unknown option \"" +
                              (optopt != 0 ? std::string{'-', static_cast<char>(optopt)} : std::string(argv[optind - 1])) +
                              "\"");
        }
    }
    if (help || o.command == "help") {
        std::fputs(usage, stdout);
        return 0;
    }
    if (version) {
        std::printf("tavir-data %s\n", TAVIR_VERSION);
        return 0;
    }
    const char* commands[] = {"build", "show", "check", "days", "words", "stats"};
    if (o.command.empty()) return usageError("no command given");
    if (std::find(std::begin(commands), std::end(commands), o.command) == std::end(commands)) {
        return usageError("unknown command \"" + o.command + "\"");
    }
    if (o.overInstalled && o.messageDir.empty()) {
        return usageError("--over-installed needs --messages DIR, the folder of your own texts");
    }
    if ((o.messageDir.empty() || o.overInstalled) && readsTexts(o)) {
        std::vector<std::string> places = textPlaces(toolPath(argv[0]));
        std::string installed = firstFolder(places);
        if (installed.empty()) {
            std::string looked;
            for (const std::string& p : places) looked += (looked.empty() ? "" : " or ") + p;
            std::fprintf(stderr, "tavir-data: no %smessage texts found%s%s; give --messages DIR%s\n",
                         o.overInstalled ? "installed " : "", looked.empty() ? "" : " in ", looked.c_str(),
                         o.overInstalled ? " with every text" : "");
            return 1;
        }
        if (o.overInstalled) {
            // Named in the line build prints: without the tool's "bin/.." in it.
            char* real = realpath(installed.c_str(), nullptr);
            o.underDir = real != nullptr ? real : installed;
            std::free(real);
        } else {
            o.messageDir = installed;
        }
    }
    if (o.command == "build") return build(o);
    if (o.command == "show") return show(o);
    if (o.command == "stats") return stats(o);
    if (o.command == "check") return check(o);
    if (o.command == "words") return words(o);
    return days(o);
}
