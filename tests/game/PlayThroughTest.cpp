// The whole game as a new player takes it, by real touches only: the title, the map, each of the seven levels after
// its tip card and with its display; on the way a drawing, a mail and a save from a display and a mini-game from a
// gift button; half-way the game is ended and started again on the same data. At the end every level is passed, the
// car is parked at the last stop, and nothing went wrong anywhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "LevelPlay.h"
#include "app/services/JXSharers.h"
#include "drive/Harness.h"
#include "engine/TempFolder.h"
#include "engine/core/Image.h"
#include "game/display/PLV_DisplayScene.h"

namespace {

using engine::Vec2;

/// For each level, a sound that only playing it through makes.
constexpr const char* kLevelSounds[] = {"cheer.mp3", "mix.wav",   "oven_end.mp3",   "bite.wav",
                                        "cheer.mp3", "cheer.mp3", "main_button.wav"};

// The first phone's screen: the same points as any other, and a quarter of the pixels to draw in software.
constexpr int kWidth = 320, kHeight = 480;

class PlayThrough : public testing::Test {
protected:
    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
        game_.reset();
    }

    /// The game starts as the host starts it, on the player's data, and the title's start button opens the map.
    void launchToTheMap() {
        game_.reset();
        game_ = std::make_unique<drive::Harness>(
            drive::HarnessOptions{.width = kWidth, .height = kHeight, .dataDir = data_.path()});
        // The host's answer to a save reaches the game as the application passes it on.
        game_->hooks().onAlbumSaved = [](bool saved) { JXSharers::pictureDidSave(saved ? 1 : 0); };
        ASSERT_TRUE(play().reaches("PLV_StartScene", 60));
        ASSERT_TRUE(game_->stepUntil([&] { return play().shows("ui_start_1.png"); }, 120));
        game_->step(40);
        ASSERT_TRUE(game_->tap("ui_start_1.png"));
        ASSERT_TRUE(play().reaches("PLV_SelectLevelScene", 30));
    }

    [[nodiscard]] play::LevelPlay play() { return play::LevelPlay(*game_); }
    /// Whether the store holds level `number` as passed.
    [[nodiscard]] bool passed(int number) const {
        auto store = game_->store();
        auto found = store.find("LEVEL_" + std::to_string(number) + "_PASSED");
        return found != store.end() && found->second == engine::PlistValue(true);
    }
    [[nodiscard]] std::string lastPicture(std::string_view method) const {
        const auto& calls = game_->hostCalls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->method == method && !call->arguments.empty()) return std::get<std::string>(call->arguments[0]);
        }
        return {};
    }
    /// A pixel of a picture the game handed to the host, at window points; the pictures are 640 x 960 on any screen.
    [[nodiscard]] static std::array<int, 4> pixel(const engine::Image& image, Vec2 at) {
        int x = static_cast<int>(at.x * 2), y = image.height - 1 - static_cast<int>(at.y * 2);
        const unsigned char* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }

    /// On the first display: a mail, a line drawn on the drawing layer, a mail that carries it, and a save.
    void drawMailAndSave() {
        game_->step(90);
        ASSERT_TRUE(game_->tap("ui_mail_1.png"));
        auto before = engine::loadImageFile(lastPicture("shareByEmailWithFile"));
        ASSERT_TRUE(before) << "the mail carries a real picture";
        EXPECT_EQ(before->width, 640);
        EXPECT_EQ(before->height, 960);

        ASSERT_TRUE(game_->tap("ui_draw_button1.png"));
        ASSERT_TRUE(play().reaches("DrawScene", 10));
        const Vec2 from{40, 80}, to{120, 160};
        game_->drag(from, to, 12);
        game_->back();
        ASSERT_TRUE(play().reaches("PLV_DisplayScene", 10));
        game_->step(5);
        EXPECT_TRUE(play().shows("ui_done_1.png")) << "the display's buttons are back";

        ASSERT_TRUE(game_->tap("ui_mail_1.png"));
        auto after = engine::loadImageFile(lastPicture("shareByEmailWithFile"));
        ASSERT_TRUE(after);
        Vec2 middle = (from + to) * 0.5f + Vec2{0, TavrelDraw::DrawScene::kTopBarHeight / 2};
        EXPECT_NE(pixel(*after, middle), pixel(*before, middle)) << "the line is on the mailed picture";
        EXPECT_EQ(pixel(*after, {20, 400}), pixel(*before, {20, 400})) << "and nothing else changed";

        game_->step(2);
        ASSERT_TRUE(game_->tap("ui_save_1.png"));
        auto saved = engine::loadImageFile(lastPicture("saveToAlbumWithFile"));
        ASSERT_TRUE(saved) << "the album gets a real picture";
        EXPECT_EQ(saved->width, 640);
        EXPECT_EQ(pixel(*saved, middle), pixel(*after, middle)) << "with the drawing on it";
        game_->step(2);
    }

    /// From the level's gift button: the mini-games, one game started and quit, and back to the level as it was.
    void giftMiniGame(const char* level) {
        ASSERT_TRUE(game_->stepUntil([&] { return play().shows("ui_gift.png"); }, 200));
        game_->step(150);  // grown to its size
        int tools = static_cast<int>(game_->sprites().size());
        ASSERT_TRUE(game_->tap("ui_gift.png"));
        ASSERT_TRUE(play().reaches("MiniGameMainPage", 10));
        const std::string ui = "MiniGames/UICommon/";
        ASSERT_TRUE(game_->stepUntil([&] { return play().shows(ui + "game1.png"); }, 30));
        ASSERT_TRUE(game_->tap(ui + "game1.png"));
        game_->step(2);
        ASSERT_TRUE(game_->tap(ui + "start.png"));
        ASSERT_TRUE(game_->stepUntil([&] { return play().played("Common_countdown_go.mp3") > 0; }, 300))
            << "3, 2, 1, go";
        game_->step(5);
        for (int i = 0; i < 6; ++i) {
            game_->drag({80, 200}, {240, 200}, 6);
            game_->step(10);
        }
        ASSERT_TRUE(game_->tap(ui + "pause1.png"));
        ASSERT_TRUE(game_->stepUntil([&] { return play().shows(ui + "quit1.png"); }, 30));
        ASSERT_TRUE(game_->tap(ui + "quit1.png"));
        ASSERT_TRUE(play().reaches("MiniGameMainPage", 10));
        ASSERT_TRUE(game_->tap(ui + "guanbi1.png"));
        ASSERT_TRUE(play().reaches(level, 60));
        game_->step(5);
        EXPECT_EQ(static_cast<int>(game_->sprites().size()), tools) << "the level is as it was";
    }

    TempFolder data_;
    std::unique_ptr<drive::Harness> game_;
};

TEST_F(PlayThrough, ANewPlayerPlaysEveryLevelWithARestartHalfWayAndEndsWithTheCarParkedAtTheLastStop) {
    launchToTheMap();
    for (int number = 1; number <= 7; ++number) {
        const char* scene = play::LevelPlay::kLevelScenes[number - 1];
        const char* sound = kLevelSounds[number - 1];
        SCOPED_TRACE(scene);
        // The car drives on to the level and opens its card.
        ASSERT_TRUE(play().reaches("PLV_SelectLevelTipScene", 400));
        game_->step(15);
        EXPECT_TRUE(play().shows("ui_tsjm_" + std::to_string(number) + ".png")) << "the level's own card";
        game_->forget();
        ASSERT_TRUE(game_->tap("ui_tsjm_qq_3.png"));
        ASSERT_TRUE(play().reaches(scene, 60));
        if (number == 5) giftMiniGame(scene);

        ASSERT_TRUE(play().finishRunningLevel());
        EXPECT_TRUE(passed(number));
        EXPECT_GE(play().played(sound), 1) << sound;
        if (number == 1) drawMailAndSave();
        EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        ASSERT_TRUE(play().leaveDisplay());

        if (number == 4) {
            // The process ends with the car on its way to level 5, and starts again.
            game_->step(10);
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
            game_.reset();
            launchToTheMap();
            for (int before = 1; before <= 4; ++before) EXPECT_TRUE(passed(before)) << "kept over the restart";
        }
    }

    // Every level passed: the car drives back to the last stop and rests there.
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            auto store = game_->store();
            return store.contains("LevelIndexCarIn") && store.at("LevelIndexCarIn").asInt() == 7;
        },
        400));
    game_->step(120);
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene") << "no card opens by itself";
    for (int number = 1; number <= 7; ++number) EXPECT_TRUE(passed(number)) << number;
    std::optional<drive::SpriteInfo> car, stop;
    for (const auto& sprite : game_->sprites()) {
        if (sprite.picture.starts_with("ui_body_")) car = sprite;
        if (sprite.picture == "ui_gk_14.png") stop = sprite;
    }
    ASSERT_TRUE(car && stop) << "the car and the last stop's face";
    EXPECT_NEAR(car->center().x, stop->center().x, 30) << "parked at the last stop";
    game_->step(30);
    EXPECT_TRUE(game_->findSprite(car->picture)) << "and it stays there";
    EXPECT_NEAR(game_->findSprite(car->picture)->center().x, car->center().x, 0.01f);
}

}  // namespace
