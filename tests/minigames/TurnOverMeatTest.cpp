// The steak-flipping game played by taps on its arrows: only the arrow under the resting steak counts, a toss
// scores ten and lands the steak on its new pan at the end of its jump, the stove stays under the pans on every
// window, and the clock ends the game with its score kept as the best.
#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "minigames/TurnOverMeat/MiniGameTurnOverMeatScene.h"
#include "minigames/framework/GameScenes.h"

namespace {

using namespace turnovermeat;

TEST(TurnOverMeatRules, TossesGoWhereTheyAreDrawnAndJumpsEndWhereTheyStarted) {
    EXPECT_EQ(moveTo(2, 2), Move::Flip);
    EXPECT_EQ(moveTo(2, 4), Move::Right);
    EXPECT_EQ(moveTo(3, 1), Move::Left);
    struct Case {
        int n;
        float peak;
    };
    // A hop in place, a turn over in place, and a jump over three pans to the left.
    for (Case c : {Case{1, 84}, {2, 126}, {-3, 168}}) {
        const Jump jump = jumpOver(c.n);
        EXPECT_EQ(heightAfter(jump, 6), c.peak) << c.n;
        EXPECT_EQ(heightAfter(jump, 7), c.peak) << c.n;
        EXPECT_EQ(heightAfter(jump, kSteps), 0) << c.n;
    }
    EXPECT_STREQ(praiseFor(29), "cool.png");
    EXPECT_STREQ(praiseFor(30), "Perfect.png");
}

class TurnOverMeat : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game_ = played::open("MiniGameTurnOverMeatScene", 640, GetParam());
        layer_ = played::find<MiniGameTurnOverMeatScene>();
        ASSERT_TRUE(layer_);
        ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300)) << "the count-down";
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    void tapArrow(int pan) { game_->tap(played::centre(*game_, layer_->arrow(pan))); }
    bool waitForRest() {
        return game_->stepUntil([&] { return layer_->meat()->isResting() || !layer_->isPlaying(); }, 120);
    }
    /// Where the steak lies over the pans, in pans from the first.
    [[nodiscard]] float panUnder() const {
        return (layer_->meat()->getPositionX() - layer_->basePoint().x) / layer_->panSize().width + 1;
    }

    std::unique_ptr<drive::Harness> game_;
    MiniGameTurnOverMeatScene* layer_ = nullptr;
};

TEST_P(TurnOverMeat, TheStoveStaysUnderThePansAndTheSteakOnAPan) {
    // The kitchen picture is pinned as the game is, so its burners lie where the fires burn.
    EXPECT_EQ(layer_->kitchen()->getPosition(), layer_->getPosition());
    EXPECT_EQ(layer_->kitchen()->getScale(), layer_->getScale());
    EXPECT_EQ(layer_->buttonLayer()->getPosition(), layer_->getPosition());
    EXPECT_EQ(layer_->panSize().width, 80) << "the pans stand as far apart as the steak moves";
    for (int pan = 1; pan <= kPans; ++pan) {
        EXPECT_NEAR(played::centre(*game_, layer_->arrow(pan)).x, played::centre(*game_, layer_->pan(pan)->pan()).x,
                    0.01f);
    }
    EXPECT_NEAR(panUnder(), static_cast<float>(layer_->meat()->pan()), 1e-3f);
}

TEST_P(TurnOverMeat, OnlyTheArrowUnderTheRestingSteakTossesItWhereItLands) {
    // Untouched, the steak hops in place every 102 frames.
    ASSERT_TRUE(waitForRest());
    int rested = 0;
    ASSERT_TRUE(game_->stepUntil([&] { return !layer_->meat()->isResting(); }, 30));
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            ++rested;
            return layer_->meat()->isResting();
        },
        120));
    EXPECT_EQ(rested, 78);

    const int pan = layer_->meat()->pan();
    tapArrow(pan % kPans + 1);
    EXPECT_EQ(game_->sounds().back(), "button.wav");
    EXPECT_EQ(layer_->score(), 0) << "the wrong arrow";
    ASSERT_TRUE(game_->stepUntil([&] { return !layer_->meat()->isResting(); }, 30));
    tapArrow(pan);
    EXPECT_EQ(layer_->score(), 0) << "the steak is in the air";

    ASSERT_TRUE(waitForRest());
    tapArrow(pan);
    EXPECT_EQ(layer_->score(), kPointsForAToss);
    EXPECT_TRUE(layer_->pan(pan)->isShaking());
    EXPECT_TRUE(layer_->tenPoints()->isVisible());
    EXPECT_TRUE(layer_->praise()->isVisible());
    const int target = layer_->targetPan();
    EXPECT_EQ(layer_->meat()->move(), moveTo(pan, target));
    game_->step(76);  // the tap took the jump's first frame
    EXPECT_EQ(layer_->meat()->pan(), pan) << "still in the air";
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(layer_->meat()->pan(), target);
    EXPECT_NEAR(panUnder(), static_cast<float>(target), 1e-3f);
    EXPECT_FALSE(layer_->pan(pan)->isShaking());
}

TEST_P(TurnOverMeat, TossesScoreUntilTheClockEndsTheGameWithTheBestScore) {
    int tosses = 0;
    while (layer_->isPlaying()) {
        ASSERT_TRUE(waitForRest());
        if (!layer_->isPlaying()) break;
        tapArrow(layer_->meat()->pan());
        ++tosses;
        ASSERT_TRUE(game_->stepUntil([&] { return !layer_->meat()->isResting() || !layer_->isPlaying(); }, 5));
    }
    EXPECT_EQ(layer_->score(), kPointsForAToss * tosses);
    EXPECT_GE(tosses, 25);
    EXPECT_EQ(layer_->frames(), 2700);
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), layer_->score());
    EXPECT_EQ(result->coins(), layer_->score());
    EXPECT_EQ(game_->store().at("GAME_TURNMEAT_HIGHSCORE").asInt(), layer_->score());
}

INSTANTIATE_TEST_SUITE_P(Windows, TurnOverMeat, testing::Values(960, 1422, 854));

TEST(TurnOverMeatId, TheInstructionsOfGameFiveStartIt) {
    auto game = played::open("MiniGameReminder:5");
    ASSERT_TRUE(game->tap("MiniGames/UICommon/start.png"));
    game->step(40);
    EXPECT_TRUE(played::find<MiniGameTurnOverMeatScene>());
    EXPECT_EQ(game->errors(), std::vector<std::string>{});
}

}  // namespace
