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

}  // namespace

MergedWindows mergeWindows(const std::vector<std::string>& windows) {
    // Distinct windows, longest first, so a host comes before its guests.
    std::vector<std::string> distinct(windows);
    std::sort(distinct.begin(), distinct.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    // Windows inside others: look each one up in all the longer ones.
    std::string all;
    std::vector<size_t> startOf;
    for (const std::string& w : distinct) {
        startOf.push_back(all.size());
        all += w;
        all += '\x01';
    }
    size_t n = distinct.size();
    std::vector<int> host(n, -1);
    std::vector<size_t> offsetInHost(n, 0);
    for (size_t i = 0; i < n; ++i) {
        size_t at = all.find(distinct[i]);
        while (at != std::string::npos) {
            size_t h = static_cast<size_t>(std::upper_bound(startOf.begin(), startOf.end(), at) - startOf.begin()) - 1;
            if (h != i) {
                host[i] = static_cast<int>(h);
                offsetInHost[i] = at - startOf[h];
                break;
            }
            at = all.find(distinct[i], at + 1);
        }
    }
    // Follow hosts to a window that stands on its own.
    for (size_t i = 0; i < n; ++i) {
        while (host[i] >= 0 && host[host[i]] >= 0) {
            offsetInHost[i] += offsetInHost[host[i]];
            host[i] = host[host[i]];
        }
    }

    // Greedy merging of the free windows by largest overlap.
    std::vector<size_t> free;
    for (size_t i = 0; i < n; ++i) {
        if (host[i] < 0) free.push_back(i);
    }
    std::vector<int> next(n, -1), prev(n, -1);
    std::vector<size_t> overlapNext(n, 0);
    std::vector<size_t> headOfTail(n), tailOfHead(n);
    for (size_t i = 0; i < n; ++i) headOfTail[i] = tailOfHead[i] = i;
    size_t longest = 0;
    for (size_t i : free) longest = std::max(longest, distinct[i].size());
    for (size_t k = longest; k >= 1; --k) {
        std::unordered_map<std::string, std::vector<size_t>> heads;
        for (size_t j : free) {
            if (prev[j] < 0 && distinct[j].size() > k) heads[distinct[j].substr(0, k)].push_back(j);
        }
        if (heads.empty()) continue;
        for (auto& entry : heads) std::reverse(entry.second.begin(), entry.second.end());
        for (size_t i : free) {
            if (next[i] >= 0 || distinct[i].size() <= k) continue;
            auto found = heads.find(distinct[i].substr(distinct[i].size() - k));
            if (found == heads.end()) continue;
            std::vector<size_t>& candidates = found->second;
            // Take the last candidate that is still a head of another chain.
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
                overlapNext[i] = k;
                size_t tailJ = tailOfHead[j];
                tailOfHead[headI] = tailJ;
                headOfTail[tailJ] = headI;
                candidates.erase(candidates.begin() + static_cast<long>(c));
                break;
            }
        }
    }

    // Lay the chains end to end.
    MergedWindows merged;
    std::vector<size_t> placeOf(n, 0);
    for (size_t i : free) {
        if (prev[i] >= 0) continue;
        for (int w = static_cast<int>(i); w >= 0; w = next[w]) {
            placeOf[w] = merged.text.size();
            const std::string& s = distinct[w];
            size_t keep = next[w] >= 0 ? s.size() - overlapNext[w] : s.size();
            merged.text += s.substr(0, keep);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (host[i] >= 0) placeOf[i] = placeOf[host[i]] + offsetInHost[i];
    }
    std::map<std::string, size_t> placeByWindow;
    for (size_t i = 0; i < n; ++i) placeByWindow[distinct[i]] = placeOf[i];
    for (const std::string& w : windows) merged.positions.push_back(placeByWindow[w]);
    return merged;
}

std::vector<Digram> chooseDigrams(const std::string& text) {
    // Start from the commonest neighbouring pairs, then count again the pairs
    // the parse really uses, a few rounds, and keep the best table found.
    std::map<int, size_t> counts;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (isLower(text[i]) && isLower(text[i + 1])) ++counts[pairKey(text[i], text[i + 1])];
    }
    auto topPairs = [](const std::map<int, size_t>& c) {
        std::vector<std::pair<size_t, int>> ranked;
        for (auto& [key, count] : c) ranked.push_back({count, key});
        std::sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        std::vector<Digram> pairs;
        for (size_t i = 0; i < ranked.size() && pairs.size() < 160; ++i) {
            pairs.push_back({static_cast<uint8_t>(ranked[i].second / 256), static_cast<uint8_t>(ranked[i].second % 256)});
        }
        // Pad with unused pairs so the table always has 160 distinct entries.
        for (int a = 'a'; a <= 'z' && pairs.size() < 160; ++a) {
            for (int b = 'a'; b <= 'z' && pairs.size() < 160; ++b) {
                if (!c.count(a * 256 + b)) pairs.push_back({static_cast<uint8_t>(a), static_cast<uint8_t>(b)});
            }
        }
        std::sort(pairs.begin(), pairs.end(), [](const Digram& x, const Digram& y) {
            return x.first != y.first ? x.first < y.first : x.second < y.second;
        });
        return pairs;
    };
    std::vector<Digram> best = topPairs(counts);
    size_t bestBytes = minimalPoolBytes(text, digramTable(best));
    std::vector<Digram> current = best;
    for (int round = 0; round < 6; ++round) {
        std::vector<uint8_t> used = optimalParse(text, pairCodes(digramTable(current)));
        std::map<int, size_t> usedCounts;
        for (size_t i = 0; i < text.size(); ++i) {
            if (used[i] && isLower(text[i])) ++usedCounts[pairKey(text[i], text[i + 1])];
        }
        // Pairs not in use compete with their raw count, halved.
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

    // Local search: swap a little-used pair of the table for a common pair
    // outside it while that makes the pool smaller.
    auto keyOf = [](const Digram& d) { return pairKey(static_cast<char>(d.first), static_cast<char>(d.second)); };
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<uint8_t> used = optimalParse(text, pairCodes(digramTable(best)));
        std::map<int, size_t> usage;
        for (const Digram& d : best) usage[keyOf(d)] = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (used[i] && isLower(text[i])) ++usage[pairKey(text[i], text[i + 1])];
        }
        std::vector<std::pair<size_t, int>> weakest;
        for (auto& [key, count] : usage) weakest.push_back({count, key});
        std::sort(weakest.begin(), weakest.end());
        weakest.resize(std::min<size_t>(weakest.size(), 24));
        std::vector<std::pair<size_t, int>> outside;
        for (auto& [key, count] : counts) {
            if (!usage.count(key)) outside.push_back({count, key});
        }
        std::sort(outside.begin(), outside.end(), [](auto& a, auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        outside.resize(std::min<size_t>(outside.size(), 48));
        bool improved = false;
        for (auto& [weakCount, weakKey] : weakest) {
            for (auto& [count, key] : outside) {
                if (usage.count(key)) continue;  // taken in by an earlier swap
                std::vector<Digram> trial = best;
                for (Digram& d : trial) {
                    if (keyOf(d) == weakKey) d = {static_cast<uint8_t>(key / 256), static_cast<uint8_t>(key % 256)};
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
        if (!improved) break;
    }
    std::sort(best.begin(), best.end(), [](const Digram& x, const Digram& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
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
            out.bytes.push_back(static_cast<uint8_t>(static_cast<unsigned char>(text[i]) - 31));
            out.byteOf[i] = at;
            i += 1;
        }
    }
    return true;
}

void placeWindow(const EncodedPool& pool, size_t position, size_t length, uint16_t& poolOffset,
                 uint8_t& lengthCode) {
    poolOffset = pool.byteOf[position];
    lengthCode = static_cast<uint8_t>(pool.isSecond[position] ? 64 + length : length);
}
