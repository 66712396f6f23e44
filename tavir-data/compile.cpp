// Compiling the message sources, and writing the generated tables.
#include "tavir-data/compile.h"

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "tavir-data/capture_platform.h"
#include "tavir-data/file_stamp.h"
#include "tavir-data/filler_words.h"
#include "tavir-data/message_source.h"
#include "tavir-data/regular_file.h"

bool readFile(const std::string& path, std::string& text) {
    return readRegularFile(path, sourceFileLimit, text) == FileRead::read;
}

namespace {

// NNN.txt with NNN a message number: the number, else -1.
int sourceNumber(const std::string& name) {
    if (name.size() != 7 || name.substr(3) != ".txt") return -1;
    for (int i = 0; i < 3; ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
    }
    return std::stoi(name.substr(0, 3));
}

std::string quoted(const std::string& window) {
    std::string q = "\"";
    for (char c : window) {
        if (c == static_cast<char>(lineBreakChar)) {
            q += "\\n";
        } else if (c == '\\' || c == '"') {
            q += '\\';
            q += c;
        } else {
            q += c;
        }
    }
    return q + "\"";
}

// Why the folder of the sources could not be opened.
std::string folderError(const std::string& dir, int error) {
    if (error == ENOENT) return dir + ": there is no such folder";
    if (error == ENOTDIR) return dir + ": not a folder";
    return dir + ": the folder cannot be read (" + std::strerror(error) + ")";
}

// The numbers without a text, runs of three or more as "first-last".
std::string missingTextsError(const std::string& dir, const std::vector<int>& missing) {
    std::string list;
    for (size_t i = 0; i < missing.size();) {
        size_t j = i;
        while (j + 1 < missing.size() && missing[j + 1] == missing[j] + 1) ++j;
        // Appended piece by piece: a literal joined to a new string makes
        // g++ 12 at -O3 warn of an overlap that cannot happen.
        if (i > 0) list += ", ";
        list += std::to_string(missing[i]);
        if (j >= i + 1) {
            list += j >= i + 2 ? "-" : ", ";
            list += std::to_string(missing[j]);
        }
        i = j + 1;
    }
    if (missing.size() == 1) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.txt", missing[0]);
        return dir + ": no text for message " + list + " (" + name + ")";
    }
    return dir + ": no texts for messages " + list + " (their NNN.txt)";
}

// The C++ source of each generated table.
std::string indexSource(const FileLayout& layout) {
    std::string s = "const MessageIndexEntry MessageIndex[messageIndexSize] = {\n";
    char buf[128];
    for (int n = 0; n < messageCount; ++n) {
        std::snprintf(buf, sizeof buf, "    {%u, %d},  // %d\n", layout.index[n].fileOffset,
                      layout.index[n].byteLength, n);
        s += buf;
    }
    return s + "};\n\n";
}

std::string wordTableSource(const CompiledDictionary& d) {
    static const char* kindNames[] = {"Capitalised", "Plain", "Joined"};
    std::string s = "const WordEntry WordTable[wordTableSize] = {\n";
    char buf[128];
    for (int w = 0; w < wordTableSize; ++w) {
        const WordEntry& e = d.words[w];
        std::snprintf(buf, sizeof buf, "    {%u, %u, %s},  // %d ", e.poolOffset, e.lengthCode,
                      kindNames[e.kind], w);
        s += buf;
        s += quoted(shownWindow(d.entries[w])) + "\n";
    }
    return s + "};\n\n";
}

std::string poolSource(const CompiledDictionary& d) {
    std::string s = "const uint8_t TextPool[textPoolSize] = {\n";
    char buf[128];
    for (size_t i = 0; i < d.pool.size(); i += 16) {
        s += "   ";
        for (size_t k = i; k < i + 16 && k < d.pool.size(); ++k) {
            std::snprintf(buf, sizeof buf, " %u,", d.pool[k]);
            s += buf;
        }
        s += "\n";
    }
    return s + "};\n\n";
}

std::string stampSource(const FileStamp& stamp) {
    std::string s = "const uint8_t MessageFileStamp[stampSize] = {";
    for (size_t i = 0; i < stamp.size(); ++i) s += (i == 0 ? "" : ", ") + std::to_string(stamp[i]);
    return s + "};\n\n";
}

std::string digramSource(const CompiledDictionary& d) {
    std::string s = "const Digram DigramTable[digramTableSize] = {\n";
    char buf[128];
    for (size_t i = 0; i < d.digrams.size(); ++i) {
        std::snprintf(buf, sizeof buf, "    {'%c', '%c'},  // %zu\n", d.digrams[i].first, d.digrams[i].second,
                      i + firstPairCode);
        s += buf;
    }
    return s + "};\n\n";
}

}  // namespace

namespace {

// Reads the texts of `dir` whose numbers are not yet `present` into out,
// marking them so; a name that is no message number's, or a repeat's, is
// an error, as is a text that cannot be read or reflowed.
bool readFolderTexts(const std::string& dir, CompiledMessages& out, std::vector<bool>& present,
                     std::vector<std::string>& errors) {
    std::vector<std::string> names;
    DIR* folder = opendir(dir.c_str());
    if (folder == nullptr) {
        errors.push_back(folderError(dir, errno));
        return false;
    }
    while (dirent* e = readdir(folder)) {
        std::string name = e->d_name;
        if (name.size() > 4 && name.substr(name.size() - 4) == ".txt") names.push_back(name);
    }
    closedir(folder);
    for (const std::string& name : names) {
        int n = sourceNumber(name);
        if (n < 0 || n >= messageCount) {
            errors.push_back(dir + "/" + name + ": not named after a message number 000..270");
            continue;
        }
        if (isRepeat(n)) {
            errors.push_back(dir + "/" + name + ": message " + std::to_string(n) + " repeats message " +
                             std::to_string(n - 1) + " and has no text of its own");
            continue;
        }
        if (present[n]) continue;  // an earlier folder's text; one folder holds one NNN.txt a number
        present[n] = true;         // a fault of its own is reported as that
        const std::string path = dir + "/" + name;
        std::string source;
        if (FileRead r = readRegularFile(path, sourceFileLimit, source); r != FileRead::read) {
            errors.push_back(path + ": " + whyNotRead(r));
            continue;
        }
        std::string text = reflowSource(source, path, errors);
        if (text.empty()) {
            errors.push_back(path + ": the message is empty");
            continue;
        }
        out.texts[n] = text;
        out.sourceFiles[n] = path;
    }
    return true;
}

}  // namespace

bool readMessageSources(const std::string& messageDir, CompiledMessages& out, std::vector<std::string>& errors,
                        const std::string& underDir) {
    out = CompiledMessages{};
    out.texts.assign(messageCount, "");
    out.tokens.assign(messageCount, {});
    out.words.assign(messageCount, {});
    out.sourceFiles.assign(messageCount, "");

    std::vector<bool> present(messageCount, false);
    if (!readFolderTexts(messageDir, out, present, errors)) return false;
    // The numbers the folder lacks, from the folder under it.
    if (!underDir.empty() && !readFolderTexts(underDir, out, present, errors)) return false;
    const std::string& lacking = underDir.empty() ? messageDir : underDir;
    std::vector<int> missing;
    for (int n = 0; n < messageCount; ++n) {
        if (!isRepeat(n) && !present[n]) missing.push_back(n);
    }
    if (!missing.empty()) errors.push_back(missingTextsError(lacking, missing));
    if (!errors.empty()) return false;

    for (int n = 0; n < messageCount; ++n) {
        if (isRepeat(n)) continue;
        // Every message ends with one line break, so that the cursor stands on
        // a fresh row after it: the prompts, the greeting and the exit's blank
        // row come there, and a message of n lines counts n breaks.
        out.texts[n] += '\n';
        out.tokens[n] = tokenise(out.texts[n]);
        if (spellTokens(out.tokens[n]) != out.texts[n]) {
            errors.push_back("internal error: message " + std::to_string(n) + " does not tokenise back to its text");
        }
    }
    for (int n = 0; n < messageCount; ++n) {
        if (isRepeat(n)) out.texts[n] = out.texts[n - 1];
    }
    return errors.empty();
}

bool readsBackAsItsTexts(const CompiledMessages& out, std::vector<std::string>& errors) {
    // Read every record back with the program's reader and render it as the
    // program does: it must give the message's text.
    bool same = true;
    for (int n = 0; n < messageCount; ++n) {
        std::string shown;
        Fault fault = showThroughProgram(out.dictionary, out.layout.index, out.layout.file, static_cast<int16_t>(n), shown);
        if (fault || shown != out.texts[n]) {
            errors.push_back("internal error: message " + std::to_string(n) +
                             " does not read back from the file as its text");
            same = false;
        }
    }
    return same;
}

bool compileMessages(const std::string& messageDir, const std::string& fillerFile, CompiledMessages& out,
                     std::vector<std::string>& errors, const std::string& underDir) {
    std::vector<std::string> fillerWords;
    std::string list = builtInFillerWords;
    bool sourcesRead = readMessageSources(messageDir, out, errors, underDir);
    FileRead read = FileRead::read;
    if (!fillerFile.empty() && (read = readRegularFile(fillerFile, sourceFileLimit, list)) != FileRead::read) {
        errors.push_back(fillerFile + ": the filler word list " + whyNotRead(read));
        return false;
    }
    if (!sourcesRead) return false;
    std::istringstream in(list);
    std::string word;
    while (in >> word) fillerWords.push_back(word);

    std::string error;
    if (!compileDictionary(out.tokens, fillerWords, out.dictionary, error)) {
        errors.push_back(error);
        return false;
    }
    for (int n = 0; n < messageCount; ++n) {
        for (const Token& t : out.tokens[n]) out.words[n].push_back(out.dictionary.numberOf.at(t));
    }
    if (!layoutMessageFile(out.words, out.layout, error)) {
        errors.push_back(error);
        return false;
    }
    writeStamp(out.layout.file, stampOf(out.dictionary, out.layout.index));
    return readsBackAsItsTexts(out, errors);
}

std::string generateTableSource(const CompiledMessages& c) {
    std::string s;
    s += "// The message tables, generated by tavir-data from data/messages: do not edit.\n";
    s += "#include \"data/message_tables.h\"\n";
    s += "#include \"messages/message_file.h\"\n";
    s += "#include \"messages/renderer.h\"\n\n";
    s += indexSource(c.layout);
    s += wordTableSource(c.dictionary);
    s += poolSource(c.dictionary);
    s += digramSource(c.dictionary);
    s += stampSource(stampOf(c.dictionary, c.layout.index));
    s += "namespace {\n";
    s += "constexpr Dictionary builtInDictionary{WordTable, TextPool, DigramTable};\n";
    s += "}\n";
    s += "constinit const Dictionary* activeDictionary = &builtInDictionary;\n";
    s += "constinit const MessageIndexEntry* activeMessageIndex = MessageIndex;\n";
    s += "constinit const uint8_t* activeMessageStamp = MessageFileStamp;\n";
    return s;
}
