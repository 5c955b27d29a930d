// A short bout of random fingers in every scene of the catalogue at three phone shapes, under the sanitizers: no
// crash, leak, logged error (GL errors are logged as errors) or stuck finger, and the scene still plays afterwards.
// A failure names the scene, size, seed and event, and the driver's line that repeats it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "drive/Monkey.h"

namespace {

// Some 300 frames of play a bout, so that the whole folder stays near half a minute on the machine's cores.
constexpr int kEvents = 120;

/// Scenes left out of the short run, each with the fault that fails it; none now.
bool leftOut(const std::string& /*scene*/) {
    return false;
}

/// The seed of a bout: fixed for each scene and size, or BRELO_MONKEY_SEED's for another run.
std::uint64_t seedFor(const std::string& bout) {
    // The name's FNV-1a hash, the same on every platform.
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : bout) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    std::uint64_t seed = hash % 100000;
    if (const char* chosen = std::getenv("BRELO_MONKEY_SEED")) seed += std::strtoull(chosen, nullptr, 10);
    return seed;
}

class Bout : public testing::TestWithParam<drive::MonkeyOptions> {};

TEST_P(Bout, RandomFingersBreakNothing) {
    drive::MonkeyOptions options = GetParam();
    if (leftOut(options.scene)) GTEST_SKIP() << options.scene << " is left out of the short run";
    options.seed = seedFor(options.scene + std::to_string(options.height));
    options.events = kEvents;
    drive::MonkeyResult result = drive::runMonkey(options);
    EXPECT_TRUE(result.ok) << result.failure;
    EXPECT_EQ(result.events, kEvents);
}

std::string boutName(const testing::TestParamInfo<Bout::ParamType>& info) {
    std::string name =
        info.param.scene + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Bout, testing::ValuesIn(drive::catalogueBouts()), boutName);

}  // namespace
