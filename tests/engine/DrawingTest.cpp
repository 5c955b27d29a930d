// What reaches the screen: sprites, colour layers, z order and batching, read back as pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "drive/Stage.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Plist.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Image;

// Writes the colour as given, without multiplying by alpha. For the opaque colours used here the
// two are the same.
Image solid(int w, int h, std::array<unsigned char, 4> rgba) {
    Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i) image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    return image;
}

/// A package of a few plain pictures at 2 pixels a point.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on side by side out of each other's folder.
        assets_ = std::filesystem::temp_directory_path() / ("drawing-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_);
        ASSERT_TRUE(engine::saveImagePng(solid(20, 20, {255, 0, 0, 255}), (assets_ / "red.png").string()));
        ASSERT_TRUE(engine::saveImagePng(solid(20, 20, {0, 0, 255, 255}), (assets_ / "blue.png").string()));
        engine::PlistValue package(engine::PlistValue::Dict{});
        package.set("pixelsPerPoint", 2);
        auto bytes = engine::writePlistXml(package);
        ASSERT_TRUE(engine::writeFileAtomically((assets_ / "package.plist").string(), bytes));
        // The stage is handed the folder as its package, so the pictures and the plist are written
        // before it is made.
        stage_ = std::make_unique<drive::Stage>(drive::StageOptions{640, 960, {}, assets_.string()});
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        stage_.reset();
        // The texture cache is shared by the whole process, so it is emptied for the next test,
        // which writes its own files under the same names.
        engine::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(assets_);
    }

    std::filesystem::path assets_;
    std::unique_ptr<drive::Stage> stage_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(Drawing, SpritesShowTheirPicturesInZOrder) {
    auto* red = engine::Sprite::create("red.png");
    auto* blue = engine::Sprite::create("blue.png");
    ASSERT_TRUE(red && blue);
    // 20 pixels at 2 pixels a point make 10 points.
    EXPECT_EQ(red->getContentSize(), engine::Size(10, 10));
    red->setPosition(100, 100);
    // Sprites are centred on their position, so red covers x 95 to 105 and blue 100 to 110. At 97
    // there is only red. At 103 they overlap and blue wins by its higher z, although it was added
    // first.
    blue->setPosition(105, 100);
    scene_->addChild(blue, 2);
    scene_->addChild(red, 1);
    stage_->step();
    EXPECT_EQ(stage_->pixelAt(97, 100), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(stage_->pixelAt(103, 100), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(stage_->pixelAt(150, 150), (std::array<int, 4>{0, 0, 0, 255}));
    // Both pictures share a page: one draw call.
    EXPECT_EQ(engine::Renderer::instance().drawCalls(), 1);
    EXPECT_TRUE(stage_->takeErrors().empty());
}

TEST_F(Drawing, HalfTransparentColourLayerBlendsPremultiplied) {
    auto* layer = engine::LayerColor::create({255, 255, 255, 128});
    scene_->addChild(layer);
    stage_->step();
    auto pixel = stage_->pixelAt(10, 10);
    // White at alpha 128 is stored as 128 in each channel, and over black it stays 128. Multiplied
    // by alpha twice it would come out near 64, and not at all, 255.
    EXPECT_NEAR(pixel[0], 128, 2);
}

TEST_F(Drawing, MissingPictureGivesNullAndOneError) {
    EXPECT_EQ(engine::Sprite::create("nowhere.png"), nullptr);
    auto errors = stage_->takeErrors();
    // Stops the test here on a wrong count, since the next line reads the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere.png"), std::string::npos);
}

}  // namespace
