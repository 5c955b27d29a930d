// The dress-up played with real taps: apron and hat off in either order, the wardrobes and their grids, what goes
// with what, undo, and the next button, which only works once it can be seen, on to the display.
#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "game/levels/level7/PLV_DressGirlScene.h"
#include "kit/QZScrollView.h"

namespace {

using engine::Vec2;
using Category = PLV_DressGirlScene::Category;

// Each test begins on the dressing scene that SetUp opens, sends taps through the harness, and
// reads the outcome from the scene object, the sprites, the sounds and the store. The helpers
// leave the gestures to play() and ask dressUp() for the running scene on every call, so a test
// may call start() again midway. The wardrobe buttons stay hidden until apron and hat are off, so
// undress() has to come before pick().
class DressGirl : public LevelStage {
protected:
    void SetUp() override {
        // The service outlives a single test, so a 7 left by an earlier one would let the check
        // after the next button pass by itself.
        GameSharedService::getGameInstance()->lastFinishedLevel = 0;
        start("PLV_DressGirlScene");
    }

    [[nodiscard]] static PLV_DressGirlScene* dressUp() { return level<PLV_DressGirlScene>(); }

    /// A point of `sprite`'s picture, as fractions of its size, in the window.
    [[nodiscard]] Vec2 pointOf(const engine::Sprite* sprite, Vec2 fraction) { return play().pointOf(sprite, fraction); }
    void undress() { play().undress(); }
    /// Opens a wardrobe with its button and picks garment `n` from its grid, which closes.
    void pick(Category category, int n) { ASSERT_TRUE(play().pick(category, n)) << category << " " << n; }
    // An empty string means that nothing is worn in the category, which is how the tests check
    // that a garment came off.
    [[nodiscard]] std::string wearing(Category category) const {
        engine::Sprite* garment = dressUp()->worn(category);
        return garment ? garment->getPictureName() : "";
    }
};

TEST_F(DressGirl, ApronAndHatComeOffThenTheWardrobesOpen) {
    EXPECT_FALSE(dressUp()->categoryButton(PLV_DressGirlScene::kTop)->isVisible());
    // Beside the hat's band, nothing.
    game_->tap(pointOf(dressUp()->hat(), {0.5f, 0.9f}));
    // Only 2 % in from the edge of the apron's picture: still inside its box, yet it must not
    // count as a hit.
    game_->tap(pointOf(dressUp()->apron(), {0.5f, 0.02f}));
    EXPECT_TRUE(dressUp()->isUndressing());
    // One of these sprites for each garment still on: 2 now, 1 after the hat, 0 after the apron.
    EXPECT_EQ(countOf("ui_jt.png"), 2);

    // The hat first, then the apron; each flies off.
    game_->tap(pointOf(dressUp()->hat(), {0.5f, 0.4f}));
    EXPECT_EQ(countOf("ui_jt.png"), 1);
    EXPECT_FALSE(dressUp()->categoryButton(PLV_DressGirlScene::kTop)->isVisible()) << "not before both";
    game_->tap(pointOf(dressUp()->apron(), {0.5f, 0.5f}));
    game_->step(20);
    EXPECT_EQ(countOf("ui_jt.png"), 0);
    // The screen is 320 points wide, so the hat has left past the right edge and the apron past
    // the left.
    EXPECT_GT(dressUp()->hat()->getPositionX(), 320);
    EXPECT_LT(dressUp()->apron()->getPositionX(), 0);
    // Categories count from 1 up to and including kCategories.
    for (int category = 1; category <= PLV_DressGirlScene::kCategories; ++category) {
        engine::MenuItem* button = dressUp()->categoryButton(static_cast<Category>(category));
        EXPECT_TRUE(button->isVisible());
        EXPECT_FLOAT_EQ(button->getScale(), 1);
    }
    EXPECT_TRUE(dressUp()->giftButton()->isVisible());
    EXPECT_TRUE(shows("ui_next_1.png"));
    EXPECT_FALSE(dressUp()->isTouchEnabled()) << "the girl takes no more taps";
}

TEST_F(DressGirl, TheNextButtonTakesNoTapWhileItCannotBeSeen) {
    Vec2 next = centreOf("ui_next_1.png");
    game_->tap(next);
    // Gives a scene change time to show; checked at once, the scene name could still be the old
    // one even if the tap had worked.
    game_->step(20);
    EXPECT_EQ(game_->sceneName(), "PLV_DressGirlScene");
    EXPECT_FALSE(game_->store().contains("LEVEL_7_PASSED"));
}

TEST_F(DressGirl, TopsAndSkirtsGoTogetherADressAloneAndUndoBringsTheFirstOutfitBack) {
    EXPECT_EQ(wearing(PLV_DressGirlScene::kDress), "gys_xzt_cq_cq_0.png") << "the first dress over top and skirt";
    undress();
    pick(PLV_DressGirlScene::kTop, 3);
    EXPECT_EQ(wearing(PLV_DressGirlScene::kTop), "gys_xzt_sz_sz_3.png");
    // Picture 0 is the garment of the first outfit; it fills the half that was not picked.
    EXPECT_EQ(wearing(PLV_DressGirlScene::kSkirt), "gys_xzt_qk_qk_0.png");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kDress), "") << "a top takes the dress off";
    EXPECT_TRUE(dressUp()->undoButton()->isVisible());
    EXPECT_EQ(played("main_button.wav"), 2) << "the wardrobe's button and the cell";

    pick(PLV_DressGirlScene::kDress, 8);
    EXPECT_EQ(wearing(PLV_DressGirlScene::kDress), "gys_xzt_cq_cq_8.png");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kTop), "");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kSkirt), "");

    // The top that returns is number 0, not the number 3 picked before the dress.
    pick(PLV_DressGirlScene::kSkirt, 5);
    EXPECT_EQ(wearing(PLV_DressGirlScene::kSkirt), "gys_xzt_qk_qk_5.png");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kTop), "gys_xzt_sz_sz_0.png") << "a skirt brings the first top back";
    EXPECT_EQ(wearing(PLV_DressGirlScene::kDress), "");

    pick(PLV_DressGirlScene::kShoes, 2);
    pick(PLV_DressGirlScene::kBag, 7);
    EXPECT_EQ(wearing(PLV_DressGirlScene::kShoes), "gys_xzt_xz_xz_2.png");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kBag), "gys_xzt_bb_bb_7.png");

    // One tap takes back every pick, not just the last: skirt 5, shoes 2 and bag 7 all return to
    // 0. The dress of the opening outfit stays off.
    ASSERT_TRUE(game_->tap("ui_undo_1.png"));
    EXPECT_EQ(wearing(PLV_DressGirlScene::kTop), "gys_xzt_sz_sz_0.png");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kSkirt), "gys_xzt_qk_qk_0.png");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kDress), "");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kShoes), "gys_xzt_xz_xz_0.png");
    EXPECT_EQ(wearing(PLV_DressGirlScene::kBag), "gys_xzt_bb_bb_0.png");
    EXPECT_FALSE(dressUp()->undoButton()->isVisible());
}

TEST_F(DressGirl, NextShowsTheDressedGirlInTheDisplay) {
    undress();
    pick(PLV_DressGirlScene::kDress, 4);
    // Taken now because dressUp() looks for the dressing scene, which is no longer running after
    // the fade.
    engine::Layer* girl = dressUp()->contentLayer();
    // Drops the button sounds of the pick, so the count of 1 below belongs to the next button
    // alone.
    game_->forget();
    ASSERT_TRUE(game_->tap("ui_next_1.png"));
    EXPECT_EQ(played("main_button.wav"), 1);
    // Checked before any further step: the progress is written on the tap, not at the end of the
    // fade.
    EXPECT_EQ(game_->store().at("LEVEL_7_PASSED"), engine::PlistValue(true));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 7);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->sceneName() == "PLV_DisplayScene"; }, 30)) << "through a fade";
    game_->step(5);
    EXPECT_TRUE(game_->findSprite("gys_xzt_cq_cq_4.png")) << "in her new dress";
    EXPECT_TRUE(girl->getParent()) << "the girl is the display's now";
}

TEST_F(DressGirl, TheShortAndTallScreensShowTheGirlWhole) {
    for (auto [width, height] : {std::pair{640, 854}, std::pair{640, 1422}}) {
        start("PLV_DressGirlScene", width, height);
        // The height in points for a width of 320: 854 pixels give 427, 1422 give 711.
        float top = 320.0f * static_cast<float>(height) / static_cast<float>(width);
        for (const char* picture : {"body_body.png", "body_yy.png", "hyf_tool_cm.png"}) {
            auto sprite = game_->findSprite(picture);
            ASSERT_TRUE(sprite) << picture;
            EXPECT_LE(sprite->box.maxY(), top + 0.5f) << picture << " at " << height;
            EXPECT_GE(sprite->box.minY(), -0.5f) << picture << " at " << height;
        }
        // Taps must also land on these layouts, not just the pictures fit.
        undress();
        pick(PLV_DressGirlScene::kTop, 1);
        EXPECT_EQ(wearing(PLV_DressGirlScene::kTop), "gys_xzt_sz_sz_1.png") << height;
    }
}

}  // namespace
