// The fishing game played by taps: a tap casts the swinging hook, taps while it is out do nothing, catches fly into
// the boat for points, never more than two shells lie on the sand, and the clock ends the game with its score kept
// as the best.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayedGame.h"
#include "minigames/Fishing/MiniGameFishingScene.h"

namespace {

using namespace fishing;

// Checks the fishing game at two levels. Plain tests call its rule functions directly with
// boundary values, while the Fishing fixture plays a whole scene frame by frame at three window
// sizes. The fixture opens the scene and steps past the count-down, so its tests start in play;
// they then tap, step until a condition holds, and read the scene's state, the recorded sounds and
// the store. Its tear-down expects an empty error list.
TEST(FishingRules, TheLineSwingsBetweenSixtyDegreesAndTheHookHangsAtItsEnd) {
    struct Case {
        Swing from, to;
    };
    // The turn happens on the step that reaches the limit: 59 + 1 gives 60 with the direction
    // already flipped to left, and -60 mirrors it. A hook that is casting or reeling keeps its
    // angle.
    for (Case c : {Case{{Hook::SwingRight, 0}, {Hook::SwingRight, 1}},
                   {{Hook::SwingRight, 59}, {Hook::SwingLeft, 60}},
                   {{Hook::SwingLeft, -59}, {Hook::SwingRight, -60}},
                   {{Hook::Casting, 30}, {Hook::Casting, 30}},
                   {{Hook::Reeling, -12}, {Hook::Reeling, -12}}}) {
        const Swing to = swingOnce(c.from);
        EXPECT_EQ(to.hook, c.to.hook) << c.from.angle;
        EXPECT_EQ(to.angle, c.to.angle) << c.from.angle;
    }
    const engine::Vec2 anchor{162, 369};
    // At 0 degrees the hook hangs straight down, 369 - 50 = 319. At -60 degrees and length 100 it
    // lies 100 * sin 60 = 86.603 to the right of the anchor.
    EXPECT_NEAR(hookAt(anchor, 0, 50).y, 319, 1e-3f);
    EXPECT_NEAR(hookAt(anchor, 90, 50).x, 112, 1e-3f) << "a positive angle swings the hook to the left";
    EXPECT_NEAR(hookAt(anchor, -60, 100).x, 162 + 86.603f, 1e-2f);
    EXPECT_TRUE(outOfSea({-0.5f, 200}, 320));
    EXPECT_TRUE(outOfSea({320.5f, 200}, 320));
    EXPECT_TRUE(outOfSea({100, -1}, 320));
    EXPECT_FALSE(outOfSea({0, 0}, 320));
    EXPECT_EQ(seaLevel(1, false), 330);
    EXPECT_EQ(seaLevel(1, true), 380);
}

TEST(FishingRules, LargeFishReelSlowlyAndScoreMore) {
    struct Case {
        int kind, points;
        float reel;
    };
    // Kinds 5 and 6 stand on the two sides of the size limit: from there on points rise from 2 to
    // 5 and the reel runs at half speed.
    for (Case c : {Case{1, 2, 1}, {5, 2, 1}, {6, 5, 0.5f}, {16, 5, 0.5f}}) {
        EXPECT_EQ(pointsFor(c.kind), c.points) << c.kind;
        EXPECT_EQ(reelSpeed(c.kind, 1), c.reel) << c.kind;
    }
    EXPECT_EQ(fishSpeed(5, 10, 1), 2);
    EXPECT_EQ(fishSpeed(4, 0, 1), -1);
    EXPECT_EQ(startX(true, 5, 40, 320), -60);
    EXPECT_EQ(startX(false, 0, 40, 320), 360);
    // The limit itself still counts as in the water: a fish 40 wide is gone only past -80, two
    // widths beyond the left edge.
    EXPECT_FALSE(swamAway(-80, 40, 320));
    EXPECT_TRUE(swamAway(-80.5f, 40, 320));
    EXPECT_EQ(coinsFor(17), 8);
}

class Fishing : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game_ = played::open("MiniGameFishingScene", 640, GetParam());
        layer_ = played::find<MiniGameFishingScene>();
        // A fatal failure here makes gtest skip the test body, so the tests use layer_ without a
        // null check.
        ASSERT_TRUE(layer_);
        ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300)) << "the count-down";
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    [[nodiscard]] bool swinging() const {
        return layer_->hookState() == Hook::SwingRight || layer_->hookState() == Hook::SwingLeft;
    }
    void tapSea() { game_->tap(engine::Vec2{160, 100}); }

    std::unique_ptr<drive::Harness> game_;
    MiniGameFishingScene* layer_ = nullptr;
};

TEST_P(Fishing, ATapCastsTheSwingingHookAndTapsWhileItIsOutDoNothing) {
    EXPECT_EQ(played::find<FishTag>() != nullptr, true) << "five fish swim in";
    game_->step(20);
    EXPECT_TRUE(swinging());
    const float angle = layer_->angle();
    tapSea();
    EXPECT_EQ(layer_->hookState(), Hook::Casting);
    const float length = layer_->lineLength();
    game_->step(10);
    EXPECT_GT(layer_->lineLength(), length);
    tapSea();
    EXPECT_NE(layer_->hookState(), Hook::SwingRight);
    EXPECT_NE(layer_->hookState(), Hook::SwingLeft);
    // One swing step is one degree, so the tolerance allows a single step between reading the
    // angle and casting.
    EXPECT_NEAR(layer_->angle(), angle, 1.01f) << "the cast goes along the line";
    ASSERT_TRUE(game_->stepUntil([&] { return swinging(); }, 900)) << "the hook comes back";
    EXPECT_NEAR(layer_->lineLength(), kRestLength, 1.01f);
    EXPECT_FALSE(layer_->isCaught());
}

TEST_P(Fishing, CatchesScoreUntilTheClockEndsTheGameWithTheBestScore) {
    int catches = 0;
    // Casts whenever the hook swings, without aiming. Both waits also accept the end of play,
    // because the clock can run out while the hook is out and the wait would then fail.
    while (layer_->isPlaying()) {
        ASSERT_TRUE(game_->stepUntil([&] { return swinging() || !layer_->isPlaying(); }, 1200));
        if (!layer_->isPlaying()) break;
        tapSea();
        // The tap has already set the hook casting, so swinging here means it came back empty
        // rather than that it never left.
        ASSERT_TRUE(game_->stepUntil([&] { return layer_->isCaught() || swinging() || !layer_->isPlaying(); }, 1200));
        if (layer_->isCaught()) {
            ++catches;
            EXPECT_EQ(game_->sounds().back(), "lagan.mp3");
        }
        EXPECT_LE(layer_->shellsAlive(), MiniGameFishingScene::kMostShells);
    }
    EXPECT_GT(catches, 0);
    EXPECT_GT(layer_->score(), 0);
    EXPECT_GE(layer_->frames(), 2700);
    // Read before moving on to the result, since layer_ is a raw pointer into the scene being
    // left.
    const int score = layer_->score();
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), score);
    EXPECT_EQ(result->coins(), coinsFor(score));
    EXPECT_EQ(game_->store().at("GAME_FISHING_HIGHSCORE").asInt(), score);
}

TEST_P(Fishing, AReelingCatchFallsSilentOnPauseAndItsReelSingsAgainOnTheSecondFrameBack) {
    // One cast may miss, so up to 30 are tried. The loop stops while the catch is still being
    // reeled in, which is the state the pause has to interrupt.
    for (int cast = 0; cast < 30 && !layer_->isCaught(); ++cast) {
        ASSERT_TRUE(game_->stepUntil([&] { return swinging(); }, 1200));
        tapSea();
        ASSERT_TRUE(game_->stepUntil([&] { return layer_->isCaught() || swinging(); }, 1200));
    }
    ASSERT_TRUE(layer_->isCaught());
    ASSERT_TRUE(game_->tap("MiniGames/UICommon/pause1.png"));
    game_->step(10);
    ASSERT_TRUE(game_->tap("MiniGames/UICommon/guanbi1.png"));
    // The catch itself has already played the same sound, so the search below starts at this index
    // and finds only what is played later.
    const size_t before = game_->sounds().size();
    ASSERT_TRUE(
        game_->stepUntil([&] { return played::find<MiniGameFishingScene>() == layer_ && layer_->isRunning(); }, 60));
    int frames = 0;
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            // Counts calls of the condition, not game frames.
            ++frames;
            const auto& sounds = game_->sounds();
            return std::find(sounds.begin() + static_cast<long>(before), sounds.end(), "lagan.mp3") != sounds.end();
        },
        10));
    EXPECT_LE(frames, 3);
    EXPECT_TRUE(layer_->isCaught());
}

INSTANTIATE_TEST_SUITE_P(Windows, Fishing, testing::Values(960, 1422, 854));

TEST(FishingId, ThePausePagesRestartOfGameSevenBuildsItAgain) {
    auto game = played::open("MiniGameFishingScene");
    auto* first = played::find<MiniGameFishingScene>();
    ASSERT_TRUE(game->stepUntil([&] { return first->isPlaying(); }, 300));
    ASSERT_TRUE(game->tap("MiniGames/UICommon/pause1.png"));
    game->step(40);
    ASSERT_TRUE(game->tap("MiniGames/UICommon/re1.png"));
    game->step(5);
    // Looked up anew because the restart builds another scene; first serves only as an address to
    // compare from here on.
    auto* again = played::find<MiniGameFishingScene>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->state(), MiniGameState::Starting);
    EXPECT_EQ(game->errors(), std::vector<std::string>{});
}

}  // namespace
