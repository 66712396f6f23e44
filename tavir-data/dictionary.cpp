// Building the dictionary: entries counted and numbered, windows packed,
// spare entries and spare pool bytes filled with real words.
#include "tavir-data/dictionary.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tavir-data/capture_platform.h"
#include "tavir-data/packer.h"

namespace {

bool lowerWord(const std::string& w) {
    if (w.empty()) return false;
    for (char c : w) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}


// Respells rare words as a stem and a Joined ending, rarest first, until the
// entries fit in `limit` or no word can be respelt. Each respelt word saves
// its entry, since its stem is an entry already; an ending costs an entry
// the first time it is used. Returns the number of words respelt.
size_t respellRareWords(std::vector<std::vector<Token>>& messages, std::map<Token, size_t>& counts, size_t limit) {
    std::vector<std::pair<size_t, Token>> candidates;
    for (auto& [t, c] : counts) {
        if (t.kind != Joined) candidates.push_back({c, t});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t respelt = 0;
    for (auto& [count, word] : candidates) {
        if (counts.size() <= limit) break;
        const std::string& w = word.window;
        for (const char* ending : respellingEndings) {
            std::string e = ending;
            if (!endsWithRespelling(w, e)) continue;
            Token stem{word.kind, w.substr(0, w.size() - e.size())};
            if (!counts.count(stem)) continue;
            counts.erase(word);
            for (auto& message : messages) {
                std::vector<Token> out;
                for (size_t i = 0; i < message.size(); ++i) {
                    if (message[i] != word) {
                        out.push_back(message[i]);
                        continue;
                    }
                    bool blankAfter = i + 1 < message.size() && message[i + 1].kind != Joined;
                    Token end = endingEntry(e, blankAfter);
                    out.push_back(stem);
                    out.push_back(end);
                    ++counts[stem];
                    ++counts[end];
                }
                message = out;
            }
            ++respelt;
            break;
        }
    }
    return respelt;
}

// The texts that bring the most entries no other text uses, the ten
// heaviest first: the ones to shorten or reword when entries run out.
std::string heaviestTexts(const std::vector<std::vector<Token>>& messages, const std::map<Token, size_t>& counts) {
    struct Weight {
        size_t own;  // entries used in this message alone
        size_t number;
        std::vector<std::string> examples;
    };
    std::vector<Weight> weights;
    for (size_t n = 0; n < messages.size(); ++n) {
        std::map<Token, size_t> inThis;
        for (const Token& t : messages[n]) ++inThis[t];
        Weight w{0, n, {}};
        for (const Token& t : messages[n]) {
            auto here = inThis.find(t);
            if (here == inThis.end() || here->second != counts.at(t)) continue;
            ++w.own;
            if (w.examples.size() < 3) w.examples.push_back(shownWindow(t));
            inThis.erase(here);
        }
        if (w.own > 0) weights.push_back(w);
    }
    std::stable_sort(weights.begin(), weights.end(), [](const Weight& a, const Weight& b) { return a.own > b.own; });
    std::string list = "; the texts with the most entries that no other text uses:";
    for (size_t i = 0; i < weights.size() && i < 10; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%03zu.txt", weights[i].number);
        list += std::string("\n  ") + name + ": " + std::to_string(weights[i].own) + " (";
        for (size_t k = 0; k < weights[i].examples.size(); ++k) list += (k ? ", " : "") + weights[i].examples[k];
        list += weights[i].own > weights[i].examples.size() ? ", ...)" : ")";
    }
    return list;
}

// ---- the steps of compileDictionary ---------------------------------------------

// The entries of all the messages, each with the number of its uses; rare
// words respelt as a stem and an ending when there are too many.
bool countEntries(std::vector<std::vector<Token>>& messages, std::map<Token, size_t>& counts,
                  CompiledDictionary& out, std::string& error) {
    for (const auto& message : messages) {
        for (const Token& t : message) ++counts[t];
    }
    if (counts.size() > static_cast<size_t>(wordTableSize)) {
        out.splitWords = respellRareWords(messages, counts, wordTableSize);
    }
    if (counts.size() > static_cast<size_t>(wordTableSize)) {
        error = "the messages use " + std::to_string(counts.size()) + " dictionary entries, " +
                std::to_string(counts.size() - wordTableSize) + " more than the " +
                std::to_string(wordTableSize) + " the dictionary holds" + heaviestTexts(messages, counts);
        return false;
    }
    return true;
}

// Characters of `text` that no pair code can stand for: all but lower-case
// letters beside a lower-case letter, and blanks beside a blank.
size_t uncoveredByPairs(const std::string& text) {
    auto pairable = [](char a, char b) {
        return (a >= 'a' && a <= 'z' && b >= 'a' && b <= 'z') || (a == ' ' && b == ' ');
    };
    size_t uncovered = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        bool left = i > 0 && pairable(text[i - 1], text[i]);
        bool right = i + 1 < text.size() && pairable(text[i], text[i + 1]);
        if (!left && !right) ++uncovered;
    }
    return uncovered;
}

// The windows of `entries` merged, the pairs chosen for them, and the
// figures of both; fails when they do not pack into the pool.
bool packWindows(const std::vector<Token>& entries, MergedWindows& merged, std::vector<Digram>& table,
                 CompiledDictionary& out, std::string& error) {
    std::vector<std::string> windows;
    for (const Token& t : entries) windows.push_back(t.window);
    merged = mergeWindows(windows);
    table = digramTable(chooseDigrams(merged.text));
    out.packedBytes = minimalPoolBytes(merged.text, table);
    out.mergedLength = merged.text.size();
    out.uncoveredByPairs = uncoveredByPairs(merged.text);
    if (out.packedBytes > static_cast<size_t>(textPoolSize)) {
        error = "the dictionary's words pack into " + std::to_string(out.packedBytes) +
                " pool bytes, " + std::to_string(out.packedBytes - textPoolSize) +
                " more than the " + std::to_string(textPoolSize) + " of the pool";
        return false;
    }
    return true;
}

// The dictionary as its spare entries are filled: every entry with the
// position of its window in the pool's text.
struct Filling {
    std::vector<Token> entries;
    std::vector<size_t> positions;
    std::string text;
    std::set<Token> known;
    size_t spare = 0;
    size_t bytes = 0;  // the pool bytes of text, packed

    void add(const Token& t, size_t position, CompiledDictionary& out) {
        entries.push_back(t);
        positions.push_back(position);
        known.insert(t);
        --spare;
        ++out.fillerEntries;
    }
    // A new window at the end of the pool's text.
    void append(const Token& t, size_t cost, CompiledDictionary& out) {
        add(t, text.size(), out);
        text += t.window;
        bytes += cost;
    }
};

// The possessive ending, with and without the blank after it, in one
// window: with it any known word can take an 's ("Stephen's" is "Stephen"
// and "'s ") in a message file packed for this dictionary.
void addPossessive(const std::vector<Digram>& table, Filling& f, CompiledDictionary& out) {
    const Token possessive = endingEntry("'s", true), possessiveAlone = endingEntry("'s", false);
    const size_t cost = minimalPoolBytes(possessive.window, table);
    if (!f.known.count(possessive) && f.spare > 0 && f.bytes + cost <= static_cast<size_t>(textPoolSize)) {
        f.append(possessive, cost, out);
    }
    if (!f.known.count(possessiveAlone) && f.spare > 0 && f.known.count(possessive)) {
        size_t at = std::find(f.entries.begin(), f.entries.end(), possessive) - f.entries.begin();
        f.add(possessiveAlone, f.positions[at], out);
    }
}

// Real words on new windows at the end of the pool, as long as their bytes
// fit.
void addFillerWords(const std::vector<std::string>& fillerWords, const std::vector<Digram>& table, Filling& f,
                    CompiledDictionary& out) {
    for (const std::string& w : fillerWords) {
        if (f.spare == 0 || f.bytes >= static_cast<size_t>(textPoolSize)) break;
        Token t{Plain, w};
        if (!lowerWord(w) || f.known.count(t) || f.known.count(Token{Capitalised, w})) continue;
        size_t cost = minimalPoolBytes(w, table);
        if (f.bytes + cost > static_cast<size_t>(textPoolSize)) continue;
        f.append(t, cost, out);
    }
}

// A small vocabulary may leave too few characters to fill the pool even
// when spelt without pairs: numbers, which are words of the messages too,
// add windows of their own.
void addNumbers(Filling& f, CompiledDictionary& out) {
    for (int number = 0; f.spare > 0 && f.text.size() < static_cast<size_t>(textPoolSize); ++number) {
        Token t{Plain, std::to_string(number)};
        if (f.known.count(t)) continue;
        if (f.bytes + t.window.size() > static_cast<size_t>(textPoolSize)) break;
        f.append(t, t.window.size(), out);
    }
}

// The other form (Capitalised or Plain) of words already there, on their
// window, which costs no bytes.
void addOtherForms(Filling& f, CompiledDictionary& out) {
    size_t windowsSoFar = f.entries.size();
    for (size_t i = 0; i < windowsSoFar && f.spare > 0; ++i) {
        const Token& t = f.entries[i];
        if (t.kind == Joined || t.window.empty() || t.window[0] < 'a' || t.window[0] > 'z') continue;
        Token twin{t.kind == Plain ? static_cast<uint8_t>(Capitalised) : static_cast<uint8_t>(Plain), t.window};
        if (twin.kind == Plain && !lowerWord(twin.window)) continue;  // "tAVIR" has no plain form
        if (f.known.count(twin)) continue;
        f.add(twin, f.positions[i], out);
    }
}

// Fills the spare entries and the spare pool characters with real words.
bool fillSpares(const std::vector<std::string>& fillerWords, const std::vector<Digram>& table, Filling& f,
                CompiledDictionary& out, std::string& error) {
    addPossessive(table, f, out);
    addFillerWords(fillerWords, table, f, out);
    addNumbers(f, out);
    addOtherForms(f, out);
    if (f.spare > 0) {
        error = "not enough filler words to fill the " + std::to_string(f.spare) + " spare dictionary entries";
        return false;
    }
    if (f.text.size() < static_cast<size_t>(textPoolSize)) {
        error = "the dictionary's windows have only " + std::to_string(f.text.size()) +
                " characters, too few to fill the " + std::to_string(textPoolSize) + "-byte pool";
        return false;
    }
    return true;
}

// Word numbers by frequency, so that the commonest entries take one byte;
// entries used as often go by their order.
void numberByFrequency(const Filling& f, const std::map<Token, size_t>& counts, const EncodedPool& pool,
                       CompiledDictionary& out) {
    std::vector<size_t> order(f.entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto usesOf = [&](size_t i) {
        auto found = counts.find(f.entries[i]);
        return found == counts.end() ? size_t{0} : found->second;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        size_t ca = usesOf(a), cb = usesOf(b);
        if (ca != cb) return ca > cb;
        return f.entries[a] < f.entries[b];
    });
    for (size_t rank = 0; rank < order.size(); ++rank) {
        size_t i = order[rank];
        WordEntry e{};
        placeWindow(pool, f.positions[i], f.entries[i].window.size(), e.poolOffset, e.lengthCode);
        e.kind = f.entries[i].kind;
        out.entries.push_back(f.entries[i]);
        out.words.push_back(e);
        out.numberOf[f.entries[i]] = static_cast<int>(rank);
    }
}

// Every entry, rendered by the program's own renderer, gives its word.
bool everyEntryRendersItsWord(const CompiledDictionary& out, std::string& error) {
    for (int w = 0; w < wordTableSize; ++w) {
        if (renderThroughProgram(out, {w}) != spellTokens({out.entries[w]})) {
            error = "internal error: entry " + std::to_string(w) + " does not expand to its word";
            return false;
        }
    }
    return true;
}

}  // namespace

bool endsWithRespelling(const std::string& word, const std::string& ending) {
    return word.size() >= ending.size() + minStemLength &&
           word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

Token endingEntry(const std::string& ending, bool blankAfter) { return {Joined, blankAfter ? ending + " " : ending}; }

bool compileDictionary(std::vector<std::vector<Token>>& messages,
                       const std::vector<std::string>& fillerWords, CompiledDictionary& out,
                       std::string& error) {
    out = CompiledDictionary{};
    std::map<Token, size_t> counts;
    if (!countEntries(messages, counts, out, error)) return false;
    Filling f;
    for (auto& [t, c] : counts) f.entries.push_back(t);
    out.realEntries = f.entries.size();
    for (const Token& t : f.entries) out.wordCharacters += t.window.size();

    MergedWindows merged;
    std::vector<Digram> table;
    if (!packWindows(f.entries, merged, table, out, error)) return false;
    f.text = merged.text;
    f.positions = merged.positions;
    f.known = std::set<Token>(f.entries.begin(), f.entries.end());
    f.spare = wordTableSize - f.entries.size();
    f.bytes = out.packedBytes;
    if (!fillSpares(fillerWords, table, f, out, error)) return false;

    EncodedPool pool;
    if (!encodePool(f.text, table, textPoolSize, pool)) {
        error = "the pool cannot be encoded in exactly " + std::to_string(textPoolSize) + " bytes";
        return false;
    }
    out.poolPaddingBytes = textPoolSize - minimalPoolBytes(f.text, table);
    numberByFrequency(f, counts, pool, out);
    out.pool = pool.bytes;
    out.digrams = table;
    return everyEntryRendersItsWord(out, error);
}
