// A child's random fingers in a level, and then the level played on from wherever they left it to its display: a
// bout may leave a tool half-way, a book open, a step running, the mini-games open or a game lost, never a level
// that cannot be finished.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "LevelPlay.h"
#include "drive/Harness.h"
#include "drive/Monkey.h"
#include "engine/TempFolder.h"
#include "engine/storage/UserDefaults.h"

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

/// Events a bout: 200, or BRELO_MONKEY_EVENTS for a longer run.
int events() {
    const char* chosen = std::getenv("BRELO_MONKEY_EVENTS");
    return chosen ? std::atoi(chosen) : 200;
}

/// A fixed seed for each level, moved by BRELO_MONKEY_SEED for another run.
std::uint64_t seedFor(const Case& c) {
    std::uint64_t seed = 4000 + static_cast<std::uint64_t>(c.level) * 17 + std::string_view(c.scene).size();
    if (const char* chosen = std::getenv("BRELO_MONKEY_SEED")) seed += std::strtoull(chosen, nullptr, 10);
    return seed;
}

class AfterRandomFingers : public testing::TestWithParam<Case> {};

TEST_P(AfterRandomFingers, TheLevelCanStillBeFinished) {
    const Case& c = GetParam();
    // The levels before are passed and the car waits at this one, so that a child who left the level for the map
    // can come back to it.
    TempFolder data;
    auto& store = engine::UserDefaults::instance();
    store.open(data / "UserDefaults.plist");
    for (int before = 1; before < c.level; ++before)
        store.setBoolForKey("LEVEL_" + std::to_string(before) + "_PASSED", true);
    store.setIntegerForKey("LevelIndexCarIn", c.level);
    ASSERT_TRUE(store.flush());

    drive::MonkeyOptions bout{.scene = c.scene, .seed = seedFor(c), .events = events()};
    drive::Harness game(drive::HarnessOptions{.scene = bout.scene, .seed = bout.seed, .dataDir = data.path()});
    game.step();
    drive::MonkeyResult result = drive::runMonkey(game, bout);
    ASSERT_TRUE(result.ok) << result.failure;
    const std::string after = "after " + drive::monkeyRepeatLine(bout) + ", left in " + result.sceneAtEnd;
    const std::string passed = "LEVEL_" + std::to_string(c.level) + "_PASSED";

    play::LevelPlay play(game);
    ASSERT_TRUE(play.backToTheLevel()) << after;
    if (!play.inLevel(c.level) && game.store().contains(passed)) {
        // The fingers took the level to its end themselves, and went on from its display.
        EXPECT_EQ(game.errors(), std::vector<std::string>{}) << after;
        return;
    }
    ASSERT_TRUE(play.reenterLevel(c.level)) << after;
    ASSERT_TRUE(play.finishRunningLevel()) << after;
    EXPECT_EQ(game.sceneName(), "PLV_DisplayScene") << after;
    EXPECT_TRUE(game.store().contains(passed)) << after;
    EXPECT_EQ(game.errors(), std::vector<std::string>{}) << after;
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterRandomFingers, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.scene); });

}  // namespace
