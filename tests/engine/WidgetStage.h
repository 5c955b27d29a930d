// A stage for the widgets' tests: a 320 x 480 point window, a package of plain pictures made on demand at 2 pixels a
// point, one running scene, and fingers put down and lifted a frame at a time. An error that a test did not take
// fails it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "drive/Stage.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Image.h"
#include "engine/core/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using Rgba = std::array<int, 4>;

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

/// A single-touch listener that takes, and swallows, every touch at its priority.
class Shield : public engine::Layer {
public:
    static Shield* create(int priority) { return engine::createNode<Shield>(priority); }
    using Layer::init;
    bool init(int priority) {
        if (!Layer::init()) return false;
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchPriority(priority);
        setTouchEnabled(true);
        return true;
    }
    bool touchBegan(engine::Touch*) override {
        ++touched;
        return true;
    }
    int touched = 0;
};

class WidgetStage : public testing::Test {
protected:
    static constexpr int kPixelsPerPoint = 2;

    void SetUp() override {
        assets_ = std::filesystem::temp_directory_path() / ("widgets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_);
        engine::PlistValue package(engine::PlistValue::Dict{});
        package.set("pixelsPerPoint", kPixelsPerPoint);
        ASSERT_TRUE(engine::writeFileAtomically((assets_ / "package.plist").string(), engine::writePlistXml(package)));
        stage_ = std::make_unique<drive::Stage>(drive::StageOptions{640, 960, {}, assets_.string()});
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_);
        stage_->step();
    }

    void TearDown() override {
        EXPECT_TRUE(stage_->takeErrors().empty());
        stage_.reset();
        engine::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(assets_);
    }

    /// Writes a packaged picture of one colour, `width` x `height` points.
    std::string picture(const std::string& name, int width, int height, Rgba rgba) {
        return picture(name, width * kPixelsPerPoint, height * kPixelsPerPoint, [rgba](int, int) { return rgba; });
    }

    /// Writes a packaged picture whose pixel (x, y), counted from the top left, is `colour(x, y)`.
    template <class Colour>
    std::string picture(const std::string& name, int pixelsWide, int pixelsHigh, Colour colour) {
        engine::Image image{pixelsWide, pixelsHigh, {}};
        for (int y = 0; y < pixelsHigh; ++y) {
            for (int x = 0; x < pixelsWide; ++x) {
                for (int c : colour(x, y)) image.pixels.push_back(static_cast<unsigned char>(c));
            }
        }
        EXPECT_TRUE(engine::saveImagePng(image, (assets_ / name).string()));
        return name;
    }

    void tap(float x, float y) {
        stage_->down(1, x, y);
        stage_->step();
        stage_->up(1, x, y);
        stage_->step();
    }

    /// Puts a finger down at `from`, moves it to `to` in `steps` frames, and lifts it there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps, bool lift = true) {
        stage_->down(1, from.x, from.y);
        stage_->step();
        for (int i = 1; i <= steps; ++i) {
            engine::Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            stage_->move(1, at.x, at.y);
            stage_->step();
        }
        if (!lift) return;
        stage_->up(1, to.x, to.y);
        stage_->step();
    }

    [[nodiscard]] Rgba pixel(float x, float y) const { return stage_->pixelAt(x, y); }

    std::filesystem::path assets_;
    std::unique_ptr<drive::Stage> stage_;
    engine::Scene* scene_ = nullptr;
};
