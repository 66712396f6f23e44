// Listing a dictionary's words, and suggesting known words for unknown ones.
#include "tavir-data/dictionary_words.h"

#include <algorithm>
#include <map>

namespace {

std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Alphabetical ignoring case; among words equal so, by their bytes (a
// capital before its small letter).
bool alphabetical(const std::string& a, const std::string& b) {
    std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
}

// The edit distance of a and b (insertions, deletions, substitutions), or
// limit + 1 once it is surely above limit.
size_t editDistance(const std::string& a, const std::string& b, size_t limit) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return limit + 1;
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        size_t best = row[0];
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > limit) return limit + 1;
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> dictionaryWords(const CompiledDictionary& d, const std::string& prefix) {
    std::vector<std::string> words;
    const std::string p = lower(prefix);
    for (const Token& t : d.entries) {
        if (t.kind == Joined) continue;
        std::string w = shownWindow(t);
        if (lower(w).compare(0, p.size(), p) == 0) words.push_back(w);
    }
    std::sort(words.begin(), words.end(), alphabetical);
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::vector<std::string> closeWords(const CompiledDictionary& d, const Token& word, size_t most) {
    const std::string target = lower(word.window);
    // A slip or two, more in a longer word.
    const size_t limit = target.size() <= 4 ? 1 : target.size() <= 8 ? 2 : 3;
    struct Near {
        size_t distance;
        int number;  // the lowest of its forms: numbers go by frequency
        std::string shown;
    };
    std::map<std::string, Near> byWord;  // by the word in small letters
    for (size_t w = 0; w < d.entries.size(); ++w) {
        const Token& t = d.entries[w];
        if (t.kind == Joined || t == word) continue;
        std::string key = lower(t.window);
        size_t distance = editDistance(target, key, limit);
        if (distance > limit) continue;  // 0: the word in the other case
        auto [at, fresh] = byWord.try_emplace(key, Near{distance, static_cast<int>(w), shownWindow(t)});
        if (!fresh && t.kind == word.kind) at->second.shown = shownWindow(t);  // the form the text asked for
        at->second.number = std::min(at->second.number, static_cast<int>(w));
    }
    std::vector<Near> near;
    for (auto& [key, n] : byWord) near.push_back(n);
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.number < b.number;
    });
    std::vector<std::string> words;
    for (size_t i = 0; i < near.size() && i < most; ++i) words.push_back(near[i].shown);
    return words;
}

std::string didYouMean(const std::vector<std::string>& words) {
    if (words.empty()) return "";
    std::string s = "; did you mean ";
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) s += i + 1 == words.size() ? " or " : ", ";
        s += "\"" + words[i] + "\"";
    }
    return s + "?";
}
