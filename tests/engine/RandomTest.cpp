/*
 * Tests the engine's random functions: equal seeds repeat a sequence, lrand48 agrees with the C
 * library's, and values stay within their ranges. Each test seeds first, because its draws follow
 * from the last seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/Random.h"

namespace {

TEST(Random, SeededSequencesRepeat) {
    // Mixes both generators, so the seed has to govern the two of them for a sequence to repeat.
    auto draw = [] {
        std::vector<std::uint64_t> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<std::uint64_t>(engine::lrand48()));
            values.push_back(engine::arc4random());
        }
        return values;
    };
    engine::seedRandom(42);
    auto first = draw();
    engine::seedRandom(42);
    EXPECT_EQ(draw(), first);
    engine::seedRandom(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, Lrand48FollowsTheStandardSequence) {
    for (long seed : {0L, 1L, 20240101L}) {
        ::srand48(seed);
        engine::seedRandom(static_cast<std::uint64_t>(seed));
        for (int i = 0; i < 20; ++i) ASSERT_EQ(engine::lrand48(), ::lrand48()) << "seed " << seed << ", draw " << i;
    }
}

TEST(Random, ValuesCoverTheirRanges) {
    engine::seedRandom(7);
    std::set<std::uint32_t> faces;
    bool highBit = false;
    for (int i = 0; i < 1000; ++i) {
        long value = engine::lrand48();
        ASSERT_GE(value, 0);
        // lrand48 gives 31 bits. The long long literal matters, as 2^31 does not fit in an int.
        ASSERT_LT(value, 1LL << 31);
        highBit = highBit || (engine::arc4random() >> 31) != 0;
        std::uint32_t face = engine::arc4random_uniform(6);
        ASSERT_LT(face, 6u);
        faces.insert(face);
    }
    EXPECT_TRUE(highBit);
    EXPECT_EQ(faces.size(), 6u);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(engine::arc4random_uniform(0), 0u);
}

}  // namespace
