// The brick game played by a finger on its paddle: the walls, the props and the bounces as tables, then games that
// break bricks, fire a rocket through the wall, lose the last ball and keep even an equal score as the best.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "PlayedGame.h"
#include "engine/storage/UserDefaults.h"
#include "minigames/BreakOut/BreakOutRules.h"
#include "minigames/BreakOut/MiniGameBreakOutScene.h"

namespace {

using breakout::Prop;
using breakout::PropStock;

// Each wall is counted twice, once through colourClass and once by summing the brick table, so the
// colour tables and the brick tables cannot drift apart unnoticed.
TEST(BreakOutRules, TheThreeWallsHoldTheirBricksInFiveColourClasses) {
    const int bricks[] = {114, 114, 109};
    for (int layout = 0; layout < breakout::kLayouts; ++layout) {
        int count = 0;
        for (int row = 0; row < breakout::kRows[layout]; ++row) {
            EXPECT_EQ(breakout::kWalls[layout][row].size(), 12u) << layout << " row " << row;
            for (int column = 0; column < breakout::kColumns; ++column) {
                int colour = breakout::colourClass(layout, row, column);
                EXPECT_GE(colour, 0);
                EXPECT_LE(colour, 5);
                // Class 0 means an empty cell, so each brick adds one whatever its colour.
                count += colour != 0;
            }
        }
        EXPECT_EQ(count, bricks[layout]) << "layout " << layout;
        int present = 0;
        for (int cell : breakout::kBricks[layout]) present += cell;
        EXPECT_EQ(present, bricks[layout]) << "the brick table of layout " << layout;
    }
    // The colour table is flat and goes row by row: row 1, column 5 is entry 1 * 12 + 5 = 17.
    EXPECT_EQ(breakout::color1[1 * 12 + 5], 4);
    EXPECT_EQ(breakout::brick2.size(), 16u * 12);
    EXPECT_EQ(breakout::colourClass(0, 0, 0), 1);
    EXPECT_EQ(breakout::colourClass(1, 1, 5), 4);
    EXPECT_EQ(breakout::colourClass(2, 1, 0), 5);
    // Places outside the wall answer 0 like an empty cell, so a caller can ask about them without
    // a range check of its own. Column 12 is the first one past the end of a row.
    EXPECT_EQ(breakout::colourClass(0, 13, 0), 0) << "below the wall";
    EXPECT_EQ(breakout::colourClass(3, 0, 0), 0) << "no such layout";
    EXPECT_EQ(breakout::colourClass(0, 0, 12), 0) << "no such column";
}

// With both props available, draws of 61 to 75 give a launcher and 76 upwards an extra ball. When
// one of them is used up or already on its way, the other takes over the whole range above 60: a
// draw of 90 gives a launcher while an extra ball is falling, and 70 gives an extra ball once no
// launchers are left. A rocket in play blocks launchers just as a falling launcher does.
TEST(BreakOutRules, ALowBrickDropsAPropOnDrawsAboveSixty) {
    struct Case {
        PropStock stock;
        int draw;
        Prop drops;
    };
    // The stock as a game starts with it. The cases below name only the fields they change, and
    // the rest keep these defaults.
    const PropStock fresh{};
    const Case cases[] = {
        {fresh, 60, Prop::None},
        {fresh, 61, Prop::Launcher},
        {fresh, 75, Prop::Launcher},
        {fresh, 76, Prop::ExtraBall},
        {{.extraBallsLeft = 0}, 70, Prop::Launcher},
        {{.launchersLeft = 0}, 70, Prop::ExtraBall},
        {{.extraBallsLeft = 0, .launchersLeft = 0}, 99, Prop::None},
        {{.rocketInPlay = true}, 70, Prop::ExtraBall},
        {{.launcherFalling = true}, 70, Prop::ExtraBall},
        {{.extraBallFalling = true}, 90, Prop::Launcher},
        {{.extraBallFalling = true, .rocketInPlay = true}, 90, Prop::None},
        {{.extraBallFalling = true, .launcherFalling = true}, 70, Prop::None},
        {{.extraBallsLeft = 0, .rocketInPlay = true}, 70, Prop::None},
    };
    for (const Case& c : cases) EXPECT_EQ(breakout::propToDrop(c.stock, c.draw), c.drops) << c.draw;
}

TEST(BreakOutRules, ABallTurnsBackVerticallyFromAboveOrBelowAndHorizontallyFromTheSide) {
    struct Case {
        float ballY;
        engine::Vec2 after;
    };
    // A brick at y 100, 12 high; the ball moves (3, 4).
    for (Case c : {Case{107, {3, -4}}, {93, {3, -4}}, {100, {-3, 4}}, {106, {-3, 4}}}) {
        // The brick's y is its centre, so it reaches from 94 to 106. At 107 or 93 the ball is
        // beyond an edge and its y speed flips; at 106, exactly on the edge, it still counts as
        // beside the brick and its x speed flips.
        engine::Vec2 v = breakout::bounceOffBrick({3, 4}, c.ballY, 100, 12);
        EXPECT_EQ(v.x, c.after.x) << c.ballY;
        EXPECT_EQ(v.y, c.after.y) << c.ballY;
    }
    // The angle is in degrees with 90 pointing straight up. The comparison is approximate because
    // the sine and cosine of a converted angle are not exact.
    engine::Vec2 up = breakout::launchVelocity(90, 4);
    EXPECT_NEAR(up.x, 0, 1e-5);
    EXPECT_NEAR(up.y, 4, 1e-5);
    // Four points make a coin and the remainder is dropped: 3 points give 0 coins, 7 give 1 and
    // 113 give 28.
    for (int c : {0, 3, 4, 7, 113}) EXPECT_EQ(breakout::coinsFor(c), c / 4);
}

class BreakOut : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use layer_ without
    // checking it again.
    void SetUp() override {
        game_ = played::open("MiniGameBreakOutScene");
        layer_ = played::find<MiniGameBreakOutScene>();
        ASSERT_TRUE(layer_);
        ASSERT_TRUE(layer_->isPlaying()) << "no start overlay";
    }
    // Runs after each test of the fixture, so an error gathered at any point of the play fails the
    // test even when its own checks pass.
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    /// The first ball still in play.
    [[nodiscard]] Ball* ball() const {
        // Lost balls can still be in the list, so they are passed over. The answer is null once no
        // ball is left, and callers ask again on each frame instead of holding on to one ball.
        for (const auto& b : layer_->balls()) {
            if (!b->isLost()) return b.get();
        }
        return nullptr;
    }
    /// A finger holds the paddle and keeps it under a ball for up to `frames`, until `done`.
    bool keepUp(int frames, const std::function<bool()>& done) {
        engine::Vec2 finger{160, 60};
        game_->down(1, finger);
        bool reached = game_->stepUntil(
            [&] {
                if (done()) return true;
                if (Ball* b = ball()) {
                    // The finger moves by the gap between ball and paddle, not to the ball's own
                    // x, so it need not sit at the paddle's centre. With the ball at 200 and the
                    // paddle at 150 it goes 50 to the right.
                    finger.x += b->getPositionX() - layer_->plate()->getPositionX();
                    game_->move(1, finger);
                }
                return false;
            },
            frames);
        // The finger is lifted whether or not the goal was reached, so that the next gesture does
        // not begin with this one still down.
        game_->up(1, finger);
        return reached;
    }

    std::unique_ptr<drive::Harness> game_;
    // Borrowed from the running scene; the fixture does not own it.
    MiniGameBreakOutScene* layer_ = nullptr;
};

TEST_F(BreakOut, TheWallStandsUnderTheTopBarBetweenItsRails) {
    int bricks = layer_->bricksRemaining();
    // The test does not choose the wall, so either count is right: two of the three layouts hold
    // 114 bricks and one holds 109.
    EXPECT_TRUE(bricks == 114 || bricks == 109) << bricks;
    EXPECT_FLOAT_EQ(layer_->left(), 16);
    EXPECT_FLOAT_EQ(layer_->right(), 304);
    EXPECT_FLOAT_EQ(layer_->top(), 380);
    EXPECT_FLOAT_EQ(layer_->propLine(), 380 - 72);
    EXPECT_FLOAT_EQ(layer_->plate()->getPositionY(), 12);
    ASSERT_TRUE(ball());
    EXPECT_GT(ball()->velocity().y, 0) << "the first ball leaves upwards";
    // The launch angle is left open; only the length of the velocity is fixed, at 4.
    EXPECT_NEAR(std::hypot(ball()->velocity().x, ball()->velocity().y), 4, 1e-4);
    // Each colour class has a colour of its own.
    int used = 0;
    for (int id = 1; id <= 5; ++id) {
        std::string brick = "MiniGames/BreakOut/zhuankuai" + std::to_string(id) + ".png";
        used += game_->findSprite(brick).has_value();
    }
    // All five pictures must be on show, so whichever wall was chosen has to use every colour
    // class at least once.
    EXPECT_EQ(used, 5);
    EXPECT_EQ(layer_->getColorMatrixId(layer_->layout(), 15, 0), 0);
}

TEST_F(BreakOut, APaddleKeptUnderTheBallBreaksBricksAndALostBallEndsTheGameWithItsScoreAsTheBest) {
    int bricks = layer_->bricksRemaining();
    // The wait is for at least 12, not exactly 12, so a frame that scores more than one point
    // cannot step past the goal.
    ASSERT_TRUE(keepUp(6000, [&] { return layer_->score() >= 12; })) << "a dozen bricks broken";
    // Each broken brick is worth one point, so bricks left and score always add up to the full
    // wall: 12 broken out of 114 leave 102.
    EXPECT_EQ(layer_->bricksRemaining() + layer_->score(), bricks);
    EXPECT_TRUE(layer_->isPlaying());

    // The finger takes the paddle away from every ball.
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            if (!layer_->isPlaying()) return true;
            Ball* b = ball();
            // The paddle goes to the side of the screen where the ball is not. With no ball to be
            // found the condition is false and the paddle goes left.
            float away = b && b->getPositionX() < 160 ? 300.f : 20.f;
            // The drag starts from where the paddle is now, because the one before has moved it.
            game_->drag({layer_->plate()->getPositionX(), 12}, {away, 12}, 1);
            return false;
        },
        3000));
    EXPECT_EQ(layer_->ballsInPlay(), 0);
    int score = layer_->score();
    game_->step(2);
    EXPECT_EQ(layer_->score(), score) << "nothing moves once the game is over";
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), score);
    EXPECT_EQ(result->coins(), score / 4);
    EXPECT_EQ(result->highScore(), score);
    EXPECT_EQ(game_->store().at("GAME_HITBRICK_HIGHSCORE").asInt(), score);
}

TEST(BreakOutBest, AnEqualScoreIsWrittenAgain) {
    // One seeded game played twice by the same finger scores the same; the second time its score is the best.
    constexpr const char* kKey = "GAME_HITBRICK_HIGHSCORE";
    // Plays one game to its end and returns the score, or -1 if the game's layer is not found.
    // Without a best score the store is left as it was opened.
    auto play = [&](std::optional<int> best) {
        // The main page opens first so that the best score can be put into the store before the
        // game scene is made.
        auto game = played::open("MiniGameMainPage");
        auto& store = engine::UserDefaults::instance();
        if (best) store.setIntegerForKey(kKey, *best);
        engine::Director::instance().pushScene(MiniGameBreakOutScene::scene());
        game->step();
        auto* layer = played::find<MiniGameBreakOutScene>();
        EXPECT_TRUE(layer);
        if (!layer) return -1;
        // The paddle is parked at the left and left there, so the game ends by itself once the
        // balls are missed.
        game->drag({160, 12}, {20, 12}, 2);
        EXPECT_TRUE(game->stepUntil([&] { return layer->isGameOverShown(); }, 3000));
        // Another value in the store shows whether the score is written.
        store.setIntegerForKey(kKey, -1);
        MiniGameResult* result = played::toResult(*game);
        EXPECT_TRUE(result);
        EXPECT_EQ(game->store().at(kKey).asInt(), layer->score());
        EXPECT_EQ(game->errors(), std::vector<std::string>{});
        return layer->score();
    };
    int score = play(std::nullopt);
    // A score above zero is needed for a real best to equal, and this also stops the test on the
    // -1 of a game that was not found.
    ASSERT_GT(score, 0);
    // The first score goes in as the best. Matching scores show that the second game really
    // reached a tie, and the check of the store inside play shows that the tie was written.
    EXPECT_EQ(play(score), score);
}

TEST_F(BreakOut, ARocketFiredByATapAboveTheLowPartBreaksThroughTheWallAndVanishesAboveIt) {
    // The rocket is loaded directly, without waiting for a launcher to drop and be caught.
    layer_->loadRocket();
    PropElement* rocket = layer_->rocket();
    ASSERT_TRUE(rocket);
    game_->tap({250, 140});
    EXPECT_EQ(rocket->rocketMode(), PropElement::RocketMode::Resting) << "a tap in the lowest 144 points";
    // The paddle is dragged with the rocket aboard. The drag runs below 144 points too, so it
    // moves the paddle without firing.
    game_->drag({160, 100}, {100, 100}, 3);
    game_->step();
    EXPECT_FLOAT_EQ(rocket->getPositionX(), layer_->plate()->getPositionX()) << "it rides on the paddle";
    float x = rocket->getPositionX();

    int bricks = layer_->bricksRemaining(), score = layer_->score();
    game_->tap({250, 300});
    EXPECT_EQ(rocket->rocketMode(), PropElement::RocketMode::Flying);
    // The layer gives up its rocket when the flight is over, which makes a null rocket the sign to
    // wait for.
    ASSERT_TRUE(game_->stepUntil([&] { return !layer_->rocket(); }, 400));
    EXPECT_GT(rocket->getPositionY(), layer_->top() + 48);
    EXPECT_FALSE(rocket->getParent());
    int broken = bricks - layer_->bricksRemaining();
    EXPECT_GE(broken, 10) << "a column of the wall at x " << x;
    // The score may rise by more than the number of bricks that went, but not by less.
    EXPECT_GE(layer_->score() - score, broken);
}

}  // namespace
