// The pizza race played with real touches: the practice slice, a child's pace that beats the friend, doing
// nothing that loses to her, slices let go off the plate, taps beside the slice, and the result's buttons.
#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/levels/level4/PLV_EatPizzaScene.h"

namespace {

using engine::Vec2;

class EatPizza : public LevelStage {
protected:
    void SetUp() override {
        GameSharedService::getGameInstance()->lastFinishedLevel = 0;
        start("PLV_EatPizzaScene");
    }

    [[nodiscard]] static PLV_EatPizzaScene* race() { return level<PLV_EatPizzaScene>(); }

    [[nodiscard]] Vec2 middleOnScreen(const engine::Node* node) const {
        return game_->toWindow(node->worldBoundingBox().center());
    }

    /// A quick drag of a slice from the pizza to the plate, in four frames; it lands by itself.
    void takeASlice() { play().takeASlice(); }
    /// A child's pace, three touches a second: a drag, then five taps on the slice once it has landed.
    void eatASlice() { ASSERT_TRUE(play().eatASlice(20)) << "the slice lands"; }

    void practice() {
        eatASlice();
        ASSERT_FALSE(race()->isPracticePending());
        ASSERT_TRUE(game_->stepUntil([] { return race()->isTouchEnabled() && race()->friendSlices() > 0; }, 120))
            << "ready, go, and the friend starts";
    }
};

TEST_F(EatPizza, ThePracticeSliceDoesNotCountAndAChildsPaceWins) {
    EXPECT_TRUE(game_->findSprite("signal.png")) << "the hand shows the way to the plate";
    eatASlice();
    EXPECT_EQ(played("bite.wav"), 5);
    EXPECT_EQ(played("ready.mp3"), 1);
    EXPECT_EQ(race()->slicesTaken(), 0);
    EXPECT_EQ(race()->playerProgress(), 0);
    EXPECT_EQ(race()->playerPizza()->getPictureName(), "cps_psz_1.png") << "the pizza is whole again";
    // Ready and go hold every touch.
    Vec2 pizza = middleOnScreen(race()->playerPizza());
    game_->tap(pizza);
    EXPECT_FALSE(race()->sliceInHand());
    ASSERT_TRUE(game_->stepUntil([] { return race()->friendSlices() > 0; }, 120));
    EXPECT_EQ(played("go.mp3"), 1);

    for (int slice = 1; slice <= PLV_EatPizzaScene::kSlices && !race()->isOver(); ++slice) {
        eatASlice();
        if (slice < PLV_EatPizzaScene::kSlices) {
            EXPECT_FLOAT_EQ(race()->playerProgress(), 0.125f * static_cast<float>(slice));
        }
    }
    EXPECT_TRUE(race()->isOver());
    EXPECT_FLOAT_EQ(race()->playerProgress(), 1);
    EXPECT_LT(race()->friendProgress(), 1);
    EXPECT_FALSE(race()->playerPizza()) << "the last slice took the pizza away";
    game_->step(30);
    EXPECT_TRUE(game_->findSprite("ui_tsb_wz_3.png")) << "the win message";
    EXPECT_FALSE(game_->findSprite("ui_tsb_retry_1.png"));

    // The friend stops; her bar stays where it was.
    float friendAt = race()->friendProgress();
    game_->step(300);
    EXPECT_EQ(race()->friendProgress(), friendAt);

    game_->forget();
    ASSERT_TRUE(game_->tap("ui_tsb_done_1.png"));
    EXPECT_EQ(played("sub_button.wav"), 1);
    EXPECT_EQ(game_->store().at("LEVEL_4_PASSED"), engine::PlistValue(true));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 4);
    game_->step();
    EXPECT_EQ(game_->sceneName(), "PLV_DisplayScene");
    EXPECT_TRUE(game_->findSprite("cps_zz.png")) << "the table is on show";
}

TEST_F(EatPizza, TheFriendFinishesNineteenSecondsAfterGoAndWinsAgainstAPlayerWhoStops) {
    practice();
    // "Go" has gone: count from here. Her eighth slice is done 19.15 s after go, and a frame or so later for each
    // of her bites, whose next one starts on the frame after the last ends.
    int frames = 0;
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            ++frames;
            return race()->isOver();
        },
        60 * 21));
    EXPECT_GE(frames / 60.0, 19.1);
    EXPECT_LE(frames / 60.0, 19.8);
    EXPECT_FLOAT_EQ(race()->friendProgress(), 1);
    game_->step(30);
    EXPECT_TRUE(game_->findSprite("ui_tsb_wz_4.png")) << "the loss message";
    EXPECT_FALSE(game_->findSprite("ui_tsb_done_1.png"));
    EXPECT_FALSE(race()->isTouchEnabled());

    engine::Node* old = race();
    ASSERT_TRUE(game_->tap("ui_tsb_retry_1.png"));
    game_->step();
    ASSERT_TRUE(race());
    EXPECT_NE(race(), old);
    EXPECT_TRUE(race()->isPracticePending()) << "a new race, practice first";
}

TEST_F(EatPizza, HomeAfterALossGoesToTheTitle) {
    practice();
    ASSERT_TRUE(game_->stepUntil([] { return race()->isOver(); }, 60 * 21));
    game_->step(30);
    ASSERT_TRUE(game_->tap("ui_tsb_home_1.png"));
    game_->step();
    EXPECT_EQ(game_->sceneName(), "PLV_StartScene");
}

TEST_F(EatPizza, ASliceLetGoOffThePlateGoesBackAndTapsBesideTheSliceEatNothing) {
    Vec2 pizza = middleOnScreen(race()->playerPizza());
    game_->down(0, pizza);
    game_->step();
    EXPECT_FALSE(game_->findSprite("signal.png")) << "the hint has done its job";
    EXPECT_EQ(race()->slicesTaken(), 1);
    EXPECT_EQ(race()->playerPizza()->getPictureName(), "cps_psz_2.png");
    game_->move(0, pizza + Vec2{0, 60});
    game_->step();
    EXPECT_TRUE(game_->findSprite("cps_ps_1.png")) << "the slice follows the finger";
    game_->up(0, pizza + Vec2{0, 60});
    game_->step();
    EXPECT_FALSE(race()->sliceInHand());
    EXPECT_EQ(race()->slicesTaken(), 0);
    EXPECT_EQ(race()->playerPizza()->getPictureName(), "cps_psz_1.png");

    takeASlice();
    game_->step(20);
    ASSERT_TRUE(race()->isSliceOnPlate());
    EXPECT_TRUE(game_->findSprite("signal.png")) << "now the hand shows where to tap";
    game_->tap({10, 470});
    game_->tap(pizza);
    EXPECT_NE(race()->table()->getChildByTag(1020 + 1), nullptr) << "nothing was eaten";
    EXPECT_EQ(race()->slicesTaken(), 1) << "no second slice while one is in hand";
    game_->tap(middleOnScreen(race()->eatingPlate()));
    EXPECT_EQ(race()->table()->getChildByTag(1020 + 1), nullptr) << "the top piece went first";
    EXPECT_EQ(played("bite.wav"), 1);
}

TEST_F(EatPizza, TheTallAndShortScreensKeepThePiecesOnScreen) {
    for (auto [width, height] : {std::pair{640, 854}, std::pair{640, 1422}}) {
        start("PLV_EatPizzaScene", width, height);
        float top = 320.0f * static_cast<float>(height) / static_cast<float>(width);
        for (const char* picture : {"cps_psz_1.png", "cps_pz_1.png", "cps_body.png", "ui_jd_rw_2.png"}) {
            auto sprite = game_->findSprite(picture);
            ASSERT_TRUE(sprite) << picture;
            EXPECT_LE(sprite->box.maxY(), top + 0.5f) << picture << " at " << height;
            EXPECT_GE(sprite->box.minY(), -0.5f) << picture << " at " << height;
        }
        eatASlice();
        EXPECT_FALSE(race()->isPracticePending()) << height;
    }
}

}  // namespace
