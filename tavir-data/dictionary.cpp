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

    std::vector<Token> entries;
    for (auto& [t, c] : counts) entries.push_back(t);
    out.realEntries = entries.size();
    for (const Token& t : entries) out.wordCharacters += t.window.size();

    std::vector<std::string> windows;
    for (const Token& t : entries) windows.push_back(t.window);
    MergedWindows merged = mergeWindows(windows);
    std::vector<Digram> table = digramTable(chooseDigrams(merged.text));
    out.packedBytes = minimalPoolBytes(merged.text, table);
    out.mergedLength = merged.text.size();
    {
        // Characters that no pair code can stand for: all but lower-case
        // letters beside a lower-case letter, and blanks beside a blank.
        const std::string& m = merged.text;
        auto pairable = [](char a, char b) {
            return (a >= 'a' && a <= 'z' && b >= 'a' && b <= 'z') || (a == ' ' && b == ' ');
        };
        for (size_t i = 0; i < m.size(); ++i) {
            bool left = i > 0 && pairable(m[i - 1], m[i]);
            bool right = i + 1 < m.size() && pairable(m[i], m[i + 1]);
            if (!left && !right) ++out.uncoveredByPairs;
        }
    }
    if (out.packedBytes > static_cast<size_t>(textPoolSize)) {
        error = "the dictionary's words pack into " + std::to_string(out.packedBytes) +
                " pool bytes, " + std::to_string(out.packedBytes - textPoolSize) +
                " more than the " + std::to_string(textPoolSize) + " of the pool";
        return false;
    }

    // Spare entries: first real words on new windows at the end of the pool,
    // as long as their bytes fit; then the other form (Capitalised or Plain)
    // of words already there, which costs no bytes.
    std::string text = merged.text;
    std::vector<size_t> positions = merged.positions;
    std::set<Token> known(entries.begin(), entries.end());
    size_t spare = wordTableSize - entries.size();
    size_t bytes = out.packedBytes;
    auto addEntry = [&](const Token& t, size_t position) {
        entries.push_back(t);
        positions.push_back(position);
        known.insert(t);
        --spare;
        ++out.fillerEntries;
    };
    // The possessive ending first, with and without the blank after it, in
    // one window: with it any known word can take an 's ("Stephen's" is
    // "Stephen" and "'s ") in a message file packed for this dictionary.
    const Token possessive = endingEntry("'s", true), possessiveAlone = endingEntry("'s", false);
    const size_t possessiveCost = minimalPoolBytes(possessive.window, table);
    if (!known.count(possessive) && spare > 0 && bytes + possessiveCost <= static_cast<size_t>(textPoolSize)) {
        addEntry(possessive, text.size());
        text += possessive.window;
        bytes += possessiveCost;
    }
    if (!known.count(possessiveAlone) && spare > 0 && known.count(possessive)) {
        size_t at = std::find(entries.begin(), entries.end(), possessive) - entries.begin();
        addEntry(possessiveAlone, positions[at]);
    }
    for (const std::string& w : fillerWords) {
        if (spare == 0 || bytes >= static_cast<size_t>(textPoolSize)) break;
        Token t{Plain, w};
        if (!lowerWord(w) || known.count(t) || known.count(Token{Capitalised, w})) continue;
        size_t cost = minimalPoolBytes(w, table);
        if (bytes + cost > static_cast<size_t>(textPoolSize)) continue;
        addEntry(t, text.size());
        text += w;
        bytes += cost;
    }
    // A small vocabulary may leave too few characters to fill the pool even
    // when spelt without pairs: numbers, which are words of the messages
    // too, add windows of their own.
    for (int number = 0; spare > 0 && text.size() < static_cast<size_t>(textPoolSize); ++number) {
        Token t{Plain, std::to_string(number)};
        if (known.count(t)) continue;
        if (bytes + t.window.size() > static_cast<size_t>(textPoolSize)) break;
        addEntry(t, text.size());
        text += t.window;
        bytes += t.window.size();
    }
    size_t windowsSoFar = entries.size();
    for (size_t i = 0; i < windowsSoFar && spare > 0; ++i) {
        const Token& t = entries[i];
        if (t.kind == Joined || t.window.empty() || t.window[0] < 'a' || t.window[0] > 'z') continue;
        Token twin{t.kind == Plain ? static_cast<uint8_t>(Capitalised) : static_cast<uint8_t>(Plain), t.window};
        if (twin.kind == Plain && !lowerWord(twin.window)) continue;  // "tAVIR" has no plain form
        if (known.count(twin)) continue;
        addEntry(twin, positions[i]);
    }
    if (spare > 0) {
        error = "not enough filler words to fill the " + std::to_string(spare) + " spare dictionary entries";
        return false;
    }
    if (text.size() < static_cast<size_t>(textPoolSize)) {
        error = "the dictionary's windows have only " + std::to_string(text.size()) +
                " characters, too few to fill the " + std::to_string(textPoolSize) + "-byte pool";
        return false;
    }

    EncodedPool pool;
    if (!encodePool(text, table, textPoolSize, pool)) {
        error = "the pool cannot be encoded in exactly " + std::to_string(textPoolSize) + " bytes";
        return false;
    }
    out.poolPaddingBytes = textPoolSize - minimalPoolBytes(text, table);

    // Word numbers by frequency: the commonest entries take one byte.
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto countOf = [&](size_t i) {
        auto found = counts.find(entries[i]);
        return found == counts.end() ? size_t{0} : found->second;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        size_t ca = countOf(a), cb = countOf(b);
        if (ca != cb) return ca > cb;
        return entries[a] < entries[b];
    });
    for (size_t rank = 0; rank < order.size(); ++rank) {
        size_t i = order[rank];
        WordEntry e{};
        placeWindow(pool, positions[i], entries[i].window.size(), e.poolOffset, e.lengthCode);
        e.kind = entries[i].kind;
        out.entries.push_back(entries[i]);
        out.words.push_back(e);
        out.numberOf[entries[i]] = static_cast<int>(rank);
    }
    out.pool = pool.bytes;
    out.digrams = table;

    // Every entry, rendered by the program's own renderer, gives its word.
    for (int w = 0; w < wordTableSize; ++w) {
        if (renderThroughProgram(out, {w}) != spellTokens({out.entries[w]})) {
            error = "internal error: entry " + std::to_string(w) + " does not expand to its word";
            return false;
        }
    }
    return true;
}
