// The main road as a new player takes it, with real taps and drags: the title, the map where the car drives to
// level 1, its tip card, the level itself, the display with a saved picture of the result, and back to the map,
// where the car drives on; then a restart on the same data finds the car where it stopped.
#include <filesystem>

#include "LevelStage.h"
#include "engine/TempFolder.h"
#include "engine/core/Image.h"
#include "game/display/PLV_DisplayScene.h"
#include "game/map/PLV_SelectLevelScene.h"

namespace {

using engine::Vec2;

class MainRoad : public LevelStage {
protected:
    TempFolder data_;
};

TEST_F(MainRoad, ANewPlayerGoesFromTheTitleThroughLevelOneToTheDisplayAndTheCarDrivesOn) {
    start("PLV_StartScene", 640, 960, data_.path());
    game_->step(40);
    ASSERT_TRUE(game_->tap("ui_start_1.png"));
    ASSERT_EQ(game_->sceneName(), "PLV_SelectLevelScene");

    // The car drives to level 1 and opens its card by itself.
    ASSERT_TRUE(play().reaches("PLV_SelectLevelTipScene", 200));
    ASSERT_TRUE(game_->tap("ui_tsjm_qq_3.png"));
    ASSERT_TRUE(play().reaches("PLV_ChangeClothesScene", 60));

    ASSERT_TRUE(play().finishChangeClothes()) << "the display comes after the balloons";
    EXPECT_EQ(game_->store().at("LEVEL_1_PASSED"), engine::PlistValue(true));
    EXPECT_TRUE(game_->findSprite("ui_bg_2.jpg"));
    auto hat = game_->findSprite("hyf_xzl_cm.png");
    EXPECT_FALSE(hat) << "the tools stayed behind";
    auto* display = level<PLV_DisplayScene>();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->contentNode()->getChildren().size(), 2u) << "the dressed cook and an empty node";

    // The saved picture is the cook as the screen shows her, without the buttons.
    game_->step(90);
    game_->forget();
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    ASSERT_EQ(game_->hostCalls().size(), 1u);
    auto image = engine::loadImageFile(std::get<std::string>(game_->hostCalls()[0].arguments[0]));
    ASSERT_TRUE(image);
    engine::Rect cook = display->contentNode()->getChildren().front()->worldBoundingBox();
    int same = 0, looked = 0;
    for (float fx : {0.3f, 0.5f, 0.7f}) {
        for (float fy : {0.3f, 0.5f, 0.7f}) {
            Vec2 at = game_->toWindow({cook.minX() + fx * cook.size.width, cook.minY() + fy * cook.size.height});
            int x = static_cast<int>(at.x * 2), y = image->height - 1 - static_cast<int>(at.y * 2);
            const unsigned char* saved = &image->pixels[static_cast<size_t>((y * image->width + x) * 4)];
            auto shown = game_->pixelAt(at);
            ++looked;
            if (std::abs(saved[0] - shown[0]) + std::abs(saved[1] - shown[1]) + std::abs(saved[2] - shown[2]) < 12) {
                ++same;
            }
        }
    }
    EXPECT_GE(same, looked - 2) << "stars may twinkle over a point or two";

    // Done: the map, where the car drives from level 1 on to level 2 and opens its card.
    ASSERT_TRUE(game_->tap("ui_done_1.png"));
    ASSERT_EQ(game_->sceneName(), "PLV_SelectLevelScene");
    auto* map = level<PLV_SelectLevelScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isCarMoving());
    ASSERT_TRUE(play().reaches("PLV_SelectLevelTipScene", 120));
    EXPECT_EQ(game_->store().at("LevelIndexCarIn").asInt(), 2);

    // The next run on the same data: the car waits on level 2, and level 1 still opens.
    start("PLV_SelectLevelScene", 640, 960, data_.path());
    map = level<PLV_SelectLevelScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isCarMoving());
    Vec2 two = map->map()->convertToWorldSpace(levelPointDisplayArray[1] * 0.5f);
    Vec2 wheels = map->car()->getParent()->convertToWorldSpace(map->car()->getPosition());
    EXPECT_NEAR(wheels.x, two.x, 0.5f);
    EXPECT_NEAR(wheels.y, two.y, 0.5f);
    game_->tap(map->map()->convertToWorldSpace(levelPointDisplayArray[0] * 0.5f));
    EXPECT_TRUE(play().reaches("PLV_SelectLevelTipScene", 30));
}

}  // namespace
