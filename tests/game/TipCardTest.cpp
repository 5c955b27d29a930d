// The tip cards played through the driver: each level's card and title under a banner as wide as the window, the
// start button that opens the level once, the back button to the map, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drive/Harness.h"
#include "engine/scene/Scene.h"
#include "game/Roads.h"

namespace {

using drive::HostCall;

// Each test opens its card through open(), and starts_ counts how often the level factory set by
// countStarts() has run.
class TipCard : public testing::Test {
protected:
    void TearDown() override {
        // The factories are set through roads and not through the fixture, and the one from
        // countStarts() captures this. Clearing all seven keeps a later test from calling into a
        // fixture that is gone.
        for (int level = 1; level <= 7; ++level) roads::setLevelFactory(level, nullptr);
        if (game_) {
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
        game_.reset();
    }
    void open(int level, int height = 960) {
        // The old harness goes before the new one is built. Assigning straight away would
        // construct the second while the first still lives.
        game_.reset();
        // The level travels in the scene name after a colon, so level 3 opens
        // "PLV_SelectLevelTipScene:3".
        game_ = std::make_unique<drive::Harness>(
            drive::HarnessOptions{.scene = "PLV_SelectLevelTipScene:" + std::to_string(level), .height = height});
        game_->step();
    }
    /// Level `level` starts with a plain scene that counts how often it was made.
    void countStarts(int level) {
        roads::setLevelFactory(level, [this] {
            ++starts_;
            return engine::Scene::create();
        });
    }
    [[nodiscard]] long clicks() const {
        return std::count(game_->sounds().begin(), game_->sounds().end(), "sub_button.wav");
    }

    std::unique_ptr<drive::Harness> game_;
    int starts_ = 0;
};

TEST_F(TipCard, EachLevelShowsItsOwnCardAndTitleUnderABannerAsWideAsTheWindow) {
    struct Window {
        int height;
        float points;
    };
    // Points are half the pixel height, so 1422 pixels are 711 points. The width in points is 320
    // in all three windows.
    for (Window window : {Window{960, 480}, Window{1422, 711}, Window{854, 427}}) {
        for (int level = 1; level <= 7; ++level) {
            open(level, window.height);
            std::string card = "ui_tsjm_" + std::to_string(level) + ".png";
            // Titles are numbered seven after their cards: level 3 shows ui_tsjm_3.png under
            // ui_tsjm_10.png.
            std::string title = "ui_tsjm_" + std::to_string(level + 7) + ".png";
            auto shown = game_->findSprite(card), heading = game_->findSprite(title);
            auto banner = game_->findSprite("ui_tsjm_bb.png");
            // The assertion leaves the test when a picture is absent, so the lines below never
            // read an empty result.
            ASSERT_TRUE(shown && heading && banner) << level << " on " << window.height;
            EXPECT_NEAR(banner->box.minX(), 0, 0.01f);
            EXPECT_NEAR(banner->box.maxX(), 320, 0.01f) << "on " << window.height;
            EXPECT_NEAR(banner->box.maxY(), window.points, 0.01f);
            EXPECT_TRUE(banner->box.containsPoint(heading->center())) << "the title sits on the banner";
            // The card may reach up to one point into the banner.
            EXPECT_LT(shown->box.maxY(), banner->box.minY() + 1) << "the card stays below the banner";
            EXPECT_GE(shown->box.minY(), -0.01f);
            // Both buttons sit in the top corners.
            auto back = game_->findSprite("ui_tsjm_qq_1.png"), start = game_->findSprite("ui_tsjm_qq_3.png");
            ASSERT_TRUE(back && start);
            EXPECT_NEAR(back->box.minX(), 0, 0.01f);
            EXPECT_NEAR(start->box.maxX(), 320, 0.01f);
            EXPECT_NEAR(start->box.maxY(), window.points, 0.01f);
        }
    }
}

TEST_F(TipCard, StartTappedTwiceOpensTheLevelOnceAfterAMoment) {
    countStarts(3);
    open(3);
    ASSERT_TRUE(game_->tap("ui_tsjm_qq_3.png"));
    ASSERT_TRUE(game_->tap("ui_tsjm_qq_3.png"));
    EXPECT_EQ(clicks(), 1);
    // At 60 frames a second the 0.6 s wait is 36 frames, so the level is still closed after these
    // 30 and open after the 10 that follow.
    game_->step(30);
    EXPECT_EQ(starts_, 0) << "the card waits 0.6 s";
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelTipScene");
    game_->step(10);
    EXPECT_EQ(starts_, 1);
    EXPECT_NE(game_->sceneName(), "PLV_SelectLevelTipScene");
    // A second start left waiting by the second tap would come due in this further stretch and
    // raise the count to 2.
    game_->step(60);
    EXPECT_EQ(starts_, 1);
}

TEST_F(TipCard, BackReturnsToTheMapAndCancelsAPendingStart) {
    countStarts(2);
    open(2);
    ASSERT_TRUE(game_->tap("ui_tsjm_qq_3.png"));
    ASSERT_TRUE(game_->tap("ui_tsjm_qq_1.png"));
    // Both buttons click, one sound each, unlike the second tap on start in the test above, which
    // stays silent.
    EXPECT_EQ(clicks(), 2);
    // These frames outlast the start's delay, so a count of zero means the start was dropped and
    // not merely still to come.
    game_->step(60);
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene");
    EXPECT_EQ(starts_, 0) << "the card has left, and its start with it";
}

TEST_F(TipCard, AskForTheAdsOnceAndTheExitDialogOnTheBackKey) {
    open(5);
    game_->step(30);
    EXPECT_TRUE(game_->hostCalls().empty());
    game_->step(10);
    // The whole list is compared, so a second request or any other call to the host would fail
    // here.
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"loadChartBoost", {}}}));
    // Drops the calls recorded so far, so that the next comparison holds what the back key caused
    // and nothing else.
    game_->forget();
    game_->back();
    game_->step();
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"showExitConfirmDlg", {}}}));
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelTipScene");
}

TEST_F(TipCard, ALevelThatIsNotThereLeavesTheCardStanding) {
    roads::setLevelFactory(4, nullptr);
    open(4);
    // TearDown() also demands an empty error list, so the tap must be ignored without an error
    // being recorded.
    ASSERT_TRUE(game_->tap("ui_tsjm_qq_3.png"));
    game_->step(60);
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelTipScene");
}

}  // namespace
