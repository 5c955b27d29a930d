// The mini-games on a hidden window, played from their main page with real touches, and what a test needs to find
// in them: their layers, their pictures, and the way through instructions, count-down, game over and result.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/MiniGameEndLayers.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePlayLayer.h"

namespace minigames_test {

inline std::string ui(std::string_view file) {
    return "MiniGames/UICommon/" + std::string(file);
}

/// Every node of type T under `root`, in drawing order of the tree.
template <class T>
void collect(engine::Node* root, std::vector<T*>& found) {
    if (auto* node = dynamic_cast<T*>(root)) found.push_back(node);
    for (engine::Node* child : root->getChildren()) collect(child, found);
}

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) collect(scene, found);
    return found;
}

template <class T>
T* find() {
    std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.front();
}

struct StageOptions {
    std::string scene = "MiniGameMainPage";
    int width = 640, height = 960;
    std::string dataDir;
    std::uint64_t seed = 1;
};

class MiniGameStage : public testing::Test {
protected:
    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
        game_.reset();
    }

    void start(StageOptions options = {}) {
        game_.reset();
        game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{.scene = options.scene,
                                                                       .width = options.width,
                                                                       .height = options.height,
                                                                       .seed = options.seed,
                                                                       .dataDir = options.dataDir});
        game_->step(2);
    }

    [[nodiscard]] drive::Harness& game() { return *game_; }

    [[nodiscard]] long count(std::string_view sound) const {
        return std::count(game_->sounds().begin(), game_->sounds().end(), sound);
    }
    [[nodiscard]] bool shows(std::string_view picture) const { return game_->findSprite(picture).has_value(); }
    [[nodiscard]] engine::Vec2 centreOf(std::string_view picture, int nth = 0) const {
        auto sprite = game_->findSprite(picture, nth);
        EXPECT_TRUE(sprite) << picture;
        return sprite ? sprite->center() : engine::Vec2{-100, -100};
    }
    /// A finger down on `picture` for one frame, then up.
    bool press(std::string_view picture) {
        auto sprite = game_->findSprite(picture);
        EXPECT_TRUE(sprite) << picture;
        if (!sprite) return false;
        game_->tap(sprite->center());
        return true;
    }

    /// From the main page: the game of cell `id`, its instructions, the start button and the count-down, to the
    /// first frame of play.
    template <class Game>
    Game* playFromMainPage(int id) {
        EXPECT_TRUE(find<MiniGameMainPage>());
        EXPECT_TRUE(press(ui("game" + std::to_string(id) + ".png")));
        game_->step(2);
        EXPECT_TRUE(shows(ui("remind" + std::to_string(id) + ".png"))) << "the instructions show the game";
        EXPECT_TRUE(press(ui("start.png")));
        EXPECT_TRUE(game_->stepUntil([] { return find<Game>() != nullptr; }, 40)) << "the game comes after 0.5 s";
        Game* game = find<Game>();
        EXPECT_EQ(game->state(), MiniGameState::Starting);
        EXPECT_TRUE(game_->stepUntil([&] { return find<Game>()->isPlaying(); }, 250)) << "3, 2, 1, GO in 4 s";
        EXPECT_EQ(count("Common_countdown.mp3"), 3);
        EXPECT_EQ(count("Common_countdown_go.mp3"), 1);
        return find<Game>();
    }

    /// From the end of a game: the game-over overlay's OK, the result, and Done back to the main page. The result's
    /// two numbers are returned as the pictures of their digits.
    struct Result {
        int score = 0, coins = 0, highScore = 0;
    };
    Result finishToMainPage() {
        EXPECT_TRUE(game_->stepUntil([] { return find<MiniGameGameOver>() != nullptr; }, 200));
        EXPECT_EQ(findAll<MiniGameGameOver>().size(), 1u) << "a game ends once";
        game_->step(62);  // the panel grows in after 0.7 s
        EXPECT_TRUE(press(ui("ok1.png")));
        MiniGameResult* result = find<MiniGameResult>();
        EXPECT_TRUE(result);
        if (!result) return {};
        Result shown{result->score(), result->coins(), result->highScore()};
        EXPECT_TRUE(shows(ui("gameOver.png")));
        EXPECT_TRUE(press(ui("done1.png"))) << "too early: ignored";
        EXPECT_TRUE(find<MiniGameResult>()) << "Done waits half a second";
        game_->step(32);
        game_->forget();
        EXPECT_TRUE(press(ui("done1.png")));
        game_->step(2);
        EXPECT_EQ(count("button.wav"), 1);
        EXPECT_TRUE(find<MiniGameMainPage>()) << "back on the main page";
        EXPECT_FALSE(find<MiniGamePlayLayer>());
        return shown;
    }

    /// The digits shown by the result for its score (red) or its best score (green), as text.
    [[nodiscard]] std::string resultNumber(std::string_view colour) const {
        std::string text;
        for (const auto& sprite : game_->sprites()) {
            std::string prefix = ui(std::string(colour) + "Number_");
            if (sprite.picture.rfind(prefix, 0) != 0) continue;
            std::string rest = sprite.picture.substr(prefix.size());
            text += rest.rfind("minus", 0) == 0 ? "-" : rest.substr(0, 1);
        }
        return text;
    }

    std::unique_ptr<drive::Harness> game_;
};

}  // namespace minigames_test
