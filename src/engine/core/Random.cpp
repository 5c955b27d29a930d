/*
 * Two independent generators, a 48-bit linear congruential one behind lrand48 and a PCG32 behind
 * arc4random, share one lazily built state and one mutex. Drawing from one does not advance the
 * other, while seedRandom restarts both. The public functions that touch the state take the lock;
 * the Generators methods do not.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <mutex>

namespace engine {

namespace {

constexpr std::uint64_t kLcgMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kLcgIncrement = 0xB;
constexpr std::uint64_t kLcgMask = (1ULL << 48) - 1;
constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kPcgIncrement = 1442695040888963407ULL;

struct Generators {
    std::mutex mutex;
    std::uint64_t lcg = 0;
    std::uint64_t pcg = 0;

    explicit Generators(std::uint64_t seed) { reseed(seed); }

    // The seed's upper half reaches only the PCG: seeds 1 and 2^32 + 1 give the same lrand48
    // sequence but different arc4random ones.
    void reseed(std::uint64_t seed) {
        // As srand48 does: the seed's low 32 bits above a fixed 0x330E.
        lcg = ((seed & 0xFFFFFFFFULL) << 16 | 0x330E) & kLcgMask;
        pcg = seed + kPcgIncrement;
        nextPcg();
    }

    long nextLcg() {
        lcg = (kLcgMultiplier * lcg + kLcgIncrement) & kLcgMask;
        return static_cast<long>(lcg >> 17);
    }

    // PCG32 (XSH RR): small, fast and well tested.
    std::uint32_t nextPcg() {
        std::uint64_t old = pcg;
        pcg = old * kPcgMultiplier + kPcgIncrement;
        auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        auto rotation = static_cast<unsigned>(old >> 59);
        // The mask matters when rotation is 0, as shifting 32 bits by 32 is undefined.
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }
};

Generators& generators() {
    static Generators instance(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                               static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return instance;
}

}  // namespace

long lrand48() {
    Generators& random = generators();
    std::lock_guard lock(random.mutex);
    return random.nextLcg();
}

float randomFraction() {
    return static_cast<float>(lrand48()) / 2147483648.0f;
}

std::uint32_t arc4random() {
    Generators& random = generators();
    std::lock_guard lock(random.mutex);
    return random.nextPcg();
}

std::uint32_t arc4random_uniform(std::uint32_t bound) {
    if (bound < 2) return 0;
    // Values below 2^32 mod bound would make the small results likelier.
    std::uint32_t floor = (0u - bound) % bound;
    // With bound 6 the floor is 4: values 0 to 3 are redrawn, and the other 4294967292 split
    // evenly, 715827882 to each result.
    for (;;) {
        std::uint32_t value = arc4random();
        if (value >= floor) return value % bound;
    }
}

void seedRandom(std::uint64_t seed) {
    Generators& random = generators();
    std::lock_guard lock(random.mutex);
    random.reseed(seed);
}

}  // namespace engine
