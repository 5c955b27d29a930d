// The one source of random numbers. Both functions draw from generators of our own, so a seeded run repeats
// exactly on any platform; tests and the driver seed it, the game never does.
#pragma once

#include <cstdint>

namespace engine {

/// 0 to 2^31 - 1, the 48-bit linear congruential sequence that the C library's lrand48 defines.
[[nodiscard]] long lrand48();
/// 0 up to but not including 1, from lrand48.
[[nodiscard]] float randomFraction();
/// Any 32-bit value.
[[nodiscard]] std::uint32_t arc4random();
/// 0 to bound - 1, without the bias of a plain remainder; 0 for a bound of 0.
[[nodiscard]] std::uint32_t arc4random_uniform(std::uint32_t bound);

/// Restarts both sequences. Until the first call they start from the clock.
void seedRandom(std::uint64_t seed);

}  // namespace engine
