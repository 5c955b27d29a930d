// A tool level played through the harness with real touches, and the questions its tests ask of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LevelPlay.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/display/PLV_DisplayScene.h"
#include "game/levels/LevelScene.h"
#include "kit/QZGameScene.h"

class LevelStage : public testing::Test {
protected:
    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->errors(), std::vector<std::string>{});
        }
        QZGameScene::setMiniGamesFactory(nullptr);
        play_.reset();
        game_.reset();
    }

    void start(std::string scene, int width = 640, int height = 960, std::string dataDir = {}) {
        play_.reset();
        game_.reset();
        game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{
            .scene = std::move(scene), .width = width, .height = height, .dataDir = std::move(dataDir)});
        play_ = std::make_unique<play::LevelPlay>(*game_);
        game_->step();
    }
    /// The shared play of the levels, on the running harness.
    [[nodiscard]] play::LevelPlay& play() { return *play_; }

    /// The level layer of type T in the running scene, or null.
    template <class T>
    [[nodiscard]] static T* level() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    [[nodiscard]] engine::Vec2 centreOf(std::string_view picture, int nth = 0) const {
        auto sprite = game_->findSprite(picture, nth);
        EXPECT_TRUE(sprite) << picture;
        return sprite ? sprite->center() : engine::Vec2{-100, -100};
    }
    /// A tick of the book reaches into the tool picture `icon` and is drawn before it: it lies under the picture.
    void expectTickUnderIcon(std::string_view icon) const {
        std::vector<drive::SpriteInfo> sprites = game_->sprites();
        auto iconAt = std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s.picture == icon; });
        ASSERT_NE(iconAt, sprites.end()) << icon;
        auto tickAt = std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) {
            return s.picture == "ts_tsb_2.png" && levels::overlaps(s.box, iconAt->box);
        });
        ASSERT_NE(tickAt, sprites.end()) << "a tick reaches into " << icon;
        EXPECT_LT(tickAt - sprites.begin(), iconAt - sprites.begin()) << "the tick is drawn under " << icon;
    }
    [[nodiscard]] bool shows(std::string_view picture) const { return play_->shows(picture); }
    [[nodiscard]] int countOf(std::string_view picture) const { return play_->countOf(picture); }
    [[nodiscard]] long played(std::string_view sound) const { return play_->played(sound); }

    /// Picks the tool up at `from` and moves it, finger and all, by `by`; the finger stays down.
    void hold(engine::Vec2 from, engine::Vec2 by, int steps = 8) {
        game_->down(0, from);
        game_->step();
        for (int i = 1; i <= steps; ++i) {
            game_->move(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            game_->step();
        }
    }
    void lift(engine::Vec2 at) {
        game_->up(0, at);
        game_->step();
    }
    /// Drags the tool showing `picture` so that its acting point lands on `target`, and lets go there.
    void dragTool(std::string_view picture, engine::Vec2 target, int steps = 8) {
        ASSERT_TRUE(play_->dragTool(picture, target, steps));
    }

    /// The display has come, showing `content`, the level's finished content.
    static void expectDisplayOf(const engine::Node* content) {
        auto* display = level<PLV_DisplayScene>();
        ASSERT_TRUE(display) << "the display replaced the level";
        EXPECT_EQ(content->getParent(), display->contentNode());
        EXPECT_TRUE(content->isRunning()) << "on screen";
    }

    /// Steps until the running level layer is gone; false if it stays.
    [[nodiscard]] bool leaves(int frames) {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        return game_->stepUntil([&] { return engine::Director::instance().getRunningScene() != scene; }, frames);
    }

    std::unique_ptr<drive::Harness> game_;
    std::unique_ptr<play::LevelPlay> play_;
};
