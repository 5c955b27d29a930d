// The display scene played through the driver: the finished picture on its level's background, save and mail
// handing real pictures to the host, the drawing layer's borrowing and returning of the picture, the done button,
// the stars, and the cutting game's rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>

#include "app/services/GameSharedService.h"
#include "app/services/JXSharers.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Image.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/display/PLV_DisplayScene.h"
#include "kit/QZBgLayer.h"

namespace {

using drive::HostCall;
using engine::Vec2;

/// What a level hands over: a red square in the middle of the picture, standing on a layer of the level.
engine::Node* finishedPicture() {
    engine::Layer* level = engine::Layer::create();
    engine::LayerColor* square = engine::LayerColor::create({230, 20, 20, 255}, 60, 60);
    square->setPosition(130, 210);
    level->addChild(square);
    return square;
}

class Display : public testing::Test {
protected:
    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
        game_.reset();
    }
    void open(int level, int height = 960) {
        GameSharedService::getGameInstance()->lastFinishedLevel = level;
        game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{
            .sceneFactory = [] { return PLV_DisplayScene::scene(finishedPicture()); }, .height = height});
        // The host's answer to a save reaches the game as the application passes it on.
        game_->hooks().onAlbumSaved = [](bool saved) { JXSharers::pictureDidSave(saved ? 1 : 0); };
        game_->step();
    }
    [[nodiscard]] static PLV_DisplayScene* display() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<PLV_DisplayScene*>(child)) return found;
        }
        return nullptr;
    }
    [[nodiscard]] long count(std::string_view sound) const {
        return std::count(game_->sounds().begin(), game_->sounds().end(), sound);
    }
    [[nodiscard]] std::string pictureOf(const HostCall& call) const {
        EXPECT_EQ(call.arguments.size(), 1u);
        return call.arguments.empty() ? std::string() : std::get<std::string>(call.arguments[0]);
    }
    /// A pixel of a saved picture, at window points (origin lower left) on a 640 x 960 window.
    [[nodiscard]] static std::array<int, 4> pixel(const engine::Image& image, Vec2 at) {
        int x = static_cast<int>(at.x * 2), y = image.height - 1 - static_cast<int>(at.y * 2);
        const unsigned char* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
    [[nodiscard]] static bool isRed(std::array<int, 4> rgba) { return rgba[0] > 200 && rgba[1] < 60 && rgba[2] < 60; }

    std::unique_ptr<drive::Harness> game_;
};

TEST_F(Display, TheFinishedPictureStandsOnItsLevelsBackground) {
    struct Case {
        int level;
        const char* background;
    };
    for (Case c : {Case{1, "ui_bg_2.jpg"}, Case{2, "ui_bg_kj.jpg"}, Case{5, "ui_bg_5.jpg"}, Case{6, "ui_bg_6.jpg"}}) {
        open(c.level);
        auto background = game_->findSprite(c.background);
        ASSERT_TRUE(background) << c.level;
        EXPECT_EQ(game_->sprites().front().picture, c.background) << "drawn first";
        EXPECT_TRUE(isRed(game_->pixelAt({160, 240}))) << "the level's picture is shown";
        EXPECT_FALSE(isRed(game_->pixelAt({100, 240})));
        EXPECT_EQ(display()->contentNode()->getChildren().size(), 2u) << "the picture and an empty node";
        EXPECT_TRUE(game_->findSprite("ui_done_1.png") && game_->findSprite("ui_save_1.png") &&
                    game_->findSprite("ui_mail_1.png") && game_->findSprite("ui_draw_button1.png"));
        EXPECT_FALSE(game_->findSprite("ui_facebook_1.png") || game_->findSprite("ui_home_1.png")) << "hidden";
        game_.reset();
    }
}

TEST_F(Display, SavingHandsTheAlbumARealPictureNamedByTheCountOfSavedPictures) {
    open(1);
    game_->forget();
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    EXPECT_EQ(count("main_button.wav"), 1);
    ASSERT_EQ(game_->hostCalls().size(), 1u);
    EXPECT_EQ(game_->hostCalls()[0].method, "saveToAlbumWithFile");
    std::string first = pictureOf(game_->hostCalls()[0]);
    EXPECT_EQ(std::filesystem::path(first).filename(), "0.png");

    auto image = engine::loadImageFile(first);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 960);
    EXPECT_TRUE(isRed(pixel(*image, {160, 240}))) << "the level's picture";
    EXPECT_EQ(pixel(*image, {20, 20})[3], 255);
    EXPECT_FALSE(isRed(pixel(*image, {20, 20}))) << "over its background";
    EXPECT_NE(pixel(*image, {300, 460}), pixel(*image, {20, 460})) << "the background's own pixels, no buttons";

    // The host confirmed the save, so the next one gets a new name.
    game_->step(2);
    game_->forget();
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    ASSERT_EQ(game_->hostCalls().size(), 1u);
    EXPECT_EQ(std::filesystem::path(pictureOf(game_->hostCalls()[0])).filename(), "1.png");
    EXPECT_EQ(game_->store().at("CAKE_PICTURE").asInt(), 1);
}

TEST_F(Display, WithoutTheHostsConfirmationTwoSavesUseOneName) {
    open(2);
    game_->hooks().onAlbumSaved = nullptr;
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    game_->step(3);
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    ASSERT_EQ(game_->hostCalls().size(), 3u);
    EXPECT_EQ(pictureOf(game_->hostCalls()[1]), pictureOf(game_->hostCalls()[2]));
}

TEST_F(Display, MailTakesTheDrawingThatTheDrawingLayerGaveBack) {
    open(5);
    PLV_DisplayScene* shown = display();
    engine::Node* scene = shown->getParent();

    // The drawing layer borrows the picture and the last drawing, taking both off the display.
    engine::Ref<engine::Layer> drawing = engine::Layer::create();
    engine::Node* picture = shown->backgroundNode(drawing.get());
    ASSERT_EQ(picture, shown->contentNode());
    EXPECT_EQ(shown->backgroundLayer()->getParent(), picture) << "the background goes into the picture";
    EXPECT_EQ(shown->backgroundLayer()->getZOrder(), -500);
    engine::Node* last = shown->coverDoodleNode(drawing.get());
    ASSERT_EQ(last, shown->doodleNode());
    picture->removeFromParent();
    drawing->addChild(picture, 1);
    last->removeFromParent();

    // It gives the picture back still on its own layer, with a new drawing: a yellow stripe.
    engine::LayerColor* stroke = engine::LayerColor::create({250, 220, 40, 255}, 100, 10);
    stroke->ignoreAnchorPointForPosition(false);
    stroke->setAnchorPoint({0.5f, 0.5f});
    shown->didDoodleFinish(picture, stroke);
    EXPECT_NE(picture->getParent(), drawing.get()) << "taken from the drawing layer";
    EXPECT_EQ(shown->backgroundLayer()->getParent(), scene);
    EXPECT_EQ(shown->doodleNode(), stroke);
    game_->step();

    game_->forget();
    ASSERT_TRUE(game_->tap("ui_mail_1.png"));
    EXPECT_EQ(count("main_button.wav"), 1);
    ASSERT_EQ(game_->hostCalls().size(), 1u);
    EXPECT_EQ(game_->hostCalls()[0].method, "shareByEmailWithFile");
    EXPECT_EQ(std::filesystem::path(pictureOf(game_->hostCalls()[0])).filename(), "screen.png");
    auto image = engine::loadImageFile(pictureOf(game_->hostCalls()[0]));
    ASSERT_TRUE(image);
    EXPECT_TRUE(isRed(pixel(*image, {160, 225})));
    auto yellow = pixel(*image, {160, 240});
    EXPECT_TRUE(yellow[0] > 200 && yellow[1] > 180 && yellow[2] < 100) << "the drawing lies on the picture";
    EXPECT_FALSE(isRed(pixel(*image, {20, 20})));

    // A second visit that brings back no drawing keeps the stripe, back on the picture.
    picture = shown->backgroundNode(drawing.get());
    picture->removeFromParent();
    drawing->addChild(picture, 1);
    shown->coverDoodleNode(drawing.get())->removeFromParent();
    shown->didDoodleFinish(picture, nullptr);
    game_->step();
    EXPECT_EQ(shown->doodleNode(), stroke);
    EXPECT_NE(stroke->getParent(), nullptr);
    auto again = game_->pixelAt({160, 240});
    EXPECT_TRUE(again[0] > 200 && again[1] > 180 && again[2] < 100);

    // Nothing comes back: nothing changes.
    shown->didDoodleFinish(nullptr, nullptr);
    EXPECT_EQ(shown->backgroundLayer()->getParent(), scene);
}

TEST_F(Display, TheDrawButtonAsksForTheDrawingLayer) {
    open(6);
    game_->forget();
    ASSERT_TRUE(game_->tap("ui_draw_button1.png"));
    EXPECT_EQ(count("main_button.wav"), 1);
    auto rosette = game_->findSprite("ui_draw_button_bg.png");
    ASSERT_TRUE(rosette);
    EXPECT_NEAR(rosette->center().x, game_->findSprite("ui_draw_button1.png")->center().x, 0.01f);
}

TEST_F(Display, DoneLeadsToTheMapWhereTheCarDrivesOn) {
    open(1);
    ASSERT_TRUE(game_->tap("ui_done_1.png"));
    EXPECT_EQ(count("main_button.wav"), 1);
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene");
    EXPECT_TRUE(game_->findSprite("ui_body_1.png")) << "a new game: the car sets off";
}

TEST_F(Display, FiveStarsKeepTwinklingAndThePromotionPopsUp) {
    open(2);
    for (int frame = 0; frame < 240; frame += 10) {
        game_->step(10);
        auto sprites = game_->sprites();
        long stars = std::count_if(sprites.begin(), sprites.end(), [](auto& s) { return s.picture == "ui_gy.png"; });
        EXPECT_EQ(stars, 5) << frame;
    }
    EXPECT_EQ(game_->hostCalls()[1], (HostCall{"loadChartBoost", {}}));
    game_->forget();
    game_->tap({320 - 36, 374.4f});
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"open3904kUrl", {}}}));
    game_->forget();
    game_->tap({180, 452});  // where the hidden share button lies
    game_->back();
    game_->step();
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"showExitConfirmDlg", {}}}));
}

TEST_F(Display, TheCuttingScoreChoosesTheBadge) {
    struct Case {
        int score;
        const char* badge;
    };
    for (Case c : {Case{0, "js_51.png"}, Case{3999, "js_51.png"}, Case{4000, "js_52.png"}, Case{5999, "js_52.png"},
                   Case{6000, "js_53.png"}, Case{9000, "js_53.png"}}) {
        EXPECT_STREQ(ratingBadge(c.score), c.badge) << c.score;
    }
}

TEST_F(Display, ATopCuttingScoreTwinklesTenStarsOverTheRatingPlate) {
    GameSharedService::getGameInstance()->levelScore = 6000;
    GameSharedService::getGameInstance()->lastFinishedLevel = 3;
    game_ = std::make_unique<drive::Harness>(
        drive::HarnessOptions{.sceneFactory = [] { return PLV_DisplayScene::scene(nullptr); }});
    game_->step(30);
    EXPECT_EQ(display()->shownScore(), 6000);
    auto sprites = game_->sprites();
    EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(), [](auto& s) { return s.picture == "ui_gy.png"; }), 10);
    EXPECT_FALSE(game_->findSprite("js_53.png")) << "the badge lives in the plate's picture only";
    auto plate = game_->pixelAt({160, 148.8f});
    EXPECT_EQ(plate[3], 255);
    // The cutting level's room and cook come with that level's pictures; nothing else may go wrong.
    for (const std::string& line : game_->errors()) EXPECT_NE(line.find("Cannot open the file"), std::string::npos);
    game_->forget();
}

}  // namespace
