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
#include "game/Roads.h"
#include "game/display/PLV_DisplayScene.h"
#include "kit/QZBgLayer.h"

namespace {

using drive::HostCall;
using engine::Vec2;

/// What a level hands over: a red square in the middle of the picture, standing on a layer of the level.
engine::Node* finishedPicture() {
    // Gives the square's corner, not its centre: at (130, 210) with sides of 60 it covers x 130 to
    // 190 and y 210 to 270. So (160, 240), the middle of the 320 x 480 window, is red and (100,
    // 240) is not, which the pixel checks below rely on. The square is still a child of its level
    // layer when it is handed over, so the display has to move it from there.
    engine::Layer* level = engine::Layer::create();
    engine::LayerColor* square = engine::LayerColor::create({230, 20, 20, 255}, 60, 60);
    square->setPosition(130, 210);
    level->addChild(square);
    return square;
}

class Display : public testing::Test {
protected:
    // A test may end without a harness: the badge table builds none, and the tests that loop over
    // several games reset theirs. Where one is left, an error logged since the last forget() fails
    // the test.
    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
        game_.reset();
    }
    void open(int level, int height = 960) {
        // Set before the harness is built, because the scene factory runs inside it and the
        // display picks its background by this level.
        GameSharedService::getGameInstance()->lastFinishedLevel = level;
        game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{
            .sceneFactory = [] { return PLV_DisplayScene::scene(finishedPicture()); }, .height = height});
        // The host's answer to a save reaches the game as the application passes it on.
        game_->hooks().onAlbumSaved = [](bool saved) { JXSharers::pictureDidSave(saved ? 1 : 0); };
        game_->step();
    }
    // Looks among the direct children of the running scene, so it gives null while another scene,
    // such as the drawing layer's, is running.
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
    // EXPECT_EQ reports a wrong argument count but does not stop the test, hence the empty string
    // for a call without arguments. An argument that is not a string makes std::get throw.
    [[nodiscard]] std::string pictureOf(const HostCall& call) const {
        EXPECT_EQ(call.arguments.size(), 1u);
        return call.arguments.empty() ? std::string() : std::get<std::string>(call.arguments[0]);
    }
    /// A pixel of a saved picture, at window points (origin lower left) on a 640 x 960 window.
    [[nodiscard]] static std::array<int, 4> pixel(const engine::Image& image, Vec2 at) {
        // Two pixels to a point, and the rows run from the top down while window points run
        // upwards. For (160, 240) in a 640 x 960 picture, x is 320 and y is 960 - 1 - 480 = 479,
        // so the four bytes start at (479 * 640 + 320) * 4. `at` has to stay below 320 across and
        // 480 up.
        int x = static_cast<int>(at.x * 2), y = image.height - 1 - static_cast<int>(at.y * 2);
        const unsigned char* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }
    // The square is (230, 20, 20); the limits leave some room for blending and rounding.
    [[nodiscard]] static bool isRed(std::array<int, 4> rgba) { return rgba[0] > 200 && rgba[1] < 60 && rgba[2] < 60; }

    std::unique_ptr<drive::Harness> game_;
};

TEST_F(Display, TheFinishedPictureStandsOnItsLevelsBackground) {
    struct Case {
        int level;
        const char* background;
    };
    // Level 3 is not in this table: it hands over no picture and shows the rating plate, which the
    // last test covers.
    for (Case c : {Case{1, "ui_bg_2.jpg"}, Case{2, "ui_bg_kj.jpg"}, Case{5, "ui_bg_5.jpg"}, Case{6, "ui_bg_6.jpg"}}) {
        open(c.level);
        auto background = game_->findSprite(c.background);
        ASSERT_TRUE(background) << c.level;
        EXPECT_EQ(game_->sprites().front().picture, c.background) << "drawn first";
        EXPECT_TRUE(isRed(game_->pixelAt({160, 240}))) << "the level's picture is shown";
        // Thirty points left of the square's edge, so a picture stretched or moved over the
        // background would show here.
        EXPECT_FALSE(isRed(game_->pixelAt({100, 240})));
        EXPECT_EQ(display()->contentNode()->getChildren().size(), 2u) << "the picture and an empty node";
        EXPECT_TRUE(game_->findSprite("ui_done_1.png") && game_->findSprite("ui_save_1.png") &&
                    game_->findSprite("ui_mail_1.png") && game_->findSprite("ui_draw_button1.png"));
        EXPECT_FALSE(game_->findSprite("ui_facebook_1.png") || game_->findSprite("ui_home_1.png")) << "hidden";
        // Ends this game before the next open(). Without it make_unique would build the new
        // harness while the old one still lived, and both would share the one Director.
        game_.reset();
    }
}

TEST_F(Display, SavingHandsTheAlbumARealPictureNamedByTheCountOfSavedPictures) {
    open(1);
    // Drops the calls made while the scene opened, such as its analytics event, so that the save
    // is call 0 below.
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
    // Two points at the same height must differ, so a background saved as one flat colour fails
    // here.
    EXPECT_NE(pixel(*image, {300, 460}), pixel(*image, {20, 460})) << "the background's own pixels, no buttons";

    // The host confirmed the save, so the next one gets a new name.
    game_->step(2);
    game_->forget();
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    ASSERT_EQ(game_->hostCalls().size(), 1u);
    EXPECT_EQ(std::filesystem::path(pictureOf(game_->hostCalls()[0])).filename(), "1.png");
    // The count names the next file: 0 gave "0.png", and the one confirmation made it 1, which
    // gave "1.png". The second save has not been counted yet at this point.
    EXPECT_EQ(game_->store().at("CAKE_PICTURE").asInt(), 1);
}

TEST_F(Display, WithoutTheHostsConfirmationTwoSavesUseOneName) {
    open(2);
    // With the hook gone the host's answer never reaches JXSharers, so the count stays put and the
    // name with it.
    game_->hooks().onAlbumSaved = nullptr;
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    game_->step(3);
    ASSERT_TRUE(game_->tap("ui_save_1.png"));
    // Nothing was forgotten here, so call 0 is the one from opening the scene and the two saves
    // are calls 1 and 2.
    ASSERT_EQ(game_->hostCalls().size(), 3u);
    EXPECT_EQ(pictureOf(game_->hostCalls()[1]), pictureOf(game_->hostCalls()[2]));
}

TEST_F(Display, MailTakesTheDrawingThatTheDrawingLayerGaveBack) {
    open(5);
    PLV_DisplayScene* shown = display();
    // The scene and the content layer are noted before the first visit, because the drawing layer
    // takes the nodes away and each must come back to exactly this parent.
    engine::Node* scene = shown->getParent();
    engine::Node* contentLayer = shown->contentNode()->getParent();
    ASSERT_TRUE(game_->tap("ui_mail_1.png"));
    auto before = engine::loadImageFile(pictureOf(game_->hostCalls().back()));
    ASSERT_TRUE(before);

    // Two visits to the drawing layer, a line drawn on each, left by the back key.
    const Vec2 lines[2][2] = {{{40, 80}, {120, 160}}, {{220, 100}, {290, 170}}};
    // The second round starts from a picture that has been lent and returned once, so it shows
    // that the first line survives another visit. Both lines keep clear of the red square.
    for (const auto& line : lines) {
        game_->forget();
        ASSERT_TRUE(game_->tap("ui_draw_button1.png"));
        EXPECT_EQ(count("main_button.wav"), 1);
        ASSERT_TRUE(game_->stepUntil([&] { return game_->sceneName() == "DrawScene"; }, 10));
        EXPECT_EQ(shown->backgroundLayer()->getParent(), shown->contentNode()) << "lent under the picture";
        // The negative order draws the background before the picture's other children, and so
        // behind them.
        EXPECT_EQ(shown->backgroundLayer()->getZOrder(), -500);
        game_->drag(line[0], line[1], 12);
        game_->back();
        ASSERT_TRUE(game_->stepUntil([&] { return game_->sceneName() == "PLV_DisplayScene"; }, 10));
        // The same object as before the visit: the display waits while the drawing scene runs and
        // is not built anew.
        EXPECT_EQ(display(), shown);
        EXPECT_EQ(shown->backgroundLayer()->getParent(), scene) << "the background is behind everything again";
        EXPECT_EQ(shown->contentNode()->getParent(), contentLayer) << "taken from the drawing layer";
        EXPECT_EQ(shown->doodleNode()->getParent(), contentLayer);
    }
    // Draws a frame of the restored display before its pixels are read.
    game_->step();
    EXPECT_TRUE(isRed(game_->pixelAt({160, 240}))) << "the level's picture is back in its place";

    game_->forget();
    ASSERT_TRUE(game_->tap("ui_mail_1.png"));
    ASSERT_EQ(game_->hostCalls().size(), 1u);
    EXPECT_EQ(game_->hostCalls()[0].method, "shareByEmailWithFile");
    EXPECT_EQ(std::filesystem::path(pictureOf(game_->hostCalls()[0])).filename(), "screen.png");
    auto after = engine::loadImageFile(pictureOf(game_->hostCalls()[0]));
    ASSERT_TRUE(after);
    // The drawing layer shows the picture below its top bar, lowered by half the bar: the lines stay where they were
    // drawn on the picture.
    const Vec2 onPicture{0, TavrelDraw::DrawScene::kTopBarHeight / 2};
    // Checks the middle of each stroke, (80, 120) and (255, 135), each raised by half the top bar
    // to get from the drawing layer's window to the picture.
    for (const auto& line : lines) {
        Vec2 middle = (line[0] + line[1]) * 0.5f + onPicture;
        EXPECT_NE(pixel(*after, middle), pixel(*before, middle)) << "both drawings are on the mailed picture";
    }
    EXPECT_EQ(pixel(*after, {20, 400}), pixel(*before, {20, 400})) << "and nothing else changed";
    EXPECT_TRUE(isRed(pixel(*after, {160, 240})));

    // A call that brings nothing back changes nothing.
    engine::Node* doodle = shown->doodleNode();
    // With a null picture the call must return early: the background keeps its parent and the last
    // drawing is not replaced by null.
    shown->didDoodleFinish(nullptr, nullptr);
    EXPECT_EQ(shown->backgroundLayer()->getParent(), scene);
    EXPECT_EQ(shown->doodleNode(), doodle);
}

TEST_F(Display, ADrawingLayerThatGivesNoDrawingBackKeepsTheLastOne) {
    open(6);
    PLV_DisplayScene* shown = display();
    engine::Node* first = shown->doodleNode();
    // As the drawing layer does: the picture and the last drawing are taken off the display.
    engine::Node* picture = shown->backgroundNode(nullptr);
    // Keeps the picture alive once removeFromParent() has dropped its parent's reference, until
    // didDoodleFinish() puts it back.
    engine::Ref<engine::Node> lent(picture);
    picture->removeFromParent();
    shown->coverDoodleNode(nullptr)->removeFromParent();
    shown->didDoodleFinish(picture, nullptr);
    EXPECT_EQ(shown->doodleNode(), first);
    EXPECT_EQ(first->getParent(), picture->getParent()) << "back on the picture's layer";
    game_->step();
    EXPECT_TRUE(isRed(game_->pixelAt({160, 240})));
}

TEST_F(Display, DoneLeadsToTheMapWhereTheCarDrivesOn) {
    open(1);
    ASSERT_TRUE(game_->tap("ui_done_1.png"));
    EXPECT_EQ(count("main_button.wav"), 1);
    // No frames are stepped after the tap, so this change of scene has to happen without a fade,
    // unlike the way to the title below.
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene");
    EXPECT_TRUE(game_->findSprite("ui_body_1.png")) << "a new game: the car sets off";
}

TEST_F(Display, FiveStarsKeepTwinklingAndThePromotionPopsUp) {
    open(2);
    // Takes 24 samples, ten frames apart, so a star that vanished between two twinkles, or was
    // added again without the old one going, would change the count.
    for (int frame = 0; frame < 240; frame += 10) {
        game_->step(10);
        auto sprites = game_->sprites();
        long stars = std::count_if(sprites.begin(), sprites.end(), [](auto& s) { return s.picture == "ui_gy.png"; });
        EXPECT_EQ(stars, 5) << frame;
    }
    EXPECT_EQ(game_->hostCalls(),
              (std::vector<HostCall>{{"logFlurryEvent", {std::string("PLV_DisplayScene")}}, {"loadChartBoost", {}}}));
    game_->forget();
    // The promotion's button, at x = 284.
    game_->tap({320 - 36, 374.4f});
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"open3904kUrl", {}}}));
    game_->forget();
    game_->tap({180, 452});  // where the hidden share button lies
    game_->back();
    game_->step();
    // The exit dialog is the only call, so the tap on the hidden button did nothing. Here the back
    // key asks to leave; in the drawing layer it returns to the display.
    EXPECT_EQ(game_->hostCalls(), (std::vector<HostCall>{{"showExitConfirmDlg", {}}}));
}

TEST_F(Display, TheHiddenHomeResetsTheLevelAndFadesToTheTitle) {
    open(6);
    GameSharedService::getGameInstance()->setCharactor(6);
    GameSharedService::getGameInstance()->levelScore = 5000;
    game_->forget();
    // Called directly, since the hidden button cannot be tapped.
    display()->replayClickCallBack();
    EXPECT_EQ(count("main_button.wav"), 1);
    EXPECT_EQ(GameSharedService::getGameInstance()->charactor, 0);
    EXPECT_EQ(GameSharedService::getGameInstance()->levelScore, 0);
    // The fade is bracketed: after 6 frames the title is not yet the running scene, after 16 it
    // is.
    game_->step(6);
    EXPECT_NE(game_->sceneName(), "PLV_StartScene") << "fading";
    game_->step(10);
    EXPECT_EQ(game_->sceneName(), "PLV_StartScene");
}

TEST_F(Display, ALevelArrivesAtOnceOrThroughAShortFade) {
    for (roads::Arrival arrival : {roads::Arrival::Cut, roads::Arrival::Fade}) {
        GameSharedService::getGameInstance()->lastFinishedLevel = 1;
        game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{.scene = "PLV_StartScene"});
        game_->step();
        // The picture is made only once a game is running, as when a real level hands its own
        // over.
        roads::toDisplay(finishedPicture(), arrival);
        game_->step(2);
        bool faded = arrival == roads::Arrival::Fade;
        // Two frames are enough for a cut but not for the fade; twelve more complete both.
        EXPECT_EQ(game_->sceneName() == "PLV_DisplayScene", !faded);
        game_->step(12);
        EXPECT_EQ(game_->sceneName(), "PLV_DisplayScene");
        EXPECT_TRUE(isRed(game_->pixelAt({160, 240})));
        game_.reset();
    }
}

TEST_F(Display, TheCuttingScoreChoosesTheBadge) {
    struct Case {
        int score;
        const char* badge;
    };
    // Scores on both sides of each limit: 3999 and 4000, 5999 and 6000. A band includes its lower
    // limit.
    for (Case c : {Case{0, "js_51.png"}, Case{3999, "js_51.png"}, Case{4000, "js_52.png"}, Case{5999, "js_52.png"},
                   Case{6000, "js_53.png"}, Case{9000, "js_53.png"}}) {
        // Compares the text, as the names are C strings and equal ones need not share an address.
        EXPECT_STREQ(ratingBadge(c.score), c.badge) << c.score;
    }
}

TEST_F(Display, ATopCuttingScoreTwinklesTenStarsOverTheRatingPlate) {
    GameSharedService::getGameInstance()->levelScore = 6000;
    GameSharedService::getGameInstance()->lastFinishedLevel = 3;
    // Built without open(), which would hand over the red square; the cutting level arrives with a
    // null picture. The score is set first because the scene reads it while it is being built.
    game_ = std::make_unique<drive::Harness>(
        drive::HarnessOptions{.sceneFactory = [] { return PLV_DisplayScene::scene(nullptr); }});
    game_->step(30);
    EXPECT_EQ(display()->shownScore(), 6000);
    auto sprites = game_->sprites();
    // Ten stars, against the five of an ordinary level.
    EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(), [](auto& s) { return s.picture == "ui_gy.png"; }), 10);
    EXPECT_FALSE(game_->findSprite("js_53.png")) << "the badge lives in the plate's picture only";
    auto plate = game_->pixelAt({160, 148.8f});
    EXPECT_EQ(plate[3], 255);
    // The cutting level's room and cook come with that level's pictures; nothing else may go wrong.
    for (const std::string& line : game_->errors()) EXPECT_NE(line.find("Cannot open the file"), std::string::npos);
    // The missing pictures were checked line by line above; clearing them lets TearDown, which
    // accepts no errors, pass.
    game_->forget();
}

}  // namespace
