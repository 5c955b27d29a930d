// The whack game: its waves and budgets as tables, a game played by tapping whatever rises until the clock runs
// out, through the result to the best score, and each kind of item hit: what the top bar shows for it, and the score
// that rides on it and fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string_view>

#include "PlayedGame.h"
#include "engine/core/Log.h"
#include "minigames/WhackBoo/MiniGameWhackBooLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"

namespace {

using namespace whackboo;

/// Draws that repeat a script, as a seeded source would give them.
struct Script {
    // The values go round: each draw takes the front one and puts it back at the end, so {7} gives
    // 7 for ever and {100, 50} gives 100, 50, 100 and so on. A script must hold at least one
    // value, since front() of an empty deque is undefined.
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
    // The cases sit on the edges of the windows: 5 is the last second of the first window and 6
    // opens the second. Second 0 and second 56 both give 0, which stands for no window.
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
    // The draw goes in through std::ref, so calls share this one script and move it on, where a
    // copy would start again from its first value. With 7 drawn, the budget for double coins is 7
    // % 3 + 3 = 4.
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

    // Second 6 lies in the second window, which step 2 was waiting for, so the ticks start again
    // at 1 and new budgets are drawn. Shielded coins, at -1 in the first window, now get 7 % 3 + 1
    // = 2.
    updateCurrentStep(steps, 6, std::ref(draw));
    EXPECT_EQ(steps.ticks, 1);
    EXPECT_EQ(steps.budget[ShieldedCoin], 7 % 3 + 1);
    updateCurrentStep(steps, 60, std::ref(draw));
    EXPECT_EQ(steps.ticks, 1) << "outside the windows nothing changes";
}

// A wave holds one count for each type, and its slots are filled from type 0 upwards, so {2, 1}
// gives the slots 0, 0, 1. The used counts leave out plain coins: their entry stays 0 even when
// the wave has two. A negative first count leaves every slot empty, yet the later types of that
// wave are still counted as used.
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
            // Slots past the end of the expected list must hold kNoItem, so a wave that fills too
            // many holes fails as well as one that fills too few.
            int expected = i < static_cast<int>(c.filled.size()) ? c.filled[i] : kNoItem;
            EXPECT_EQ(slots[i], expected) << i;
        }
    }
}

// Each case fixes the budgets and the draws, so that only one wave can come out. The first two
// cases share the draws 100, 10, 10 and differ only in the double coin's budget: with 3 left the
// item is a double coin, {0, 1}, and with 0 left it becomes a plain coin, {1}. The "empty one-item
// wave" has -1 plain coins, the negative count that makes resetCardTypeInfo fill no slot.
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

// The division rounds up: 250 points are one full share, and the 251st begins a second.
TEST(WhackBooRules, OneCoinForEveryTwoHundredAndFiftyPointsBegun) {
    EXPECT_EQ(coinsFor(0), 0);
    EXPECT_EQ(coinsFor(250), 1);
    EXPECT_EQ(coinsFor(251), 2);
}

// Each test gets a freshly opened game. The harness is owned here, while layer_ only points into
// the scene it runs, so a test that goes on to the result scene takes what it needs from the layer
// first.
class WhackBoo : public testing::Test {
protected:
    void SetUp() override {
        game_ = played::open("MiniGameWhackBooLayer");
        layer_ = played::find<MiniGameWhackBooLayer>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use layer_
        // without checking it.
        ASSERT_TRUE(layer_);
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    /// The text that the pictures starting with `prefix` spell in drawing order, "minus.png" reading as a minus.
    [[nodiscard]] std::string spelt(const std::string& prefix) const {
        std::string text;
        for (const drive::SpriteInfo& sprite : game_->sprites()) {
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for the prefix and not a search through the whole path.
            if (sprite.picture.rfind(prefix, 0) != 0) continue;
            const std::string rest = sprite.picture.substr(prefix.size());
            // Only the first character after the prefix is kept, so "4.png" adds "4". The minus
            // needs its own case, or it would read as "m".
            text += rest == "minus.png" ? "-" : rest.substr(0, 1);
        }
        return text;
    }
    /// The score on the top bar, as its digits read.
    [[nodiscard]] int barScore() const { return std::stoi(spelt("MiniGames/UICommon/score_")); }
    /// The seconds left on the top bar: the digits after its fixed "00" minutes.
    [[nodiscard]] int barSeconds() const {
        const std::string time = spelt("MiniGames/UICommon/time_");
        EXPECT_EQ(time.substr(0, 2), "00");
        return std::stoi(time.substr(2));
    }

    /// An item of `kind` goes to a free hole as a wave would place it, and play goes on until it has risen.
    MiniGameWhackItem* raise(int kind) {
        layer_->initWhackType(kind);
        MiniGameWhackItem* placed = nullptr;
        for (const auto& item : layer_->items()) {
            // A freshly placed item is told from one already in play by being Ready and still
            // hidden. The loop runs to the end, so if several match, the last one is used.
            if (item->type() == kind && item->motion() == MiniGameWhackItem::Motion::Ready && !item->isVisible()) {
                placed = item.get();
            }
        }
        // The ASSERT macros return without a value and can't be used in a method that returns a
        // pointer, so the check is an EXPECT followed by an early return.
        EXPECT_TRUE(placed) << "a free hole for " << kind;
        if (!placed) return nullptr;
        EXPECT_TRUE(game_->stepUntil([&] { return placed->motion() == MiniGameWhackItem::Motion::Risen; }, 120))
            << "the next wave raises it";
        return placed;
    }

    /// Plays on until the bar's seconds have just changed, so that a tap and the frame after it fall in one second.
    void toTheStartOfASecond() {
        const int seconds = barSeconds();
        EXPECT_TRUE(game_->stepUntil([&] { return barSeconds() != seconds; }, 70));
    }

    std::unique_ptr<drive::Harness> game_;
    MiniGameWhackBooLayer* layer_ = nullptr;
};

TEST_F(WhackBoo, TappingWhatRisesScoresItUntilTheClockRunsOutAndTheBestIsKept) {
    EXPECT_EQ(layer_->topBar()->seconds(), 45) << "shown before the start, though made for 60";
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    bool shieldBroken = false;
    int taps = 0;
    // The limit on taps ends the loop even if items kept taking taps without the clock ever
    // running out.
    while (layer_->isPlaying() && taps < 2000) {
        bool tapped = false;
        for (const auto& item : layer_->items()) {
            if (item->motion() != MiniGameWhackItem::Motion::Risen) continue;
            // The shield is read before the tap, because the tap changes it. A shielded coin
            // therefore takes two passes: the first finds the shield and breaks it, leaving the
            // coin risen, and the next finds it bare and hits it.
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
            // One tap a pass: the next pass reads the state of every item afresh after whatever
            // the tap changed.
            break;
        }
        if (!tapped) game_->step();
    }
    EXPECT_EQ(layer_->state(), MiniGameState::Over);
    EXPECT_GT(taps, 20);
    // Without this the checks in the shielded branch could pass simply because no shielded coin
    // ever rose.
    EXPECT_TRUE(shieldBroken);
    EXPECT_NE(layer_->score(), 0);
    // The score is copied before toResult leaves the game, since the layer may not outlast the
    // change of scene.
    const int score = layer_->score();
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), score);
    EXPECT_EQ(result->coins(), coinsFor(score));
    EXPECT_EQ(game_->store().at("GAME_FOUR_HIGHSCORE").asInt(), score);
}

TEST_F(WhackBoo, ANegativeScoreReachesTheResult) {
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    // Every line logged from here on, of any level: a character without a picture is only a warning.
    auto logged = std::make_shared<std::vector<std::string>>();
    // The sink holds its own share of the list, so a line logged after the test body has returned
    // still has a list to go to.
    engine::setLogSink([logged](engine::LogLevel, std::string_view line) { logged->emplace_back(line); });
    // The points are added directly and the game is ended at once, so the score is known to be -5
    // without a bomb having to be hit.
    layer_->addScore(-5);
    layer_->endGame();
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), -5);
    EXPECT_EQ(game_->store().count("GAME_FOUR_HIGHSCORE"), 0u) << "not above the best of 0";
    EXPECT_EQ(spelt("MiniGames/UICommon/redNumber_"), "-5") << "the minus is drawn";
    EXPECT_EQ(*logged, std::vector<std::string>{}) << "every character has its picture";
}

TEST_F(WhackBoo, EachKindScoresAndMovesTheClockAsTheBarShows) {
    struct Case {
        const char* name;
        int kind, score, seconds;
    };
    // One game through all of them, so the bomb's minus comes off a score the bar can show.
    const Case cases[] = {
        {"coin", Coin, 40, 0},
        {"double coin", DoubleCoin, 200, 0},
        {"shielded coin", ShieldedCoin, 100, 0},
        {"clock", Clock, 5, 5},
        {"bomb", Bomb, -5, -5},
    };
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    // The order matters: the first four hits add 40 + 200 + 100 + 5 = 345 points before the bomb
    // takes 5 away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniGameWhackItem* item = raise(c.kind);
        ASSERT_TRUE(item);
        if (c.kind == ShieldedCoin) {
            // The bar is read around the first tap alone, so the 100 points checked below must
            // come from the second one.
            const int before = barScore();
            game_->tap(played::centre(*game_, item));
            game_->step();
            EXPECT_FALSE(item->shield());
            EXPECT_EQ(barScore(), before) << "the first tap only breaks the shield";
            ASSERT_EQ(item->motion(), MiniGameWhackItem::Motion::Risen);
        }
        // If the clock ticked between the two readings, the clock item's gain of 5 seconds would
        // read as 4 and the bomb's loss of 5 as 6. Starting just after a change leaves almost a
        // whole second for the tap and the frame that follows.
        toTheStartOfASecond();
        const int score = barScore(), seconds = barSeconds();
        game_->tap(played::centre(*game_, item));
        game_->step();
        EXPECT_EQ(barScore(), score + c.score);
        EXPECT_EQ(barSeconds(), seconds + c.seconds);
    }
}

TEST_F(WhackBoo, TheScoreRidesOnTheItemAndFadesWithItsDigitsAndBadge) {
    struct Case {
        const char* name;
        int kind;
        std::vector<std::string> pictures;
    };
    const std::string whack = "MiniGames/WhackBoo/";
    const std::vector<Case> cases = {
        {"coin", Coin, {whack + "h_4.png", whack + "h_0.png"}},
        {"clock", Clock, {"MiniGames/UICommon/clock.png", whack + "jia.png", whack + "5.png", whack + "s.png"}},
    };
    // Climbs from the node to the root, counting the node itself as under `above`. A null node
    // gives false.
    auto under = [](const engine::Node* node, const engine::Node* above) {
        for (; node; node = node->getParent()) {
            if (node == above) return true;
        }
        return false;
    };
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniGameWhackItem* item = raise(c.kind);
        ASSERT_TRUE(item);
        const engine::Node* hole = item->getParent()->getParent();
        // What the score shows, in the item's hole (the top bar has a clock of its own).
        auto shown = [&] {
            std::vector<drive::SpriteInfo> found;
            for (drive::SpriteInfo& sprite : game_->sprites()) {
                if (under(sprite.node, hole) &&
                    std::find(c.pictures.begin(), c.pictures.end(), sprite.picture) != c.pictures.end()) {
                    found.push_back(sprite);
                }
            }
            return found;
        };
        game_->tap(played::centre(*game_, item));
        game_->step(2);
        ASSERT_GT(item->getScale(), 1.0f) << "the item pops";
        std::vector<drive::SpriteInfo> score = shown();
        // An exact count catches a digit or badge that is missing as well as one drawn twice.
        ASSERT_EQ(score.size(), c.pictures.size());
        for (const drive::SpriteInfo& picture : score) {
            EXPECT_TRUE(under(picture.node, item)) << picture.picture;
            // The drawn height should be the picture's own height times its own scale times the
            // item's. As the item's scale is already known to be above 1, a picture that did not
            // follow the pop would come out too small.
            const float drawn = picture.node->getContentSize().height * picture.node->getScale() * item->getScale();
            EXPECT_NEAR(picture.box.size.height, drawn, 0.01f) << picture.picture << " grows with the item";
        }

        // It fades out after its rise and wait, everything it shows at once.
        ASSERT_TRUE(game_->stepUntil(
            [&] {
                score = shown();
                return score.empty() || score.front().opacity < 255;
            },
            60));
        int last = 255, fading = 0;
        // The pictures are looked up again on each pass, so the loop ends on the frame they are
        // gone. The limit of 30 frames stops it if they never go, and the check for an empty list
        // after the loop then fails.
        for (int frame = 0; frame < 30 && !(score = shown()).empty(); ++frame) {
            for (const drive::SpriteInfo& picture : score) {
                EXPECT_EQ(picture.opacity, score.front().opacity) << picture.picture;
            }
            // The opacity must fall on every frame, so a fade that pauses or starts over fails
            // here.
            EXPECT_LT(score.front().opacity, last);
            last = score.front().opacity;
            // Only frames that still show something count, so a score that vanished in one step
            // would leave this at 0 or close to it.
            fading += last > 0 ? 1 : 0;
            game_->step();
        }
        EXPECT_TRUE(shown().empty()) << "the score goes when it has faded";
        EXPECT_GE(fading, 3) << "the pictures fade over the frames of 0.1 s";
        EXPECT_FALSE(item->isVisible()) << "the item goes back to its hole with its score";
        EXPECT_EQ(item->motion(), MiniGameWhackItem::Motion::Ready);
    }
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

    // The points make sure the comparison below is not merely between a bar and a layer that both
    // still stand at 0.
    layer_->addScore(40);
    layer_->updaScore();
    EXPECT_EQ(layer_->topBar()->score(), layer_->score());

    // Resetting a risen item must undo all of its state: it is Ready again, has no type and is
    // hidden.
    layer_->initCardInfo(risen);
    EXPECT_EQ(risen->motion(), MiniGameWhackItem::Motion::Ready);
    EXPECT_EQ(risen->type(), kNoItem);
    EXPECT_FALSE(risen->isVisible());

    layer_->restMenu();
    game_->step(2);
    EXPECT_TRUE(played::find<MiniGamePurchasePopLayer>()) << "the coin pop-up over the game";
}

}  // namespace
