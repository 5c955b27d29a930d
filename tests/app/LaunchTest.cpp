/*
 * Calls the launch, background, foreground and surface functions of brelo and reads the outcome
 * from the Director and Audio singletons and the shared game state. Each test builds its
 * drive::Stage before the first brelo call, then steps it so that frames run before the checks.
 * Those singletons belong to the process and not to the fixture, so what one test leaves in them
 * can reach the next.
 */
#include <gtest/gtest.h>

#include "app/launch/Catalog.h"
#include "app/launch/Lifecycle.h"
#include "app/services/GameSharedService.h"
#include "drive/Stage.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Audio;
using engine::Director;

/// The engine's sound closes with each test, as the process would close it.
class Launch : public testing::Test {
protected:
    void TearDown() override { Audio::instance().end(); }
};

TEST_F(Launch, MapsTheWindowOntoADesignThreeHundredAndTwentyPointsWide) {
    // The design is 320 points wide whatever the window, so its height is height * 320 / width.
    // For 768x1024 that is 1024 * 320 / 768 = 426.67.
    const struct {
        int width, height;
        float designHeight;
    } cases[] = {{640, 960, 480}, {768, 1024, 426.6667f}, {1080, 1920, 568.8889f}};
    for (const auto& c : cases) {
        drive::Stage stage({.width = c.width, .height = c.height});
        brelo::launchGame(c.width, c.height);
        const engine::Size design = Director::instance().getWinSize();
        EXPECT_EQ(design.width, 320);
        EXPECT_NEAR(design.height, c.designHeight, 0.01f) << c.width << "x" << c.height;
        EXPECT_EQ(Director::instance().getAnimationInterval(), 1.0 / 60);
    }
}

TEST_F(Launch, PlaysTheMusicQuietlyAndRunsTheFirstScene) {
    drive::Stage stage;
    // Switched off first, so that the true read further down can only come from the launch.
    GameSharedService::getGameInstance()->musicOn = false;
    brelo::launchGame(640, 960);
    stage.step(2);
    EXPECT_TRUE(Audio::instance().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(Audio::instance().backgroundMusicVolume(), 0.2f);
    EXPECT_TRUE(GameSharedService::getGameInstance()->musicOn);
    EXPECT_NE(Director::instance().getRunningScene(), nullptr);
    EXPECT_TRUE(stage.takeErrors().empty());
}

TEST_F(Launch, TheBackgroundStopsTheFramesAndPausesTheMusic) {
    drive::Stage stage;
    brelo::launchGame(640, 960);
    stage.step(1);
    brelo::enterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    EXPECT_FALSE(Audio::instance().isBackgroundMusicPlaying());
    // Read after the game has gone to the background: three steps must leave the count alone, and
    // one step after the return must add exactly one.
    const unsigned frames = Director::instance().getTotalFrames();
    stage.step(3);
    EXPECT_EQ(Director::instance().getTotalFrames(), frames);

    brelo::enterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_TRUE(Audio::instance().isBackgroundMusicPlaying());
    stage.step(1);
    EXPECT_EQ(Director::instance().getTotalFrames(), frames + 1);
}

TEST_F(Launch, ALaterSurfaceRestoresInsteadOfLaunchingAgain) {
    drive::Stage stage;
    // The stage already gave the director its view, as the first surface would have.
    brelo::launchGame(640, 960);
    stage.step(1);
    engine::Scene* first = Director::instance().getRunningScene();
    int told = 0;
    // The address of the counter is the observer's key, and the lambda keeps a reference to the
    // counter. The observer therefore has to be removed before this test returns.
    engine::NotificationCenter::instance().addObserver(&told, "event_come_to_foreground",
                                                       [&told](engine::Object*) { ++told; });

    std::string error;
    ASSERT_TRUE(stage.window().renewContext(error)) << error;
    brelo::surfaceCreated(640, 960);
    stage.step(1);
    EXPECT_EQ(told, 1);
    // The same scene pointer and a count of one together rule out a second launch, whether it
    // replaced the scene or pushed another.
    EXPECT_EQ(Director::instance().getRunningScene(), first);
    EXPECT_EQ(Director::instance().sceneCount(), 1);
    for (const auto& error : stage.takeErrors()) ADD_FAILURE() << error;
    EXPECT_TRUE(Audio::instance().isBackgroundMusicPlaying());
    engine::NotificationCenter::instance().removeAllObservers(&told);
}

TEST_F(Launch, TheCatalogueStartsEveryScene) {
    drive::Stage stage;
    for (const auto& entry : brelo::sceneCatalog()) {
        entry.start(1);
        stage.step(2);
        EXPECT_NE(Director::instance().getRunningScene(), nullptr) << entry.name;
        EXPECT_TRUE(stage.takeErrors().empty()) << entry.name;
    }
}

}  // namespace
