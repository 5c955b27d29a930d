// The cutting game played with real swipes: a child's pace wins and goes on through the oven to the rating plate;
// doing nothing loses; pause, resume and restart; the blade's own rules; and the cut test as a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "game/levels/level3/CutTest.h"
#include "game/levels/level3/DrawLines.h"
#include "game/levels/level3/PLV_CutVegetable.h"
#include "game/levels/level3/VegetableSprite.h"
#include "kit/QZPopLayer.h"

namespace {

using engine::Vec2;
using Phase = PLV_CutVegetable::Phase;

// --- the cut test, as a table -----------------------------------------------------------------------------------

struct BladeCase {
    const char* what;
    Vec2 cornerA, cornerB;
    cutting::segment blade;
    bool hits;
};

// A box from (10, 20) to (50, 60), its corners given in every order the level might pass them.
constexpr BladeCase kBladeCases[] = {
    {"wholly inside", {10, 20}, {50, 60}, {{20, 30}, {40, 50}}, true},
    {"start inside", {10, 20}, {50, 60}, {{30, 40}, {90, 40}}, true},
    {"end inside", {10, 20}, {50, 60}, {{-30, 40}, {30, 40}}, true},
    {"straight through, no end inside", {10, 20}, {50, 60}, {{0, 40}, {100, 40}}, true},
    {"diagonally through", {10, 20}, {50, 60}, {{0, 0}, {70, 80}}, true},
    {"through, corners the other way round", {50, 60}, {10, 20}, {{0, 40}, {100, 40}}, true},
    {"through, top left and bottom right", {10, 60}, {50, 20}, {{30, 0}, {30, 100}}, true},
    {"touching a corner only", {10, 20}, {50, 60}, {{0, 70}, {20, 50}}, true},
    {"running along an edge", {10, 20}, {50, 60}, {{0, 60}, {100, 60}}, true},
    {"passing above", {10, 20}, {50, 60}, {{0, 61}, {100, 61}}, false},
    {"passing beside", {10, 20}, {50, 60}, {{51, 0}, {51, 100}}, false},
    {"ending short of the box", {10, 20}, {50, 60}, {{0, 40}, {9, 40}}, false},
    {"a tap inside", {10, 20}, {50, 60}, {{30, 30}, {30, 30}}, true},
    {"a tap on an edge", {10, 20}, {50, 60}, {{10, 30}, {10, 30}}, true},
    {"a tap under a point beside a corner", {10, 20}, {50, 60}, {{9.5f, 19.5f}, {9.5f, 19.5f}}, true},
    {"a tap a point beside a corner", {10, 20}, {50, 60}, {{9, 19}, {9, 19}}, false},
    {"a tap far outside", {10, 20}, {50, 60}, {{100, 100}, {100, 100}}, false},
};

TEST(CutTest, ASegmentMeetsABoxThroughAnEndInsideACrossingOrATouch) {
    for (const BladeCase& c : kBladeCases) {
        EXPECT_EQ(cutting::segmentRectCollision(c.cornerA, c.cornerB, c.blade), c.hits) << c.what;
    }
}

TEST(CutTest, TheCollinearTestMeasuresInWholePointsAndTheBoxIgnoresScaleAndTurn) {
    EXPECT_EQ(cutting::dot({0, 0}, {0.9f, 0.9f}, {-0.9f, 5}), 0) << "differences below a point count as none";
    EXPECT_EQ(cutting::dot({0, 0}, {2, 3}, {4, 5}), 23);
    EXPECT_EQ(cutting::cross({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_TRUE(cutting::segcrossSimple({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}));
    EXPECT_FALSE(cutting::segcrossSimple({{0, 0}, {10, 0}}, {{11, 0}, {20, 0}})) << "in line, apart";

    engine::Node* node = engine::Node::create();
    node->setContentSize({40, 20});
    node->setPosition(100, 50);
    node->setRotation(45);
    engine::Rect box = cutting::getRect(node, 2);
    EXPECT_EQ(box.origin, (Vec2{80, 40})) << "the corner ignores the scale";
    EXPECT_EQ(box.size.width, 80);
    EXPECT_EQ(box.size.height, 40);
    EXPECT_FLOAT_EQ(cutting::angleBetween({1, 0}, {0, 1}), static_cast<float>(M_PI / 2));
    EXPECT_EQ(cutting::angleBetween({0, 0}, {0, 1}), 0);
    engine::autoreleasePool::drain();
}

// --- the game -------------------------------------------------------------------------------------------------------

class CutVegetable : public LevelStage {
protected:
    void SetUp() override {
        GameSharedService::getGameInstance()->lastFinishedLevel = 0;
        start("PLV_CutVegetable");
    }

    [[nodiscard]] static PLV_CutVegetable* game() { return level<PLV_CutVegetable>(); }

    void untilPlaying() {
        ASSERT_TRUE(game_->stepUntil([] { return game() && game()->phase() == Phase::Playing; }, 240));
    }

    /// Where a child swipes: across the whole field, at the height where most pieces that can be cut fly now.
    [[nodiscard]] std::optional<float> aim() { return play().aim(); }
    /// One swipe through `at`, `length` points long and a little downhill, in `frames` frames.
    void swipe(Vec2 at) { play().swipe(at); }
    /// A child's pace: two swipes a second, each a quick flick across the field, until the game is over.
    void playLikeAChild() { play().cutUntilOver(30); }

    [[nodiscard]] bool soundTimerRuns() const { return game()->isScheduled(&PLV_CutVegetable::cutSoundSchedule); }
};

TEST_F(CutVegetable, AChildsPaceWinsAndTheOvenLeadsToTheRatingPlate) {
    untilPlaying();
    playLikeAChild();
    ASSERT_TRUE(game());
    EXPECT_GE(game()->score(), PLV_CutVegetable::kTarget);
    EXPECT_GT(game()->secondsLeft(), 0) << "the target ends the game at once";
    EXPECT_FLOAT_EQ(game()->progress(), 1);
    game_->step(40);
    EXPECT_EQ(game()->phase(), Phase::Result);
    EXPECT_EQ(GameSharedService::getGameInstance()->levelScore, game()->score());
    EXPECT_TRUE(game_->findSprite("ui_tsb_wz_1.png")) << "the win message";
    EXPECT_TRUE(game_->findSprite("qc_bs_51.png")) << "the badge on the table";
    EXPECT_EQ(game_->store().at("CURRENT_SCORE"), engine::PlistValue(game()->score()));

    game_->forget();
    ASSERT_TRUE(game_->tap("ui_tsb_done_1.png"));
    EXPECT_EQ(played("sub_button.wav"), 1);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->sceneName() == "PLV_BakePizza"; }, 30));
    // The oven bakes for 2.1 s; the next button cannot be tapped before.
    Vec2 next{320 - 0.6f * 64, 384};
    game_->tap(next);
    EXPECT_EQ(game_->sceneName(), "PLV_BakePizza");
    ASSERT_TRUE(game_->stepUntil([&] { return game_->findSprite("ui_next_1.png").has_value(); }, 140));
    EXPECT_GT(played("time_count.mp3"), 100) << "a tick every frame";
    long ticks = played("time_count.mp3");
    game_->step(10);
    EXPECT_EQ(played("time_count.mp3"), ticks) << "and none once the next button is shown";
    EXPECT_EQ(played("oven_end.mp3"), 1);
    ASSERT_TRUE(game_->tap("ui_next_1.png"));
    EXPECT_EQ(game_->store().at("LEVEL_3_PASSED"), engine::PlistValue(true));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 3);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->sceneName() == "PLV_DisplayScene"; }, 30));
    game_->step(20);
    EXPECT_TRUE(game_->findSprite("js_mb.png") || game_->findSprite("bj_bj4.png")) << "the rating plate";
}

TEST_F(CutVegetable, DoingNothingLosesAtTimeUpAndRetryStartsAgain) {
    untilPlaying();
    game_->step(60);
    ASSERT_TRUE(game_->findSprite("qc_sz_9.png")) << "0:39 a second after go";
    EXPECT_EQ(game()->secondsLeft(), 39);
    game_->step(60 * 29);
    EXPECT_EQ(game()->secondsLeft(), 10);
    EXPECT_TRUE(game_->findSprite("qc_sz_11.png")) << "the last ten seconds in the warning colour";
    EXPECT_TRUE(game_->findSprite("qc_sz_mh.png"));
    game_->step(60 * 10);
    EXPECT_EQ(game()->phase(), Phase::Ending);
    EXPECT_TRUE(game_->findSprite(" qc_tm.png") || game_->findSprite("qc_tm.png")) << "time up";
    ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 150));
    EXPECT_TRUE(game_->findSprite("ui_tsb_wz_2.png")) << "the loss message";
    EXPECT_EQ(GameSharedService::getGameInstance()->levelScore, 0);

    // The table comes back up, 4 points above where it started.
    float start = 0;
    {
        engine::Layer* table = game()->tableLayer();
        game_->step(40);
        start = table->getPositionY();
        EXPECT_NEAR(start, kit::pinnedOrigin(kit::kDesignSize, kit::Pin::LeftBottom).y + 4, 0.01f);
    }
    engine::Node* old = game();
    game_->step(30);
    ASSERT_TRUE(game_->tap("ui_tsb_retry_1.png"));
    game_->step();
    ASSERT_TRUE(game());
    EXPECT_NE(game(), old) << "a new game";
    EXPECT_EQ(game()->phase(), Phase::Entering);
}

TEST_F(CutVegetable, HomeFromTheLossGoesToTheTitle) {
    untilPlaying();
    game_->step(60 * 42);
    ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 60));
    game_->step(30);
    ASSERT_TRUE(game_->tap("ui_tsb_home_1.png"));
    game_->step();
    EXPECT_EQ(game_->sceneName(), "PLV_StartScene");
}

TEST_F(CutVegetable, PauseFreezesTheGameResumeGoesOnAndRestartLeavesNothingOfTheOldGame) {
    untilPlaying();
    game_->step(90);
    int seconds = game()->secondsLeft();
    ASSERT_TRUE(game_->tap("ui_zt.png"));
    EXPECT_TRUE(engine::Director::instance().isPaused());
    game_->step(120);
    EXPECT_EQ(game()->secondsLeft(), seconds) << "the clock stands still";
    ASSERT_TRUE(game_->tap("ui_ks.png"));
    EXPECT_FALSE(engine::Director::instance().isPaused());
    game_->step(61);
    EXPECT_EQ(game()->secondsLeft(), seconds - 1);

    // Some pieces in the air, then a restart.
    while (game()->liveVegetables().size() < 3) {
        if (std::optional<float> y = aim()) swipe({160, *y});
        game_->step(10);
    }
    std::vector<engine::Ref<VegetableSprite>> old = game()->liveVegetables();
    // A finger rests on the field, swishing, while another pauses and restarts.
    game_->down(1, {100, 150});
    game_->step();
    EXPECT_TRUE(soundTimerRuns());
    ASSERT_TRUE(game_->tap("ui_zt.png"));
    ASSERT_TRUE(game_->tap("ui_cw.png"));
    EXPECT_FALSE(soundTimerRuns()) << "a restart ends the swish";
    game_->up(1, {100, 150});
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_EQ(game()->phase(), Phase::Ready);
    EXPECT_EQ(game()->score(), 0);
    EXPECT_EQ(game()->secondsLeft(), PLV_CutVegetable::kSeconds);
    EXPECT_TRUE(game()->liveVegetables().empty());
    for (const auto& piece : old) EXPECT_FALSE(piece->getParent()) << "the old pieces are gone";
    EXPECT_TRUE(game_->findSprite("qc_sz_4.png")) << "0:40 again";
    untilPlaying();
    EXPECT_EQ(game()->liveVegetables().size(), 1u) << "one throw at the start, not two";
    game_->step(60);
    EXPECT_EQ(game()->secondsLeft(), 39);

    // The level map button leaves.
    ASSERT_TRUE(game_->tap("ui_zt.png"));
    ASSERT_TRUE(game_->tap("ui_home.png"));
    game_->step();
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene");
}

TEST_F(CutVegetable, APauseTapEndingAfterTheResultDoesNothing) {
    untilPlaying();
    game_->step(60 * 39);
    Vec2 pause = centreOf("ui_zt.png");
    game_->down(1, pause);
    ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 200));
    game_->up(1, pause);
    game_->step(2);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_FALSE(game()->isPauseShown());
    game_->step(30);
    ASSERT_TRUE(game_->tap("ui_tsb_retry_1.png")) << "the result keeps its buttons";
}

TEST_F(CutVegetable, TheSwordSoundRepeatsWhileAFingerRestsAndStopsAtTheEndOrACancel) {
    game_->down(0, {160, 200});
    game_->step(60);
    game_->up(0, {160, 200});
    untilPlaying();
    game_->forget();
    game_->down(0, {160, 200});
    game_->step(61);
    auto swords = [&] { return played("sword1.mp3") + played("sword2.mp3") + played("sword3.mp3"); };
    EXPECT_EQ(swords(), 5) << "one at once, then every quarter second";
    game_->cancel(0, {160, 200});
    game_->step();
    EXPECT_FALSE(soundTimerRuns()) << "a cancel ends it";
    EXPECT_FALSE(game()->trail()->isTouching());
    game_->forget();
    game_->step(60);
    EXPECT_EQ(swords(), 0);
}

TEST_F(CutVegetable, AFingerDownBeforePlayStartsTheBladeWhereItIs) {
    game_->down(0, {40, 100});
    ASSERT_TRUE(game_->stepUntil([] { return game() && game()->phase() == Phase::Playing; }, 240));
    EXPECT_FALSE(game()->trail()->isTouching());
    game_->move(0, {60, 110});
    game_->step();
    DrawLines* trail = game()->trail();
    EXPECT_TRUE(trail->isTouching());
    EXPECT_EQ(trail->pointCount(), 1) << "the move begins the blade";
    Vec2 local = trail->convertToNodeSpace(game_->toWorld({60, 110}));
    EXPECT_NEAR(trail->currentPoint().x, local.x, 0.01f);
    EXPECT_NEAR(trail->previousPoint().x, local.x, 0.01f);
}

TEST_F(CutVegetable, TheBladeKeepsSixteenPointsAndShortensEverySecondFrame) {
    untilPlaying();
    DrawLines* trail = game()->trail();
    game_->down(0, {20, 100});
    game_->step();
    EXPECT_EQ(trail->pointCount(), 1);
    EXPECT_TRUE(trail->line().empty()) << "a tap draws nothing";
    game_->move(0, {22, 100});
    game_->step();
    EXPECT_EQ(trail->pointCount(), 1) << "too close to store";
    game_->move(0, {30, 100});
    game_->step();
    game_->move(0, {40, 100});
    game_->step();
    EXPECT_EQ(trail->line().size(), 18u) << "three points: two empty triangles and one stretch";
    // Two stored points a frame outrun the shortening until the history is full; then the oldest go.
    for (int i = 0; i < 40; ++i) {
        game_->move(0, {50.0f + 10 * static_cast<float>(i), 100});
        game_->move(0, {55.0f + 10 * static_cast<float>(i), 100});
        game_->step();
    }
    EXPECT_GE(trail->pointCount(), DrawLines::kHistory - 1);
    EXPECT_EQ(trail->line().size(), static_cast<size_t>(6 + 12 * (trail->pointCount() - 2)));
    game_->up(0, {240, 100});
    game_->step(40);
    EXPECT_EQ(trail->pointCount(), 2) << "the trail has shrunk away";
    EXPECT_TRUE(trail->line().empty());
}

TEST_F(CutVegetable, OneCutAFrameAndAPieceRestsBeforeItCanBeCutAgain) {
    untilPlaying();
    game_->step(60);  // two vegetables in the air
    ASSERT_GE(game()->liveVegetables().size(), 2u);
    // A finger held across the whole field, then moved along it: the first frame cuts one vegetable only.
    game_->down(0, {0, 240});
    game_->step();
    int before = game()->score();
    for (auto& piece : game()->liveVegetables()) piece->setPosition(160, 240);
    game_->move(0, {320, 240});
    game_->step();
    EXPECT_EQ(game()->score(), before + PLV_CutVegetable::kCutPoints);
    // Its halves are in the way but cannot be cut in their first 0.3 s.
    std::vector<VegetableSprite*> halves;
    for (auto& piece : game()->liveVegetables()) {
        if (piece->generation == 1) halves.push_back(piece.get());
    }
    ASSERT_EQ(halves.size(), 2u);
    for (VegetableSprite* half : halves) EXPECT_FALSE(half->isEnableCutTheVegetable());
    game_->step(20);
    for (VegetableSprite* half : halves) EXPECT_TRUE(half->isEnableCutTheVegetable());
}

TEST_F(CutVegetable, TheScreensOfOtherShapesKeepTheHudOnScreen) {
    for (auto [width, height] : {std::pair{640, 854}, std::pair{640, 1422}}) {
        start("PLV_CutVegetable", width, height);
        untilPlaying();
        for (const char* picture : {"ui_zt.png", "qc_sz_sj.png", "ui_jdd.png", "ui_ad.png"}) {
            auto sprite = game_->findSprite(picture);
            ASSERT_TRUE(sprite) << picture;
            float top = 320.0f * static_cast<float>(height) / static_cast<float>(width);
            EXPECT_LE(sprite->box.maxY(), top + 0.5f) << picture << " at " << height;
            EXPECT_GE(sprite->box.minX(), -0.5f) << picture << " at " << height;
        }
    }
}

}  // namespace
