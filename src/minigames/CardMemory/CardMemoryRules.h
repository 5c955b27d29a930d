// The rules of the memory game that need no screen: the deck and the coins.
#pragma once

#include <array>
#include <functional>

namespace cardmemory {

inline constexpr int kCards = 16, kPairs = 8, kCategories = 9;
/// The score a game starts with; every mismatch costs one point.
inline constexpr int kStartScore = 60;

/// Picture types 0 to 17: category t has the whole fruit 2t and the cut one 2t + 1.
using Deck = std::array<int, kCards>;

/// Eight different categories, each as one of its two pictures, twice: entries 2i and 2i + 1 form pair i.
/// `draw()` is a random source as lrand48 gives it (0 to 2^31 - 1).
[[nodiscard]] Deck dealPairs(const std::function<long()>& draw);

/// The coins of a final score: half of it, but never fewer than five.
[[nodiscard]] constexpr int coinsFor(int score) {
    return score > 9 ? score / 2 : 5;
}

}  // namespace cardmemory
