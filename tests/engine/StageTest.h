// A hidden stage over a tiny package of plain pictures (2 pixels a point), with a running scene.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "drive/Stage.h"
#include "engine/core/Director.h"
#include "engine/core/Image.h"
#include "engine/core/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using Rgba = std::array<int, 4>;

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

/// A picture of one premultiplied colour.
inline engine::Image solidImage(int width, int height, Rgba rgba) {
    engine::Image image{width, height, {}};
    image.pixels.reserve(static_cast<size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
        for (int c : rgba) image.pixels.push_back(static_cast<unsigned char>(c));
    }
    return image;
}

class StageTest : public testing::Test {
protected:
    void SetUp() override {
        picture("red.png", 20, 20, kRed);
        picture("green.png", 20, 20, kGreen);
        picture("blue.png", 20, 20, kBlue);
        picture("white.png", 20, 20, kWhite);
        engine::PlistValue package(engine::PlistValue::Dict{});
        package.set("pixelsPerPoint", 2);
        assets_.write("package.plist", engine::writePlistXml(package));
        stage_ = std::make_unique<drive::Stage>(drive::StageOptions{windowWidth_, windowHeight_, {}, assets_.path()});
        scene_ = engine::Scene::create();
        director().runWithScene(scene_);
        stage_->step();
    }

    void TearDown() override {
        for (const std::string& error : stage_->takeErrors()) ADD_FAILURE() << "unexpected error: " << error;
        stage_.reset();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
    }

    /// Writes a picture of one colour into the package.
    void picture(const std::string& name, int width, int height, Rgba rgba) {
        ASSERT_TRUE(engine::saveImagePng(solidImage(width, height, rgba), assets_ / name));
    }

    static engine::Director& director() { return engine::Director::instance(); }
    void step(int frames = 1) { stage_->step(frames); }
    [[nodiscard]] Rgba pixelAt(float x, float y) const { return stage_->pixelAt(x, y); }

    /// A sprite of a packaged picture at `at`, added to `parent` (the running scene by default).
    engine::Sprite* sprite(const std::string& file, engine::Vec2 at, int z = 0, engine::Node* parent = nullptr) {
        engine::Sprite* made = engine::Sprite::create(file);
        EXPECT_NE(made, nullptr) << file;
        if (!made) return nullptr;
        made->setPosition(at);
        (parent ? parent : director().getRunningScene())->addChild(made, z);
        return made;
    }

    /// Pixels; the window is 320 points wide whatever its size. Tests of behaviour need few.
    int windowWidth_ = 320, windowHeight_ = 480;
    TempFolder assets_;
    std::unique_ptr<drive::Stage> stage_;
    engine::Scene* scene_ = nullptr;
};
