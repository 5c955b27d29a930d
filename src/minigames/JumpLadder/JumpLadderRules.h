// The rules of the cloud ladder that need no screen: when a new cloud carries a bomb, and where a new far-away
// decoration appears.
#pragma once

#include <cstdint>

namespace jumpladder {

/// Whether the next cloud carries a bomb, `sinceBomb` clouds after the last one, for a draw r of lrand48: never
/// for the two right after a bomb, then 20 %, then 30 % up to the sixth, then 50 %.
[[nodiscard]] constexpr bool isBomb(int sinceBomb, long r) {
    long percent = r % 100;
    if (sinceBomb < 2) return false;
    if (sinceBomb == 2) return percent <= 19;
    if (sinceBomb <= 5) return percent <= 29;
    return percent < 50;
}

/// The 32-bit product of a draw and a factor, wrapping as the integers of the device do.
[[nodiscard]] constexpr std::int32_t wrappedProduct(long r, std::int32_t factor) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(r) * static_cast<std::uint32_t>(factor));
}

/// How far a new decoration is shifted from its place, for two draws: x in -9..9, y in -3..3.
struct Jitter {
    int x = 0, y = 0;
};
[[nodiscard]] constexpr Jitter decorationJitter(long r1, long r2) {
    return {wrappedProduct(r1, 5) % 10, wrappedProduct(r2, 10) % 4};
}

}  // namespace jumpladder
