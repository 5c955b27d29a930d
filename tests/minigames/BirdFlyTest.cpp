// The flying game played by a held finger: the sky's groups, the hits and the grass strip as tables, then a flight
// that climbs, keeps its nodes however far it goes, runs out of time, lands, and keeps its score as the best; the
// grass at the far end of the sky drawn as at its start; where a group's members stand, each its own drawn step
// from the first; and spawns on a window too low for the sky's ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "engine/core/Random.h"
#include "minigames/BirdFly/BirdFlyRules.h"
#include "minigames/BirdFly/MiniGameBirdFlyScene.h"
#include "minigames/framework/MiniGameUtil.h"

namespace {

using birdfly::Kind;

TEST(BirdFlyRules, TheSkyDarkensWithTheDistance) {
    const birdfly::Thresholds at{};
    struct Case {
        float x;
        int draw;
        Kind kind;
    };
    // The distance picks a band and the draw picks a kind within it. Up to 2000 even a draw of 99
    // is a heart. Past 2000 hearts go up to 40 and white balloons take the rest; past 3000 the
    // limits are 25 and 50, with black balloons above; past 5000 they are 20, 40 and 60, with dark
    // clouds above. A threshold belongs to the band before it: at exactly 5000 a draw of 61 is
    // still a black balloon.
    const Case cases[] = {
        {1999, 99, Kind::Heart},     {2001, 40, Kind::Heart},        {2001, 41, Kind::WhiteBalloon},
        {3001, 25, Kind::Heart},     {3001, 26, Kind::WhiteBalloon}, {3001, 51, Kind::BlackBalloon},
        {5001, 20, Kind::Heart},     {5001, 21, Kind::WhiteBalloon}, {5001, 41, Kind::BlackBalloon},
        {5001, 61, Kind::DarkCloud}, {5000, 61, Kind::BlackBalloon},
    };
    for (const Case& c : cases) EXPECT_EQ(birdfly::groupFor(c.x, at, c.draw), c.kind) << c.x << " " << c.draw;
    EXPECT_EQ(birdfly::countOf(Kind::Heart).most, 2);
    EXPECT_EQ(birdfly::countOf(Kind::BlackBalloon).most, 3);
    EXPECT_EQ(birdfly::countOf(Kind::DarkCloud).most, 5);
}

TEST(BirdFlyRules, AHeartIsTouchedByItsWholeBoxTheOthersBySeventyPercent) {
    const engine::Size bird{56, 48}, thing{40, 52};
    // Half sizes 48 and 50; seventy percent of them 33.6 and 35.
    struct Case {
        Kind kind;
        engine::Vec2 thing;
        bool touched;
    };
    // The bird stands at x 100, so 147 is a distance of 47 and inside the heart's 48, while 148
    // only meets the edge and is a miss. For a balloon 33 is under 33.6 and 34 is over. The cloud
    // rows try the height the same way, around 35 and on both sides of zero.
    const Case cases[] = {
        {Kind::Heart, {147, 0}, true},         {Kind::Heart, {148, 0}, false},
        {Kind::Heart, {100, 49}, true},        {Kind::WhiteBalloon, {133, 0}, true},
        {Kind::WhiteBalloon, {134, 0}, false}, {Kind::DarkCloud, {100, 34.9f}, true},
        {Kind::DarkCloud, {100, -35}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(birdfly::touches(c.kind, {100, 0}, bird, c.thing, thing), c.touched) << c.thing.x << " " << c.thing.y;
    }
    // The distance is divided by ten and cut off before any doubling: 1239 gives 123 and then 246,
    // not 247. Coins are cut off as well, one for each full 40 points.
    EXPECT_EQ(birdfly::scoreFor(1239, false), 123);
    EXPECT_EQ(birdfly::scoreFor(1239, true), 246);
    EXPECT_EQ(birdfly::coinsFor(79), 1);
}

TEST(BirdFlyRules, TheGrassStripStartsAWholeNumberOfPeriodsLeftOfTheView) {
    // 511 still starts at 0 and 512 starts at 512. The large values are there because floats grow
    // coarse, a quarter apart near 3.1 million, while multiples of 512 remain exact and can be
    // compared without a tolerance.
    for (float left : {0.f, 1.f, 511.f, 512.f, 100000.5f, 3.1e6f}) {
        float start = birdfly::stripStart(left, 512);
        EXPECT_LE(start, left);
        EXPECT_GT(start + 512, left);
        EXPECT_EQ(std::fmod(start, 512.f), 0.f) << left;
    }
}

/// The nodes under `node`, itself included.
int nodes(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->getChildren()) count += nodes(child);
    return count;
}

class BirdFly : public testing::Test {
protected:
    // Opens the game in a window given in pixels, two to a point, so the default is a stage of 320
    // by 480. The pointers kept here belong to the running scene and are good only as long as it
    // is.
    void open(int width = 640, int height = 960) {
        game_ = played::open("MiniGameBirdFlyScene", width, height);
        layer_ = played::find<MiniGameBirdFlyScene>();
        ASSERT_TRUE(layer_);
        level_ = layer_->level();
    }
    void TearDown() override {
        if (game_) {
            // Also runs when a test has stopped early, so errors the game logged are reported in
            // that case too.
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
    }

    [[nodiscard]] Bird* bird() const { return level_->bird(); }
    /// The nodes of the game layer but for the things in the bird's way, its lightning and the words floating up.
    [[nodiscard]] int lastingNodes() const {
        // Counts the whole tree, then takes away the subtree of each child that comes and goes.
        // Things in the sky are therefore not covered by this number; the flight test watches them
        // through liveElements().
        int count = nodes(layer_);
        for (const engine::Node* child : level_->getChildren()) {
            if (child != bird() && child != level_->foreground()) count -= nodes(child);
        }
        for (const engine::Node* child : layer_->getChildren()) {
            if (child != level_ && child != layer_->middleLayer()) count -= nodes(child);
        }
        return count;
    }

    std::unique_ptr<drive::Harness> game_;
    MiniGameBirdFlyScene* layer_ = nullptr;
    BirdFlyGameLayer* level_ = nullptr;
};

TEST_F(BirdFly, AHeldFingerFliesTheBirdUntilTimeRunsOutAndItLandsWithItsScoreAsTheBest) {
    open();
    EXPECT_EQ(layer_->state(), MiniGameState::Starting);
    game_->step(30);
    // The limit is 178: 128, which is 0.4 of the screen's width, and another 50 covered in the 30
    // frames.
    EXPECT_GT(bird()->getPositionX(), 0.4f * 320 + 50) << "the bird drifts while the overlay waits";
    EXPECT_EQ(level_->liveElements(), 0);
    game_->tap({160, 240});
    game_->step();
    ASSERT_TRUE(layer_->isPlaying());
    EXPECT_EQ(bird()->flight(), Bird::Flight::Flying);
    EXPECT_GE(layer_->startOffset(), 48 + 2 * 30) << "where the drift had taken the camera";

    // Held down, it climbs to the ceiling, where the hold lets go until the finger comes down again.
    game_->down(1, {160, 200});
    game_->step();
    EXPECT_TRUE(level_->holding);
    // The hold ends while the finger is still down. The finger is lifted afterwards so that the
    // next press is a new one, which is what it takes to climb again.
    ASSERT_TRUE(game_->stepUntil([&] { return !level_->holding; }, 200));
    EXPECT_GT(bird()->getPositionY(), 480 - 100 - 24);
    game_->up(1, {160, 200});

    int early = 0;
    int most = 0;
    bool fingerDown = false;
    int frame = 0;
    // The condition runs between frames and doubles as the player: it presses below 200 and lets
    // go above. An event is sent only when that changes, as a repeated press would put a second
    // touch on a finger already down.
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            // The finger keeps the bird in the middle of the sky.
            bool low = bird()->getPositionY() < 200;
            if (low != fingerDown) {
                low ? game_->down(1, {160, 200}) : game_->up(1, {160, 200});
                fingerDown = low;
            }
            // The first count is taken two seconds into the flight, when the sky is in use, and
            // compared with the one at the end some thousands of points further on.
            if (++frame == 120) early = lastingNodes();
            most = std::max(most, level_->liveElements());
            return !layer_->isPlaying();
        },
        6000));
    // Tells this ending from the others: the game stopped because the frames were used up, not
    // because the bird came down early.
    EXPECT_GE(layer_->frames(), layer_->timeLimit()) << "time ran out";
    EXPECT_EQ(lastingNodes(), early) << "the nodes do not grow with the distance";
    EXPECT_LE(most, 12);
    EXPECT_GT(bird()->getPositionX(), 4000);
    EXPECT_EQ(bird()->flight(), Bird::Flight::Down);
    // Read before moving on to the result screen, since layer_ points into the scene that is left
    // there.
    int score = layer_->score();
    EXPECT_NEAR(score, birdfly::scoreFor(bird()->getPositionX() - layer_->startOffset(), true), 2) << "a frame behind";

    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), score);
    EXPECT_EQ(result->coins(), score / 40);
    EXPECT_EQ(game_->store().at("GAME_SIX_HIGHSCORE").asInt(), score);
}

TEST_F(BirdFly, TheGrassAtTheFarEndOfTheSkyIsDrawnAsAtItsStart) {
    open();
    // Moves the bird, lets one frame bring the camera after it and samples a grid of pixels over
    // the lowest 36 points, where the grass is.
    auto grass = [&](float birdX) {
        bird()->setPositionX(birdX);
        game_->step();
        std::vector<std::array<int, 4>> pixels;
        for (float y = 2; y < 36; y += 3.5f) {
            for (float x = 1; x < 320; x += 7.25f) pixels.push_back(game_->pixelAt({x, y}));
        }
        return pixels;
    };
    const float period = level_->foreground()->getTexture()->contentSize().width;
    // The far place is a whole number of grass periods from the near one, so both views should
    // show the same part of the pattern and can be compared pixel by pixel.
    std::vector<std::array<int, 4>> start = grass(300), far = grass(300 + 6000 * period);
    // Proves that the camera really went there; two views of the same place would agree without
    // showing anything.
    EXPECT_LT(level_->getPositionX(), -3e6f);
    // The strip is bounded by the screen and the period, not by the distance flown. Texture
    // coordinates in the millions would lose the precision the drawing needs.
    EXPECT_LT(level_->foreground()->getTextureRect().size.width, 2 * 320 + 2 * period) << "small texture coordinates";
    ASSERT_EQ(start.size(), far.size());
    int differ = 0;
    for (size_t i = 0; i < start.size(); ++i) {
        // A difference of up to 2 in a colour channel passes as rounding. Alpha is not compared.
        for (int c = 0; c < 3; ++c) differ += std::abs(start[i][c] - far[i][c]) > 2;
    }
    EXPECT_EQ(differ, 0);
}

TEST_F(BirdFly, EachMemberOfAGroupStandsItsOwnDrawnStepFromTheFirst) {
    open();
    game_->tap({160, 240});
    game_->step();
    ASSERT_TRUE(layer_->isPlaying());
    const float top = engine::Director::instance().getWinSize().height - 100;
    struct Case {
        std::uint64_t seed;
        Kind kind;
        int members;
    };
    // Groups of three, four and five, where a running sum of the steps would stand elsewhere.
    for (Case c : {Case{24, Kind::WhiteBalloon, 5}, Case{5, Kind::DarkCloud, 4}, Case{4, Kind::BlackBalloon, 3}}) {
        // Past the last threshold and the next spawn, the bird brings a group 0.8 of the screen ahead.
        const float birdX = std::max(level_->thresholds().darkClouds, level_->nextSpawnX()) + 1;
        bird()->setPositionX(birdX);
        const float x0 = birdX + 0.8f * 320;
        // Frames already played may have left things in the sky. Remembering them lets the new
        // group be told apart, in the order its members were added.
        std::vector<BirdFlyElement*> before;
        for (engine::Node* child : level_->getChildren()) {
            if (auto* element = dynamic_cast<BirdFlyElement*>(child)) before.push_back(element);
        }
        engine::seedRandom(c.seed);
        level_->CreatWhiteBalloon_BlackBalloon();
        std::vector<BirdFlyElement*> group;
        for (engine::Node* child : level_->getChildren()) {
            auto* element = dynamic_cast<BirdFlyElement*>(child);
            if (element && std::find(before.begin(), before.end(), element) == before.end()) group.push_back(element);
        }
        ASSERT_EQ(static_cast<int>(group.size()), c.members) << "seed " << c.seed;

        // The same draws again, in the game's order: the kind, the count, then each member's step and height.
        engine::seedRandom(c.seed);
        EXPECT_EQ(birdfly::groupFor(birdX, level_->thresholds(), createRandomInt(1, 99)), c.kind);
        EXPECT_EQ(createRandomInt(birdfly::countOf(c.kind).least, birdfly::countOf(c.kind).most), c.members);
        const engine::Size size = group.front()->pictureSize();
        for (int i = 0; i < c.members; ++i) {
            const float step = static_cast<float>(createRandomInt(30, 50)) + (i == 0 ? 0 : size.width);
            EXPECT_EQ(group[i]->kind(), c.kind);
            // A member's own step is multiplied by its index. With steps of 30 and 50 plus the
            // width w, the third member stands at 2 * (50 + w), where a running sum would give 80
            // + 2w. The first member stands at x0 but still uses up a draw.
            EXPECT_FLOAT_EQ(group[i]->getPositionX(), x0 + static_cast<float>(i) * step) << "member " << i;
            if (i > 0) {
                // Holds for pictures wider than 30. In the worst case the fourth member draws 50
                // and the fifth 30, and 4 * (30 + w) is beyond 3 * (50 + w) only if w is more than
                // 30.
                EXPECT_GT(group[i]->getPositionX(), group[i - 1]->getPositionX()) << "left to right";
            }
            // Clouds hang between 240 and 380 less their own height. The others start between -48
            // and 96 and rise, so they draw a speed as well; a cloud does not, and drawing one for
            // it here would upset the sequence.
            const int y = c.kind == Kind::DarkCloud ? createRandomInt(240, static_cast<int>(top - size.height))
                                                    : createRandomInt(-48, 96);
            EXPECT_EQ(group[i]->getPositionY(), static_cast<float>(y)) << "member " << i;
            if (c.kind != Kind::DarkCloud) {
                EXPECT_EQ(group[i]->risingSpeed, static_cast<float>(createRandomInt(1, 3)));
            }
        }
        // The last draw of the spawn: the next group is due 150 to 300 beyond the last member of
        // this one.
        EXPECT_FLOAT_EQ(level_->nextSpawnX(), group.back()->getPositionX() + createRandomInt(150, 300));
        for (BirdFlyElement* element : group) element->removeFromParentAndCleanup(true);
    }
}

TEST_F(BirdFly, ASpawnOnAWindowLowerThanTheSkysRangesPutsItsThingsAtTheLowestPlace) {
    // 300 pixels make a stage only 150 points high, which is why the tap below goes to 75, its
    // middle.
    open(640, 300);
    game_->tap({160, 75});
    game_->step();
    bird()->setPositionX(level_->nextSpawnX() + 1);
    level_->CreatWhiteBalloon_BlackBalloon();
    EXPECT_GE(level_->liveElements(), 1);
    for (engine::Node* child : level_->getChildren()) {
        if (auto* heart = dynamic_cast<BirdFlyElement*>(child)) {
            EXPECT_EQ(heart->kind(), Kind::Heart);
            // 0.35 * 480 = 168. On this stage the high end of the range falls below the low end,
            // and the low end has to win, even though 168 is above the window's top edge.
            EXPECT_EQ(heart->getPositionY(), 168) << "0.35 of the design height, the range's low end";
        }
    }
}

}  // namespace

namespace {

TEST_F(BirdFly, LightningTakesTheClimbAndNothingIsHitAfterIt) {
    open();
    game_->tap({160, 240});
    game_->step();
    ASSERT_TRUE(layer_->isPlaying());
    // A dark cloud right on the bird, a heart just behind it.
    engine::Ref<BirdFlyElement> cloud(engine::createNode<BirdFlyElement>(level_, Kind::DarkCloud, "wuyun.png", 0));
    engine::Ref<BirdFlyElement> heart(engine::createNode<BirdFlyElement>(level_, Kind::Heart, "xin.png", 1));
    ASSERT_TRUE(cloud && heart);
    // Centred on the bird, the cloud touches it whatever the sizes are, and the next frame finds
    // the hit.
    cloud->setPosition(bird()->getPosition());
    level_->addChild(cloud.get(), 1);
    game_->step();
    EXPECT_EQ(bird()->xSpeed, 0);
    EXPECT_EQ(bird()->picture()->getPictureName(), "MiniGames/BirdFly/n4.png");
    EXPECT_TRUE(cloud->getParent()) << "the cloud stays";
    // Taken after the strike and before the heart arrives, so a heart that still counted would
    // show as a changed limit.
    int limit = layer_->timeLimit();
    heart->setPosition(bird()->getPosition());
    level_->addChild(heart.get(), 1);
    // A fresh press after the strike. It must not start a hold, or the bird could climb again
    // instead of sinking to its landing.
    game_->down(1, {160, 200});
    game_->step(2);
    EXPECT_FALSE(level_->holding) << "the finger no longer holds it up";
    EXPECT_TRUE(heart->getParent());
    EXPECT_EQ(layer_->timeLimit(), limit) << "nothing is hit after the lightning";
    ASSERT_TRUE(game_->stepUntil([&] { return layer_->isGameOverShown(); }, 600)) << "it sinks and lands";
}

TEST(BirdFlyById, TheInstructionsOfGameSixStartTheFlyingGame) {
    // Enters by the instructions screen with the game's number instead of opening the scene
    // directly, so this covers the way from the number to the scene. The 40 frames give the change
    // of scene time to finish.
    auto game = played::open("MiniGameReminder:6");
    ASSERT_TRUE(game->tap("MiniGames/UICommon/start.png"));
    game->step(40);
    EXPECT_TRUE(played::find<MiniGameBirdFlyScene>());
    EXPECT_EQ(game->errors(), std::vector<std::string>{});
}

}  // namespace
