// The generator's sequences from known seeds.
#include "calendar/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> draws(uint16_t seed, int count) {
    seedRandom(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(nextRandom());
    return out;
}

TEST(Random, SequenceFromSeedZero) {
    EXPECT_EQ(draws(0, 4), (std::vector<int>{0, 346, 130, 10982}));
}

TEST(Random, SequenceFromSeedOne) {
    EXPECT_EQ(draws(1, 6), (std::vector<int>{346, 130, 10982, 1090, 11656, 7117}));
}

TEST(Random, SeedingClearsTheUpperHalf) {
    seedRandom(0);
    for (int i = 0; i < 5; ++i) nextRandom();
    seedRandom(1);
    EXPECT_EQ(randomState, 1u);
    EXPECT_EQ(nextRandom(), 346);
}

// The state wraps at 2^32 and the output never exceeds 15 bits.
TEST(Random, StateWrapsAndOutputStaysInRange) {
    seedRandom(0xFFFF);
    uint32_t expected = 0xFFFF;
    for (int i = 0; i < 10000; ++i) {
        expected = static_cast<uint32_t>((static_cast<uint64_t>(expected) * 22695477u + 1u) & 0xFFFFFFFFu);
        uint16_t r = nextRandom();
        ASSERT_EQ(randomState, expected);
        ASSERT_EQ(r, (expected >> 16) & 0x7FFF);
    }
}

}  // namespace
