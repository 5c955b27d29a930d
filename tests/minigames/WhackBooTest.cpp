// The whack game: its waves and budgets as tables, and a game played by tapping whatever rises until the clock
// runs out, through the result to the best score.
#include <gtest/gtest.h>

#include <deque>

#include "PlayedGame.h"
#include "minigames/WhackBoo/MiniGameWhackBooLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"

namespace {

using namespace whackboo;

/// Draws that repeat a script, as a seeded source would give them.
struct Script {
    std::deque<long> values;
    long operator()() {
        long v = values.front();
        values.pop_front();
        values.push_back(v);
        return v;
    }
};

TEST(WhackBooRules, PlayedSecondsFallInSixWindows) {
    struct Case {
        int n, window;
    };
    for (Case c : {Case{0, 0},
                   {1, 1},
                   {5, 1},
                   {6, 2},
                   {15, 2},
                   {16, 3},
                   {25, 3},
                   {26, 4},
                   {36, 5},
                   {45, 5},
                   {46, 6},
                   {55, 6},
                   {56, 0}}) {
        EXPECT_EQ(windowOf(c.n), c.window) << c.n;
    }
}

TEST(WhackBooRules, AWindowsFirstTickSetsItsBudgetsAndLaterTicksOnlyCount) {
    Steps steps;
    Script draw{{7}};
    updateCurrentStep(steps, 1, std::ref(draw));
    EXPECT_EQ(steps.budget[DoubleCoin], 7 % 3 + 3);
    EXPECT_EQ(steps.budget[ShieldedCoin], -1);
    EXPECT_EQ(steps.ticks, 1);
    EXPECT_EQ(steps.step, 1);
    EXPECT_EQ(steps.nextStep, 2);
    updateCurrentStep(steps, 2, std::ref(draw));
    EXPECT_EQ(steps.ticks, 2);
    EXPECT_EQ(steps.step, 2) << "ready for the next window";
    EXPECT_EQ(steps.budget[DoubleCoin], 4) << "no new budget inside the window";

    updateCurrentStep(steps, 6, std::ref(draw));
    EXPECT_EQ(steps.ticks, 1);
    EXPECT_EQ(steps.budget[ShieldedCoin], 7 % 3 + 1);
    updateCurrentStep(steps, 60, std::ref(draw));
    EXPECT_EQ(steps.ticks, 1) << "outside the windows nothing changes";
}

TEST(WhackBooRules, AWaveFillsSlotsInTypeOrderAndANegativeCountStopsIt) {
    struct Case {
        Wave wave;
        std::array<int, 5> used;
        std::vector<int> filled;
    };
    const std::vector<Case> cases = {
        {{2, 1}, {0, 1, 0, 0, 0}, {0, 0, 1}},
        {{1, 0, 0, 1, 1}, {0, 0, 0, 1, 1}, {0, 3, 4}},
        {{-1, 1, 0, 0, 1}, {0, 1, 0, 0, 1}, {}},
        {{}, {0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        Steps steps;
        auto slots = resetCardTypeInfo(c.wave, steps);
        EXPECT_EQ(steps.used, c.used);
        for (int i = 0; i < kHoles; ++i) {
            int expected = i < static_cast<int>(c.filled.size()) ? c.filled[i] : kNoItem;
            EXPECT_EQ(slots[i], expected) << i;
        }
    }
}

TEST(WhackBooRules, GeneratorsRespectTheirRoom) {
    struct Case {
        const char* name;
        Wave (*generate)(const Steps&, const Draw&);
        std::array<int, 5> budget;
        std::vector<long> draws;
        Wave wave;
    };
    const std::vector<Case> cases = {
        {"one item with room for a double coin", init10To20Info, {-1, 3, -1, -1, -1}, {100, 10, 10}, {0, 1}},
        {"one item without room", init10To20Info, {-1, 0, -1, -1, -1}, {100, 10, 10}, {1}},
        {"two items, two doubles in room", init10To20Info, {-1, 3, -1, -1, -1}, {700, 60, 10}, {0, 2}},
        {"three items, none rare", init20To30Info, {-1, 0, 0, -1, -1}, {10, 10}, {3}},
        {"one item, both rare in room", init20To30Info, {-1, 1, 1, -1, -1}, {900, 40}, {0, 0, 1}},
        {"a clock among four", init30To40Info, {-1, 1, 1, 1, -1}, {10, 10, 10}, {3, 0, 0, 1}},
        {"a bomb among four", init40To50Info, {-1, -1, -1, -1, 2}, {10, 10, 10}, {3, 0, 0, 0, 1}},
        {"few shields left", init50To60Info, {-1, -1, 2, 0, 0}, {100, 50}, {2, 0, 2}},
        {"the empty one-item wave", init60To70Info, {-1, -1, -1, -1, 1}, {999, 60}, {-1, 1, 0, 0, 1}},
        {"no bombs without room", init60To70Info, {-1, -1, -1, -1, -1}, {999, 10}, {1}},
    };
    for (const Case& c : cases) {
        Steps steps;
        steps.budget = c.budget;
        Script draw{{c.draws.begin(), c.draws.end()}};
        EXPECT_EQ(c.generate(steps, std::ref(draw)), c.wave) << c.name;
    }
}

TEST(WhackBooRules, OneCoinForEveryTwoHundredAndFiftyPointsBegun) {
    EXPECT_EQ(coinsFor(0), 0);
    EXPECT_EQ(coinsFor(250), 1);
    EXPECT_EQ(coinsFor(251), 2);
}

class WhackBoo : public testing::Test {
protected:
    void SetUp() override {
        game_ = played::open("MiniGameWhackBooLayer");
        layer_ = played::find<MiniGameWhackBooLayer>();
        ASSERT_TRUE(layer_);
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    std::unique_ptr<drive::Harness> game_;
    MiniGameWhackBooLayer* layer_ = nullptr;
};

TEST_F(WhackBoo, TappingWhatRisesScoresItUntilTheClockRunsOutAndTheBestIsKept) {
    EXPECT_EQ(layer_->topBar()->seconds(), 45) << "shown before the start, though made for 60";
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    bool shieldBroken = false;
    int taps = 0;
    while (layer_->isPlaying() && taps < 2000) {
        bool tapped = false;
        for (const auto& item : layer_->items()) {
            if (item->motion() != MiniGameWhackItem::Motion::Risen) continue;
            const bool shielded = item->type() == ShieldedCoin && item->shield();
            game_->tap(played::centre(*game_, item.get()));
            ++taps;
            tapped = true;
            if (shielded) {
                EXPECT_FALSE(item->shield());
                EXPECT_EQ(item->motion(), MiniGameWhackItem::Motion::Risen) << "the first tap only breaks it";
                shieldBroken = true;
            } else {
                EXPECT_NE(item->motion(), MiniGameWhackItem::Motion::Risen);
            }
            break;
        }
        if (!tapped) game_->step();
    }
    EXPECT_EQ(layer_->state(), MiniGameState::Over);
    EXPECT_GT(taps, 20);
    EXPECT_TRUE(shieldBroken);
    EXPECT_NE(layer_->score(), 0);
    const int score = layer_->score();
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), score);
    EXPECT_EQ(result->coins(), coinsFor(score));
    EXPECT_EQ(game_->store().at("GAME_FOUR_HIGHSCORE").asInt(), score);
}

TEST_F(WhackBoo, ANegativeScoreReachesTheResult) {
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    layer_->addScore(-5);
    layer_->endGame();
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), -5);
    EXPECT_EQ(game_->store().count("GAME_FOUR_HIGHSCORE"), 0u) << "not above the best of 0";
    // A minus has no red digit: it is left out of the label, and said so once.
    EXPECT_LE(game_->errors().size(), 1u);
    game_->forget();
}

// The members no road calls still do what they say.
TEST_F(WhackBoo, TheUnusedMembersReadTheWaveAndResetAnItem) {
    EXPECT_FALSE(layer_->bTypeSelected(Coin)) << "the eight kinds are cleared at the start";
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    MiniGameWhackItem* risen = nullptr;
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            for (const auto& item : layer_->items()) {
                if (item->motion() == MiniGameWhackItem::Motion::Risen) risen = item.get();
            }
            return risen != nullptr;
        },
        300));
    EXPECT_TRUE(layer_->bPicSelected(risen->type())) << "the wave that raised it holds its type";
    EXPECT_FALSE(layer_->bPicSelected(kNoItem));
    EXPECT_TRUE(risen->isPair(risen));
    EXPECT_FALSE(risen->isPair(nullptr));

    layer_->addScore(40);
    layer_->updaScore();
    EXPECT_EQ(layer_->topBar()->score(), layer_->score());

    layer_->initCardInfo(risen);
    EXPECT_EQ(risen->motion(), MiniGameWhackItem::Motion::Ready);
    EXPECT_EQ(risen->type(), kNoItem);
    EXPECT_FALSE(risen->isVisible());

    layer_->restMenu();
    game_->step(2);
    EXPECT_TRUE(played::find<MiniGamePurchasePopLayer>()) << "the coin pop-up over the game";
}

}  // namespace
