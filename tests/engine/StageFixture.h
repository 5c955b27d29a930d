// A hidden window with a running scene and a tiny package of its own at 2 pixels a point, for tests of what
// reaches the screen. Errors that a test does not take fail it.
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

using Pixel = std::array<int, 4>;

inline engine::Image solidImage(int w, int h, std::array<unsigned char, 4> rgba) {
    engine::Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    return image;
}

class StageFixture : public testing::Test {
protected:
    void SetUp() override {
        engine::PlistValue package(engine::PlistValue::Dict{});
        package.set("pixelsPerPoint", 2);
        auto bytes = engine::writePlistXml(package);
        assets_.write("package.plist", bytes);
        stage_ = std::make_unique<drive::Stage>(drive::StageOptions{640, 960, {}, assets_.path()});
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        // The scene runs from the next frame on.
        stage_->step();
    }
    void TearDown() override {
        for (const std::string& error : stage_->takeErrors()) ADD_FAILURE() << "unexpected error: " << error;
        stage_.reset();
        engine::TextureCache::instance().removeAllTextures();
    }

    /// A picture of the package, given in straight alpha as files hold it.
    void addPicture(const std::string& name, const engine::Image& straight) {
        ASSERT_TRUE(engine::saveImagePng(straight, assets_ / name));
    }
    void addPlist(const std::string& name, const engine::PlistValue& value) {
        assets_.write(name, engine::writePlistXml(value));
    }

    /// Throws the GL context away and makes a new one, as a phone does when the game comes back.
    void loseContext() {
        std::string error;
        ASSERT_TRUE(stage_->window().renewContext(error)) << error;
        engine::gpu::contextLost();
    }

    TempFolder assets_;
    std::unique_ptr<drive::Stage> stage_;
    engine::Scene* scene_ = nullptr;
};
