// The title played with real taps, on the game's own pictures: the drop-in, the buttons during their slide-in,
// the music switch, the promotion button's pop-up and the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/services/GameSharedService.h"
#include "drive/Harness.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ControlButton.h"
#include "game/title/PLV_StartScene.h"
#include "kit/QZGameScene.h"

namespace {

using drive::HostCall;
using engine::Vec2;

// Every test starts on a title that has run one frame with the music on. Frame counts in the tests
// come on top of that frame.
class Title : public testing::Test {
protected:
    void SetUp() override {
        // The flag lives in a shared instance, so it is set before the scene is built. A test that
        // ends with the music off would otherwise decide which switch picture the next one sees.
        GameSharedService::getGameInstance()->musicOn = true;
        game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{.scene = "PLV_StartScene"});
        game_->step();
    }
    void TearDown() override {
        // The errors belong to the harness, so they are read before it is destroyed.
        EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        // The factory set by the mini games test refers to a local variable of that test and must
        // not outlive it.
        QZGameScene::setMiniGamesFactory(nullptr);
        game_.reset();
    }

    /// The title layer of the running scene, or null.
    [[nodiscard]] static PLV_StartScene* title() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene) return nullptr;
        // Only direct children are searched, and the first one of the right type is returned. A
        // page pushed over the title gives null.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<PLV_StartScene*>(child)) return found;
        }
        return nullptr;
    }
    [[nodiscard]] Vec2 centreOf(std::string_view picture) const {
        auto sprite = game_->findSprite(picture);
        EXPECT_TRUE(sprite) << picture;
        // A missing picture fails the test above but does not stop it. The point returned lies far
        // off the window, so later comparisons fail too and nothing reads an empty result.
        return sprite ? sprite->center() : Vec2{-100, -100};
    }
    [[nodiscard]] long count(const std::vector<std::string>& names, std::string_view name) const {
        return std::count(names.begin(), names.end(), name);
    }

    std::unique_ptr<drive::Harness> game_;
};

TEST_F(Title, TheLetteringDropsInDipsAndHopsAndRestsWhereTheDesignSays) {
    // Both start beyond the expected range, so the first measured frame replaces them.
    float lowest = 1e9f, highestAfterLanding = 0;
    for (int frame = 0; frame < 70; ++frame) {
        game_->step();
        float y = centreOf("ui_yw.png").y;
        // The lettering falls from above, and the heights of that fall would hide the hop. Only
        // frames 32 to 69 are measured.
        if (frame > 31) {
            lowest = std::min(lowest, y);
            highestAfterLanding = std::max(highestAfterLanding, y);
        }
    }
    Vec2 rest = centreOf("ui_yw.png");
    EXPECT_NEAR(rest.x, 160, 0.01f);
    EXPECT_NEAR(rest.y, 364.8f, 0.01f);
    // The dip reaches down to about 316.8 and the hop up to about 460.8. The tolerance of 2 is
    // there because the height is sampled once a frame and the turning point can lie between two
    // frames.
    EXPECT_NEAR(lowest, 364.8f - 48, 2) << "the dip";
    EXPECT_NEAR(highestAfterLanding, 364.8f + 96, 2) << "the hop";

    // The buttons have slid in to their places.
    EXPECT_NEAR(centreOf("ui_start_1.png").x, 249.6f, 0.01f);
    EXPECT_NEAR(centreOf("ui_start_1.png").y, 201.6f, 0.01f);
    auto music = game_->findSprite("ui_music_1.png");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->box.minX(), 0, 0.01f);
    EXPECT_NEAR(music->box.maxY(), 480, 0.01f);
    auto games = game_->findSprite("pt_play4.png");
    ASSERT_TRUE(games);
    EXPECT_NEAR(games->box.minX(), 0, 0.01f);
    EXPECT_NEAR(games->box.minY(), 0, 0.01f);
}

TEST_F(Title, TheStartButtonWorksWhileItIsStillSlidingIn) {
    // Together with the frame from SetUp() six have run. The button is then still to the right of
    // its resting place at 249.6.
    game_->step(5);
    Vec2 sliding = centreOf("ui_start_1.png");
    EXPECT_GT(sliding.x, 260) << "still on its way";
    // The button slides to the left, so the tap aims four points ahead of the centre measured
    // before it.
    game_->tap(sliding + Vec2{-4, 0});
    EXPECT_EQ(count(game_->sounds(), "sub_button.wav"), 1);
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene") << "the road to the level map was taken";
}

TEST_F(Title, TheMusicSwitchShowsAndChangesTheMusicState) {
    game_->step(30);
    // The tune is started by hand so that the switch has something to stop. The forget() that
    // follows removes it from the recorded sounds, and the check for silence then covers the tap
    // alone.
    engine::Audio::instance().playBackgroundMusic("game.mp3", true);
    game_->forget();
    ASSERT_TRUE(game_->tap("ui_music_1.png"));
    EXPECT_FALSE(GameSharedService::getGameInstance()->musicOn);
    EXPECT_FALSE(engine::Audio::instance().isBackgroundMusicPlaying());
    EXPECT_TRUE(game_->findSprite("ui_music_3.png"));
    EXPECT_FALSE(game_->findSprite("ui_music_1.png"));
    EXPECT_TRUE(game_->sounds().empty()) << "the switch makes no click";

    // Built again with the music off, the title shows the switch off; one tap starts the tune again.
    engine::Director::instance().replaceScene(PLV_StartScene::scene());
    game_->step(30);
    EXPECT_TRUE(game_->findSprite("ui_music_3.png"));
    ASSERT_TRUE(game_->tap("ui_music_3.png"));
    EXPECT_TRUE(GameSharedService::getGameInstance()->musicOn);
    // The count runs since forget(), so it also shows that building the title with the music off
    // played nothing. A tune started there would make it 2.
    EXPECT_EQ(count(game_->sounds(), "game.mp3"), 1);
    EXPECT_TRUE(game_->findSprite("ui_music_1.png"));
}

TEST_F(Title, ThePromotionButtonCannotBeTappedBeforeItPopsUpAndRestsAtEightyPercent) {
    game_->forget();
    // The button is 72 points wide and rests in the lower right corner, so its centre lies 36
    // points in from both edges, at (284, 36).
    Vec2 corner{320 - 36, 36};
    game_->tap(corner);  // at a tenth of a second: still at scale 0
    // The first tap falls before the button has any size and this wait brings a second one, still
    // ahead of the pop-up. Neither may reach the host.
    game_->step(30);
    game_->tap(corner);  // at half a second
    EXPECT_TRUE(game_->hostCalls().empty()) << "untappable at scale 0";
    game_->step(60);  // past 1.4 s
    engine::ControlButton* button = title()->promotionButton();
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    engine::Rect box = button->worldBoundingBox();
    // At scale 0.8 the 72 points become 57.6. The centre checked below stays where it is, so the
    // button must grow about its middle and not from a corner.
    EXPECT_NEAR(box.size.width, 72 * 0.8f, 0.01f);
    EXPECT_NEAR(box.midX(), corner.x, 0.01f);
    EXPECT_NEAR(box.midY(), corner.y, 0.01f);
    game_->tap(corner);
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"open3904kUrl", {}}}));
}

TEST_F(Title, TheBackKeyAsksForTheExitDialog) {
    game_->forget();
    game_->back();
    game_->step();
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"showExitConfirmDlg", {}}}));
    // The key only asks the host for the dialog; the title must still be the running scene.
    EXPECT_NE(title(), nullptr);
}

TEST_F(Title, TheMiniGamesButtonPushesTheirPageAndThePageReturnsToAnIntactTitle) {
    std::vector<std::pair<int, bool>> asked;
    // Each request is noted with its two arguments, and an empty scene stands in as the page.
    QZGameScene::setMiniGamesFactory([&](int caller, bool keep) {
        asked.emplace_back(caller, keep);
        return engine::Scene::create();
    });
    // By then the slide-in is over and the button is tapped at rest.
    game_->step(40);
    // The pointer is kept to compare identities: the same scene object must come back after the
    // pop, not one built anew.
    engine::Scene* titleScene = engine::Director::instance().getRunningScene();
    game_->forget();
    ASSERT_TRUE(game_->tap("pt_play4.png"));
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{6, false}}));
    EXPECT_NE(engine::Director::instance().getRunningScene(), titleScene);
    EXPECT_EQ(count(game_->sounds(), "sub_button.wav"), 1);
    // The order counts as well: the plain event goes out before the timed one.
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"logFlurryEvent", {std::string("MiniGamesFromStart")}},
                                                         {"logFlurryTimedEvent", {std::string("MiniGames")}}}));

    engine::Director::instance().popScene();
    // Running frames before the checks shows that the title can be drawn again after its return.
    game_->step(2);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), titleScene);
    ASSERT_NE(title(), nullptr);
    ASSERT_TRUE(game_->tap("ui_music_1.png"));
    EXPECT_FALSE(GameSharedService::getGameInstance()->musicOn) << "its buttons still work";
}

}  // namespace
