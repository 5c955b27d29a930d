// The base scene's back key and gift button, and handing captured pictures to the host.
#include <algorithm>
#include <filesystem>

#include "KitStage.h"
#include "engine/PngHeader.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "kit/QZGameScene.h"
#include "kit/QZUtilities.h"

namespace {

// Feeds back-key presses and taps to a QZGameScene through the stage, then reads the outcome from
// the host's recorded calls and the director's running scene. Input is followed by a stepped frame
// before its effect is checked. The picture tests need no game scene and run on the bare KitStage:
// they write captures into the writable folder first, then ask QZUtilities to pass the paths on.
class BaseScene : public KitStage {
protected:
    void SetUp() override {
        KitStage::SetUp();
        game_ = engine::createNode<QZGameScene>();
        scene_->addChild(game_);
        step();
    }
    void TearDown() override {
        // The factory is static and the gift test's lambda captures locals by reference, so
        // leaving it set would let a later test call into a finished stack frame.
        QZGameScene::setMiniGamesFactory(nullptr);
        KitStage::TearDown();
    }
    QZGameScene* game_ = nullptr;
};

TEST_F(BaseScene, TheBackKeyAsksForTheExitDialogOncePerPress) {
    stage_->back();
    step();
    EXPECT_EQ(host_.calls, (std::vector<std::vector<std::string>>{{"showExitConfirmDlg"}}));
    stage_->back();
    step();
    // Two, because the first press is still in the record.
    EXPECT_EQ(host_.of("showExitConfirmDlg").size(), 2u);
    EXPECT_EQ(director().getRunningScene(), scene_);
}

TEST_F(BaseScene, TheGiftButtonPulsesBelowTheTopRightAndPushesTheMiniGames) {
    std::vector<std::pair<int, bool>> asked;
    engine::Scene* page = nullptr;
    QZGameScene::setMiniGamesFactory([&](int caller, bool keep) {
        asked.emplace_back(caller, keep);
        return page = engine::Scene::create();
    });
    engine::Layer* design = engine::Layer::create();
    game_->addChild(design);
    engine::MenuItem* gift = game_->addMiniGameButton(design);
    ASSERT_NE(gift, nullptr);
    // In points on the 320 x 480 window: 30 in from the right edge and 95 below the top.
    EXPECT_EQ(gift->getParent()->getPosition(), engine::Vec2(290, 385));
    EXPECT_FLOAT_EQ(gift->getScale(), 0.1f);
    float largest = 0;
    for (int frame = 0; frame < 24; ++frame) {
        step();
        // Keeps the peak, as the pulse may be shrinking again by the last frame.
        largest = std::max(largest, gift->getScale());
    }
    EXPECT_NEAR(largest, 1.2f, 0.02f) << "the first beat grows it to 1.2";

    // Forgets earlier calls, so that the exact comparison below covers the tap alone.
    host_.calls.clear();
    tap(290, 385);
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{4, false}}));
    EXPECT_EQ(director().getRunningScene(), page);
    EXPECT_EQ(host_.calls, (std::vector<std::vector<std::string>>{{"logFlurryEvent", "MiniGamesFromGame"},
                                                                  {"logFlurryTimedEvent", "MiniGames"}}));
}

using Pictures = KitStage;

TEST_F(Pictures, ACapturedPictureGoesToTheAlbumAndTheMail) {
    // save() builds the album file's name from this number, 7 giving "7.png", while mail() takes
    // the fixed name "screen.png".
    engine::UserDefaults::instance().setIntegerForKey("CAKE_PICTURE", 7);
    layer_->addChild(engine::Sprite::create("cell.png"));
    ASSERT_TRUE(QZUtilities::saveScreenToFile("7.png", {scene_}));
    ASSERT_TRUE(QZUtilities::saveScreenToFile("screen.png", {scene_}));
    QZUtilities::save(nullptr);
    QZUtilities::mail(nullptr);
    std::string folder = engine::FileUtils::instance().getWritablePath();
    EXPECT_EQ(host_.calls, (std::vector<std::vector<std::string>>{{"saveToAlbumWithFile", folder + "7.png"},
                                                                  {"shareByEmailWithFile", folder + "screen.png"}}));
    for (const char* file : {"7.png", "screen.png"}) EXPECT_EQ(pngColourType(folder + file), kPngRgb) << file;
    auto picture = engine::loadImageFile(folder + "7.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 960);
}

TEST_F(Pictures, APictureThatCouldNotBeWrittenIsHandedToNobody) {
    std::string folder = engine::FileUtils::instance().getWritablePath();
    // A picture left from earlier, and a capture that cannot replace it: a folder stands in the file's way.
    engine::UserDefaults::instance().setIntegerForKey("CAKE_PICTURE", 3);
    std::filesystem::create_directories(folder + "screen.png");
    // The inner folder keeps 3.png from being an empty directory, which could simply be removed to
    // make room.
    std::filesystem::create_directories(folder + "3.png/inside");
    EXPECT_FALSE(QZUtilities::saveScreenToFile("screen.png", {scene_}));
    EXPECT_FALSE(QZUtilities::saveScreenToFile("3.png", {scene_}));
    // Something does exist under both names, so finding the path is not reason enough to hand it
    // over.
    QZUtilities::save(nullptr);
    QZUtilities::mail(nullptr);
    EXPECT_TRUE(host_.calls.empty());
    // Nothing captured under the album's next name at all: nothing goes either.
    engine::UserDefaults::instance().setIntegerForKey("CAKE_PICTURE", 4);
    QZUtilities::save(nullptr);
    EXPECT_TRUE(host_.calls.empty());
    // Five operations failed: two captures, two saves and one mail. Taking the errors also empties
    // the list, as TearDown requires.
    EXPECT_EQ(stage_->takeErrors().size(), 5u);
}

}  // namespace
