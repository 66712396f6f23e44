// The pool packer: windows merged into one string by overlap, then the
// string coded in plain bytes and pair codes by an optimal parse.
#include "tavir-data/packer.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }

int pairKey(char a, char b) { return static_cast<unsigned char>(a) * 256 + static_cast<unsigned char>(b); }

// Pair code for each (first, second), or 0 where there is none.
std::vector<uint8_t> pairCodes(const std::vector<Digram>& table) {
    std::vector<uint8_t> codes(65536, 0);
    for (size_t i = 0; i < table.size(); ++i) {
        codes[pairKey(static_cast<char>(table[i].first), static_cast<char>(table[i].second))] =
            static_cast<uint8_t>(firstPairCode + i);
    }
    return codes;
}

// Optimal parse: usePair[i] says the character at i starts a pair.
std::vector<uint8_t> optimalParse(const std::string& text, const std::vector<uint8_t>& codes) {
    size_t n = text.size();
    std::vector<uint32_t> cost(n + 1, 0);
    std::vector<uint8_t> usePair(n, 0);
    for (size_t i = n; i-- > 0;) {
        cost[i] = 1 + cost[i + 1];
        if (i + 1 < n && codes[pairKey(text[i], text[i + 1])] != 0 && 1 + cost[i + 2] <= cost[i]) {
            cost[i] = 1 + cost[i + 2];
            usePair[i] = 1;
        }
    }
    // Walk forward to keep only the pairs on the chosen path.
    std::vector<uint8_t> chosen(n, 0);
    for (size_t i = 0; i < n;) {
        if (usePair[i]) {
            chosen[i] = 1;
            i += 2;
        } else {
            i += 1;
        }
    }
    return chosen;
}


// ---- merging the windows ------------------------------------------------------

// The distinct windows, longest first, so that a host comes before its guests.
std::vector<std::string> distinctLongestFirst(const std::vector<std::string>& windows) {
    std::vector<std::string> distinct(windows);
    std::sort(distinct.begin(), distinct.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

// For each window, the window it stands inside (-1 for none) and where in
// it, followed to a window that stands on its own.
struct Hosts {
    std::vector<int> host;
    std::vector<size_t> offsetInHost;
};

Hosts findHosts(const std::vector<std::string>& distinct) {
    // Each window looked up in all of them laid end to end, apart.
    std::string all;
    std::vector<size_t> startOf;
    for (const std::string& w : distinct) {
        startOf.push_back(all.size());
        all += w;
        all += '\x01';
    }
    size_t n = distinct.size();
    Hosts h{std::vector<int>(n, -1), std::vector<size_t>(n, 0)};
    for (size_t i = 0; i < n; ++i) {
        for (size_t at = all.find(distinct[i]); at != std::string::npos; at = all.find(distinct[i], at + 1)) {
            size_t in = static_cast<size_t>(std::upper_bound(startOf.begin(), startOf.end(), at) - startOf.begin()) - 1;
            if (in != i) {
                h.host[i] = static_cast<int>(in);
                h.offsetInHost[i] = at - startOf[in];
                break;
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        while (h.host[i] >= 0 && h.host[h.host[i]] >= 0) {
            h.offsetInHost[i] += h.offsetInHost[h.host[i]];
            h.host[i] = h.host[h.host[i]];
        }
    }
    return h;
}

// The free windows joined into chains: next[i] follows window i, the end of
// i overlapping the start of next[i] by overlapNext[i] characters.
struct Chains {
    std::vector<int> next, prev;
    std::vector<size_t> overlapNext;
    std::vector<size_t> headOfTail, tailOfHead;  // the two ends of each chain

    explicit Chains(size_t n) : next(n, -1), prev(n, -1), overlapNext(n, 0), headOfTail(n), tailOfHead(n) {
        for (size_t i = 0; i < n; ++i) headOfTail[i] = tailOfHead[i] = i;
    }

    // Puts the chain that starts with one of `candidates` after window i,
    // taking the last candidate still at the head of a chain that does not
    // end in i. The candidates used up are dropped from the list.
    void joinAfter(size_t i, size_t overlap, std::vector<size_t>& candidates) {
        for (size_t c = candidates.size(); c-- > 0;) {
            size_t j = candidates[c];
            if (prev[j] >= 0) {
                candidates.erase(candidates.begin() + static_cast<long>(c));
                continue;
            }
            size_t headI = headOfTail[i];
            if (headI == j) continue;  // would close a loop
            next[i] = static_cast<int>(j);
            prev[j] = static_cast<int>(i);
            overlapNext[i] = overlap;
            size_t tailJ = tailOfHead[j];
            tailOfHead[headI] = tailJ;
            headOfTail[tailJ] = headI;
            candidates.erase(candidates.begin() + static_cast<long>(c));
            return;
        }
    }
};

// Greedy merging of the free windows by largest overlap: for each overlap
// length from the longest down, a window's end joins another's start.
Chains chainByOverlap(const std::vector<std::string>& distinct, const std::vector<size_t>& free) {
    Chains chains(distinct.size());
    size_t longest = 0;
    for (size_t i : free) longest = std::max(longest, distinct[i].size());
    for (size_t k = longest; k >= 1; --k) {
        std::unordered_map<std::string, std::vector<size_t>> heads;
        for (size_t j : free) {
            if (chains.prev[j] < 0 && distinct[j].size() > k) heads[distinct[j].substr(0, k)].push_back(j);
        }
        if (heads.empty()) continue;
        for (auto& entry : heads) std::reverse(entry.second.begin(), entry.second.end());
        for (size_t i : free) {
            if (chains.next[i] >= 0 || distinct[i].size() <= k) continue;
            auto found = heads.find(distinct[i].substr(distinct[i].size() - k));
            if (found != heads.end()) chains.joinAfter(i, k, found->second);
        }
    }
    return chains;
}

// The chains laid end to end, and each of `windows` placed on them.
MergedWindows layChains(const std::vector<std::string>& distinct, const std::vector<size_t>& free,
                        const Chains& chains, const Hosts& hosts, const std::vector<std::string>& windows) {
    MergedWindows merged;
    size_t n = distinct.size();
    std::vector<size_t> placeOf(n, 0);
    for (size_t i : free) {
        if (chains.prev[i] >= 0) continue;
        for (int w = static_cast<int>(i); w >= 0; w = chains.next[w]) {
            placeOf[w] = merged.text.size();
            const std::string& s = distinct[w];
            size_t keep = chains.next[w] >= 0 ? s.size() - chains.overlapNext[w] : s.size();
            merged.text += s.substr(0, keep);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (hosts.host[i] >= 0) placeOf[i] = placeOf[hosts.host[i]] + hosts.offsetInHost[i];
    }
    std::map<std::string, size_t> placeByWindow;
    for (size_t i = 0; i < n; ++i) placeByWindow[distinct[i]] = placeOf[i];
    for (const std::string& w : windows) merged.positions.push_back(placeByWindow[w]);
    return merged;
}

// ---- choosing the pairs -------------------------------------------------------

// The letter pairs of the table: every pair code but 95, the two blanks'.
constexpr size_t letterPairCount = digramTableSize - 1;
// Rounds of counting again the pairs the parse uses, one parse each. Within
// a few rounds the counts settle into two tables that take turns, so more
// rounds find nothing new; on the shipped texts none beats the first table,
// but on other texts an early round may.
constexpr int recountRounds = 6;
// Passes of the swap search, at most, each gaining less than the one
// before: on the shipped texts 28, 14, 5 and 1 pool bytes, and a fifth none.
constexpr int swapPasses = 4;
// The pairs a pass tries to swap: the table's least used, against the
// commonest outside it. A pass may try every couple of them, so these set
// its time: on the shipped texts half as many lose 15 pool bytes, twice as
// many save 4 at twice the time.
constexpr size_t weakPairsTried = 24;
constexpr size_t outsidePairsTried = 48;

Digram pairOfKey(int key) { return {static_cast<uint8_t>(key / 256), static_cast<uint8_t>(key % 256)}; }
int keyOf(const Digram& d) { return pairKey(static_cast<char>(d.first), static_cast<char>(d.second)); }

void sortPairs(std::vector<Digram>& pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const Digram& x, const Digram& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
}

// Each lower-case pair of neighbouring characters of `text`, with its count.
std::map<int, size_t> neighbourPairCounts(const std::string& text) {
    std::map<int, size_t> counts;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (isLower(text[i]) && isLower(text[i + 1])) ++counts[pairKey(text[i], text[i + 1])];
    }
    return counts;
}

// Counts in `usage` the lower-case pairs that the optimal parse of `text`
// with `pairs` takes.
void countPairsUsed(const std::string& text, const std::vector<Digram>& pairs, std::map<int, size_t>& usage) {
    std::vector<uint8_t> used = optimalParse(text, pairCodes(digramTable(pairs)));
    for (size_t i = 0; i < text.size(); ++i) {
        if (used[i] && isLower(text[i])) ++usage[pairKey(text[i], text[i + 1])];
    }
}

// The letterPairCount pairs with the highest counts, padded with pairs not
// counted so that the table always has that many distinct entries, sorted.
std::vector<Digram> topPairs(const std::map<int, size_t>& counts) {
    std::vector<std::pair<size_t, int>> ranked;
    for (auto& [key, count] : counts) ranked.push_back({count, key});
    std::sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<Digram> pairs;
    for (size_t i = 0; i < ranked.size() && pairs.size() < letterPairCount; ++i) {
        pairs.push_back(pairOfKey(ranked[i].second));
    }
    for (int a = 'a'; a <= 'z' && pairs.size() < letterPairCount; ++a) {
        for (int b = 'a'; b <= 'z' && pairs.size() < letterPairCount; ++b) {
            if (!counts.count(a * 256 + b)) pairs.push_back(pairOfKey(a * 256 + b));
        }
    }
    sortPairs(pairs);
    return pairs;
}

// A table of the pairs the parse really uses, counted again round by
// round; pairs not in use compete with their raw count, halved. Keeps in
// `best` the table that encodes smallest.
void recountUsedPairs(const std::string& text, const std::map<int, size_t>& counts, std::vector<Digram>& best,
                      size_t& bestBytes) {
    std::vector<Digram> current = best;
    for (int round = 0; round < recountRounds; ++round) {
        std::map<int, size_t> usedCounts;
        countPairsUsed(text, current, usedCounts);
        for (auto& [key, count] : counts) {
            if (!usedCounts.count(key)) usedCounts[key] = count / 2;
        }
        current = topPairs(usedCounts);
        size_t bytes = minimalPoolBytes(text, digramTable(current));
        if (bytes < bestBytes) {
            bestBytes = bytes;
            best = current;
        }
    }
}

// The `limit` entries of `usage` that rank first: by count, then by key,
// commonest first when `commonest`, else least used first.
std::vector<std::pair<size_t, int>> rankedPairs(const std::map<int, size_t>& usage, bool commonest, size_t limit) {
    std::vector<std::pair<size_t, int>> ranked;
    for (auto& [key, count] : usage) ranked.push_back({count, key});
    if (commonest) {
        std::sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
    } else {
        std::sort(ranked.begin(), ranked.end());
    }
    ranked.resize(std::min(ranked.size(), limit));
    return ranked;
}

// One pass of the swap search: each little-used pair of `best` is swapped
// for the first common pair outside it that makes the pool smaller.
// Returns whether any swap did.
bool swapWeakPairs(const std::string& text, const std::map<int, size_t>& counts, std::vector<Digram>& best,
                   size_t& bestBytes) {
    std::map<int, size_t> usage;
    for (const Digram& d : best) usage[keyOf(d)] = 0;
    countPairsUsed(text, best, usage);
    std::map<int, size_t> outsideCounts;
    for (auto& [key, count] : counts) {
        if (!usage.count(key)) outsideCounts[key] = count;
    }
    std::vector<std::pair<size_t, int>> weakest = rankedPairs(usage, false, weakPairsTried);
    std::vector<std::pair<size_t, int>> outside = rankedPairs(outsideCounts, true, outsidePairsTried);
    bool improved = false;
    for (auto& [weakCount, weakKey] : weakest) {
        for (auto& [count, key] : outside) {
            if (usage.count(key)) continue;  // taken in by an earlier swap
            std::vector<Digram> trial = best;
            for (Digram& d : trial) {
                if (keyOf(d) == weakKey) d = pairOfKey(key);
            }
            size_t bytes = minimalPoolBytes(text, digramTable(trial));
            if (bytes < bestBytes) {
                bestBytes = bytes;
                best = trial;
                usage.erase(weakKey);
                usage[key] = 0;
                improved = true;
                break;
            }
        }
    }
    return improved;
}

}  // namespace

MergedWindows mergeWindows(const std::vector<std::string>& windows) {
    std::vector<std::string> distinct = distinctLongestFirst(windows);
    Hosts hosts = findHosts(distinct);
    std::vector<size_t> free;
    for (size_t i = 0; i < distinct.size(); ++i) {
        if (hosts.host[i] < 0) free.push_back(i);
    }
    Chains chains = chainByOverlap(distinct, free);
    return layChains(distinct, free, chains, hosts, windows);
}

std::vector<Digram> chooseDigrams(const std::string& text) {
    // Start from the commonest neighbouring pairs, count again the pairs the
    // parse really uses, then swap pairs while that makes the pool smaller.
    std::map<int, size_t> counts = neighbourPairCounts(text);
    std::vector<Digram> best = topPairs(counts);
    size_t bestBytes = minimalPoolBytes(text, digramTable(best));
    recountUsedPairs(text, counts, best, bestBytes);
    for (int pass = 0; pass < swapPasses; ++pass) {
        if (!swapWeakPairs(text, counts, best, bestBytes)) break;
    }
    sortPairs(best);
    return best;
}

std::vector<Digram> digramTable(const std::vector<Digram>& letterPairs) {
    std::vector<Digram> table;
    table.push_back({' ', ' '});
    table.insert(table.end(), letterPairs.begin(), letterPairs.end());
    return table;
}

size_t minimalPoolBytes(const std::string& text, const std::vector<Digram>& table) {
    std::vector<uint8_t> pairs = optimalParse(text, pairCodes(table));
    size_t count = 0;
    for (uint8_t p : pairs) count += p;
    return text.size() - count;
}

bool encodePool(const std::string& text, const std::vector<Digram>& table, size_t targetBytes,
                EncodedPool& out) {
    std::vector<uint8_t> codes = pairCodes(table);
    std::vector<uint8_t> pairs = optimalParse(text, codes);
    size_t pairCount = 0;
    for (uint8_t p : pairs) pairCount += p;
    size_t bytes = text.size() - pairCount;
    if (targetBytes < bytes || targetBytes > text.size()) return false;
    for (size_t i = text.size(); i-- > 0 && bytes < targetBytes;) {
        if (pairs[i]) {
            pairs[i] = 0;
            ++bytes;
        }
    }
    out.bytes.clear();
    out.byteOf.assign(text.size(), 0);
    out.isSecond.assign(text.size(), 0);
    for (size_t i = 0; i < text.size();) {
        uint16_t at = static_cast<uint16_t>(out.bytes.size());
        if (pairs[i]) {
            out.bytes.push_back(codes[pairKey(text[i], text[i + 1])]);
            out.byteOf[i] = out.byteOf[i + 1] = at;
            out.isSecond[i + 1] = 1;
            i += 2;
        } else {
            out.bytes.push_back(static_cast<uint8_t>(static_cast<unsigned char>(text[i]) - plainByteBias));
            out.byteOf[i] = at;
            i += 1;
        }
    }
    return true;
}

void placeWindow(const EncodedPool& pool, size_t position, size_t length, uint16_t& poolOffset,
                 uint8_t& lengthCode) {
    poolOffset = pool.byteOf[position];
    lengthCode = static_cast<uint8_t>(pool.isSecond[position] ? fromPairSecond + length : length);
}
