// The level map played through the driver: the car's drive to the next open level and the tip card it opens, the
// parked car and the taps that it allows, the home button, and progress kept in the store across restarts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "LevelPlay.h"
#include "app/services/GameSharedService.h"
#include "drive/Harness.h"
#include "engine/TempFolder.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "game/map/PLV_SelectLevelScene.h"
#include "game/tips/PLV_SelectLevelTipScene.h"
#include "game/title/PLV_StartScene.h"

namespace {

using engine::Vec2;

using play::running;

/// Progress as the levels leave it: the levels passed and the level the car reached.
struct Progress {
    std::vector<int> passed;
    int carIn = 0;
};

class LevelMap : public testing::Test {
protected:
    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
        game_.reset();
    }

    /// Writes `progress` into the store of the data folder, as an earlier run would have left it.
    void remember(const Progress& progress) {
        auto& store = engine::UserDefaults::instance();
        store.open(data_ / "UserDefaults.plist");
        for (int level : progress.passed) store.setBoolForKey("LEVEL_" + std::to_string(level) + "_PASSED", true);
        if (progress.carIn) store.setIntegerForKey("LevelIndexCarIn", progress.carIn);
        ASSERT_TRUE(store.flush());
    }
    void open(const Progress& progress, int height = 960) {
        remember(progress);
        start(height);
    }
    void start(int height = 960) {
        game_.reset();
        game_ = std::make_unique<drive::Harness>(
            drive::HarnessOptions{.scene = "PLV_SelectLevelScene", .height = height, .dataDir = data_.path()});
        game_->step();
    }

    [[nodiscard]] static PLV_SelectLevelScene* map() { return running<PLV_SelectLevelScene>(); }
    /// Where the car's wheels stand, in window points.
    [[nodiscard]] static Vec2 wheels() {
        engine::Sprite* car = map()->car();
        return car->getParent()->convertToWorldSpace(car->getPosition());
    }
    /// A level button's centre in window points (1 to 7).
    [[nodiscard]] static Vec2 button(int level) {
        return map()->map()->convertToWorldSpace(levelPointDisplayArray[level - 1] * 0.5f);
    }
    /// Steps until the tip card runs, after its move-in; the card's level, or 0 if none came.
    [[nodiscard]] int cardOpened() {
        if (!game_->stepUntil([&] { return game_->sceneName() == "PLV_SelectLevelTipScene"; }, 30)) return 0;
        return running<PLV_SelectLevelTipScene>()->level();
    }
    [[nodiscard]] int carIn() const {
        auto store = game_->store();
        auto found = store.find("LevelIndexCarIn");
        return found == store.end() ? 0 : static_cast<int>(found->second.asInt());
    }

    TempFolder data_;
    std::unique_ptr<drive::Harness> game_;
};

TEST_F(LevelMap, ANewGameDrivesFromTheShopToLevelOneAndOpensItsCard) {
    open({});
    EXPECT_NEAR(wheels().x, 254, 0.5f);
    EXPECT_NEAR(wheels().y, 329, 0.5f);
    EXPECT_TRUE(map()->isCarMoving());
    EXPECT_EQ(game_->hostCalls(),
              (std::vector<drive::HostCall>{{"logFlurryEvent", {std::string("SelectLevelScene")}}}));
    game_->step(10);
    // Down and to the left: the downhill pictures, as drawn (facing left).
    Vec2 early = wheels();
    EXPECT_LT(early.x, 254);
    EXPECT_LT(early.y, 329);
    EXPECT_FLOAT_EQ(map()->car()->getScaleX(), 1);
    EXPECT_TRUE(game_->findSprite("ui_body_1.png") || game_->findSprite("ui_body_2.png"));

    // A tap on level 1 during the drive does nothing: the car opens it itself.
    game_->tap(button(1));
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene");

    // The second leg climbs up to the left.
    game_->step(72 - 12 + 10);
    EXPECT_GT(wheels().y, 308);
    EXPECT_TRUE(game_->findSprite("ui_body_5.png") || game_->findSprite("ui_body_6.png") ||
                game_->findSprite("ui_body_7.png") || game_->findSprite("ui_body_8.png"));

    ASSERT_TRUE(game_->stepUntil([&] { return carIn() == 1; }, 80));
    EXPECT_EQ(GameSharedService::getGameInstance()->charactor, 1);
    game_->step(10);
    EXPECT_NE(game_->sceneName(), "PLV_SelectLevelTipScene") << "still moving in";
    EXPECT_EQ(cardOpened(), 1);
}

TEST_F(LevelMap, APassedLevelSendsTheCarOnOverItsLegsToTheNextCard) {
    // Levels 1 to 3 passed and the car at 3: it drives over points 9, 10, 11, two legs of 1.2 s.
    open({{1, 2, 3}, 3});
    EXPECT_NEAR(wheels().x, 110, 0.5f);
    EXPECT_NEAR(wheels().y, 226, 0.5f);
    game_->step(72);
    EXPECT_NEAR(wheels().x, 162, 1);
    EXPECT_NEAR(wheels().y, 199.5f, 1);
    EXPECT_EQ(carIn(), 3) << "still on the way";
    game_->step(72);
    EXPECT_EQ(cardOpened(), 4);
    EXPECT_EQ(carIn(), 4);
}

TEST_F(LevelMap, AParkedCarWaitsOnItsLevelWhichBlinksAndOnlyReachedLevelsOpen) {
    // Four levels passed but the car only at 3 (it was sent home mid-way): parked on level 3, levels 1 to 5
    // show their open picture, yet only 1 to 3 can be opened.
    open({{1, 2, 3, 4}, 3});
    EXPECT_FALSE(map()->isCarMoving());
    EXPECT_NEAR(wheels().x, button(3).x, 0.5f);
    EXPECT_NEAR(wheels().y, button(3).y, 0.5f);
    // The last leg to level 3 went down and to the right.
    EXPECT_EQ(map()->car()->getPictureName(), "ui_body_1.png");
    EXPECT_FLOAT_EQ(map()->car()->getScaleX(), -1);

    std::map<std::string, int> seen;
    for (int frame = 0; frame < 30; ++frame) {
        game_->step();
        for (const auto& sprite : game_->sprites()) {
            if (sprite.opacity == 255 && sprite.box.containsPoint(button(3))) ++seen[sprite.picture];
        }
    }
    EXPECT_GT(seen["ui_gk_6.png"], 5) << "the open face";
    EXPECT_GT(seen["ui_gk_5.png"], 5) << "the locked face, in turn";
    EXPECT_TRUE(game_->findSprite("ui_gk_10.png", 1)) << "level 5 looks open";
    EXPECT_TRUE(game_->findSprite("ui_gk_11.png")) << "level 6 looks locked";

    for (int level : {5, 4, 6}) {
        game_->tap(button(level));
        game_->step(15);
        EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene") << level;
    }
    game_->forget();
    game_->tap(button(2));
    EXPECT_EQ(cardOpened(), 2);
    EXPECT_EQ(carIn(), 3) << "replaying changes nothing";
}

TEST_F(LevelMap, WithEveryLevelPassedTheCarRestsOnSevenAndEveryLevelOpens) {
    for (int level = 1; level <= 7; ++level) {
        open({{1, 2, 3, 4, 5, 6, 7}, 7});
        EXPECT_NEAR(wheels().x, button(7).x, 0.5f);
        auto face = game_->findSprite("ui_gk_14.png", 1);
        game_->step(20);
        EXPECT_TRUE(face && game_->findSprite("ui_gk_14.png", 1)) << "no blinking";
        game_->tap(button(level));
        EXPECT_EQ(cardOpened(), level);
    }
}

TEST_F(LevelMap, TheHighestPassedKeyWinsOverGapsBelowIt) {
    remember({{2}, 0});
    EXPECT_EQ(PLV_SelectLevelScene::getMaxLevelPassed(), 2);
    remember({{2, 6}, 0});
    EXPECT_EQ(PLV_SelectLevelScene::getMaxLevelPassed(), 6);
    EXPECT_EQ(PLV_SelectLevelScene::levelUpPointArrayStartIndex(0), 0);
    EXPECT_EQ(PLV_SelectLevelScene::levelUpPointArrayStartIndex(3), 9);
    EXPECT_EQ(PLV_SelectLevelScene::levelUpPointArrayStartIndex(7), 20);
}

TEST_F(LevelMap, TheHomeButtonSlidesInAndLeavesForTheTitleMidDriveKeepingTheDriveForLater) {
    open({{1, 2}, 2});  // a drive of three legs to level 3
    auto home = game_->findSprite("anniu8.png");
    ASSERT_TRUE(home);
    EXPECT_LT(home->box.maxX(), 0.5f) << "off the left edge at first";
    game_->step(80);
    home = game_->findSprite("anniu8.png");
    EXPECT_NEAR(home->box.minX(), 0, 0.01f);
    EXPECT_NEAR(home->box.maxY(), 480, 0.01f);
    game_->forget();
    ASSERT_TRUE(game_->tap("anniu8.png"));
    EXPECT_EQ(game_->sounds(), std::vector<std::string>{"sub_button.wav"});
    EXPECT_NE(running<PLV_StartScene>(), nullptr);
    EXPECT_EQ(carIn(), 2);

    // On the next visit the same drive starts again, from level 2.
    start();
    EXPECT_TRUE(map()->isCarMoving());
    EXPECT_NEAR(wheels().x, button(2).x, 0.5f);
}

TEST_F(LevelMap, ProgressSurvivesARestart) {
    open({});
    ASSERT_TRUE(game_->stepUntil([&] { return carIn() == 1; }, 200));
    EXPECT_EQ(cardOpened(), 1);
    game_.reset();

    // A new run on the same folder finds the car on level 1, waiting.
    start();
    EXPECT_EQ(carIn(), 1);
    EXPECT_FALSE(map()->isCarMoving());
    EXPECT_NEAR(wheels().x, button(1).x, 0.5f);
    EXPECT_NEAR(wheels().y, button(1).y, 0.5f);
    ASSERT_TRUE(std::filesystem::exists(data_ / "UserDefaults.plist"));
}

TEST_F(LevelMap, OnATallWindowTheMapStretchesAndTheButtonsKeepTheirPlacesOnIt) {
    open({{1, 2}, 1}, 1136);
    EXPECT_NEAR(map()->getScaleY(), 568.0f / 480, 0.001f);
    EXPECT_FLOAT_EQ(map()->getScaleX(), 1);
    auto background = game_->findSprite("ui_bg_1.jpg");
    ASSERT_TRUE(background);
    EXPECT_NEAR(background->box.size.height, 568, 0.01f);
    auto face = game_->findSprite("ui_gk_2.png", 1);
    ASSERT_TRUE(face);
    EXPECT_NEAR(face->center().y, 344 * 568.0f / 480, 0.5f);
    EXPECT_NEAR(face->box.size.height, face->box.size.width, 0.01f) << "round faces on a stretched map";
    EXPECT_NEAR(map()->car()->worldBoundingBox().size.height, 44, 0.01f);
    game_->step(80);
    auto home = game_->findSprite("anniu8.png");
    EXPECT_NEAR(home->box.maxY(), 568, 0.01f) << "pinned to the top";
}

}  // namespace
