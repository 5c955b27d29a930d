// A child's random fingers in a level, and then the level played on from wherever they left it to its display: a
// bout may leave a tool half-way, a book open, a step running, the mini-games open or a game lost, never a level
// that cannot be finished.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LevelPlay.h"
#include "drive/Harness.h"
#include "drive/Monkey.h"

namespace {

struct Case {
    const char* scene;
    /// The level whose pass the finish stores.
    int level;
};

constexpr Case kCases[] = {
    {"PLV_ChangeClothesScene", 1}, {"PLV_MakeMixtureScene", 2}, {"PLV_CutVegetable", 3},    {"PLV_BakePizza", 3},
    {"PLV_EatPizzaScene", 4},      {"PLV_ClearAwayScene", 5},   {"PLV_CleanClothScene", 6}, {"PLV_DressGirlScene", 7},
};

constexpr int kEvents = 200;

/// A fixed seed for each level, moved by BRELO_MONKEY_SEED for another run.
std::uint64_t seedFor(const Case& c) {
    std::uint64_t seed = 4000 + static_cast<std::uint64_t>(c.level) * 17 + std::string_view(c.scene).size();
    if (const char* chosen = std::getenv("BRELO_MONKEY_SEED")) seed += std::strtoull(chosen, nullptr, 10);
    return seed;
}

class AfterRandomFingers : public testing::TestWithParam<Case> {};

TEST_P(AfterRandomFingers, TheLevelCanStillBeFinished) {
    const Case& c = GetParam();
    drive::MonkeyOptions bout{.scene = c.scene, .seed = seedFor(c), .events = kEvents};
    drive::Harness game(drive::HarnessOptions{.scene = bout.scene, .seed = bout.seed});
    game.step();
    drive::MonkeyResult result = drive::runMonkey(game, bout);
    ASSERT_TRUE(result.ok) << result.failure;
    const std::string after = "after " + drive::monkeyRepeatLine(bout) + ", left in " + result.sceneAtEnd;

    play::LevelPlay play(game);
    ASSERT_TRUE(play.backToTheLevel()) << after;
    const std::string now = game.sceneName();
    if (now == c.scene || (c.level == 3 && now == "PLV_BakePizza")) {
        ASSERT_TRUE(play.finishRunningLevel()) << after;
        EXPECT_EQ(game.sceneName(), "PLV_DisplayScene") << after;
    } else {
        // The fingers took the level to its end themselves, and went on from its display.
        EXPECT_TRUE(game.store().contains("LEVEL_" + std::to_string(c.level) + "_PASSED")) << after << ", now " << now;
    }
    EXPECT_EQ(game.store().at("LEVEL_" + std::to_string(c.level) + "_PASSED"), engine::PlistValue(true)) << after;
    EXPECT_EQ(game.errors(), std::vector<std::string>{}) << after;
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterRandomFingers, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.scene); });

}  // namespace
