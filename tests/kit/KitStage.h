// A hidden stage for the kit's tests: a tiny package of plain pictures of known sizes (2 pixels a point), a running
// scene with a layer on it, and a host that records what the game asks of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/Host.h"
#include "drive/Stage.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Image.h"
#include "engine/core/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

/// Every call the game makes of the host, as the method's name followed by its argument, if any.
class RecordingHost : public brelo::Host {
public:
    void call(std::string_view method) override { calls.push_back({std::string(method)}); }
    void call(std::string_view method, const std::string& argument) override {
        calls.push_back({std::string(method), argument});
    }
    // Kept as text so that one list of strings holds calls of either kind, and tests compare with
    // "true" or "false".
    void call(std::string_view method, bool argument) override {
        calls.push_back({std::string(method), argument ? "true" : "false"});
    }
    // The host's answer is no to whatever is asked, and the question is recorded like a call.
    bool ask(std::string_view method) override {
        calls.push_back({std::string(method)});
        return false;
    }
    /// The calls of one method.
    [[nodiscard]] std::vector<std::vector<std::string>> of(std::string_view method) const {
        std::vector<std::vector<std::string>> found;
        for (const auto& call : calls) {
            // front() needs a non-empty entry, which holds because the recorders above put the
            // method's name first.
            if (call.front() == method) found.push_back(call);
        }
        return found;
    }

    std::vector<std::vector<std::string>> calls;
};

// SetUp draws a spec at twice these numbers in pixels: {"bag.png", 40, 60} becomes an 80 x 120
// picture.
struct PictureSpec {
    std::string name;
    int width, height;  // points
};

// SetUp writes the package to a temporary folder, then starts the stage on it and runs scene_ for
// one frame; TearDown undoes this and fails the test if errors are left. A derived fixture that
// wants another window sets the size before calling this SetUp.
class KitStage : public testing::Test {
protected:
    /// Pictures that the kit itself loads, at the sizes the game's art has.
    static std::vector<PictureSpec> kitPictures() {
        // Tests count on these sizes: the shaker's arrows stand 0.6 x 40 = 24 points from the
        // middle of bag.png, and the back button is tapped 32 points down, half the height of
        // ui_slt.png.
        std::vector<PictureSpec> pictures = {
            {"tool20.png", 20, 20},       {"tool100.png", 100, 80},     {"bag.png", 40, 60},
            {"zzgc_gj_zsjt.png", 90, 70}, {"zzgc_gj_jt_1.png", 36, 80}, {"zzgc_gj_jt_2.png", 36, 80},
            {"ui_gift.png", 60, 60},      {"ui_gift_1.png", 60, 60},    {"ui_slt.png", 320, 64},
            {"ui_choose.png", 180, 40},   {"ui_cancel.png", 44, 44},    {"cell.png", 100, 100},
            {"digit20.png", 20, 30},      {"panel.png", 200, 200},      {"back.png", 40, 40},
            {"bg.jpg", 320, 480},         {"ui_ad.png", 320, 50},
        };
        for (int i = 1; i <= 9; ++i) pictures.push_back({"3904k/" + std::to_string(i) + ".png", 12, 16});
        return pictures;
    }

    /// A hundredth of a second of silence, as a WAV file.
    static std::vector<unsigned char> silence() {
        // 441 samples at 44100 a second last 0.01 s; at two bytes a sample that is 882 bytes of
        // data.
        const unsigned samples = 441, data = samples * 2;
        std::vector<unsigned char> wav;
        wav.reserve(44 + data);
        auto text = [&](std::string_view four) {
            for (char c : four) wav.push_back(static_cast<unsigned char>(c));
        };
        auto number = [&](unsigned value, int bytes) {
            // Lowest byte first, as WAV wants: 882 is 0x372 and goes out as 72 03 00 00.
            for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<unsigned char>(value >> (8 * i)));
        };
        // The RIFF size leaves out its own 8-byte header: 36 + 882 = 918 for a file of 926 bytes.
        text("RIFF"), number(36 + data, 4), text("WAVE");
        // Uncompressed, one channel, 16 bits. The figures depend on each other: 44100 samples x 2
        // bytes = 88200 bytes a second.
        text("fmt "), number(16, 4), number(1, 2), number(1, 2), number(44100, 4), number(88200, 4), number(2, 2),
            number(16, 2);
        text("data"), number(data, 4);
        wav.resize(wav.size() + data, 0);
        return wav;
    }

    static constexpr unsigned char kTexts[] = "\"hello\" = \"Hello there\";\n";

    void SetUp() override {
        // The process number keeps test programs running side by side out of each other's folder;
        // tests within one process reuse the name, so TearDown deletes it.
        assets_ = std::filesystem::temp_directory_path() / ("kit-" + std::to_string(::getpid()));
        std::filesystem::create_directories(assets_ / "3904k");
        for (const PictureSpec& picture : kitPictures()) {
            engine::Image image{picture.width * 2, picture.height * 2, {}};
            // Four bytes a pixel, all 255: opaque white.
            image.pixels.assign(static_cast<size_t>(image.width) * image.height * 4, 255);
            ASSERT_TRUE(engine::saveImagePng(image, (assets_ / picture.name).string()));
        }
        // One less than sizeof leaves out the string's closing zero byte.
        ASSERT_TRUE(engine::writeFileAtomically((assets_ / "en.txt").string(), std::span(kTexts, sizeof kTexts - 1)));
        ASSERT_TRUE(engine::writeFileAtomically((assets_ / "sub_button.wav").string(), silence()));
        engine::PlistValue package(engine::PlistValue::Dict{});
        package.set("pixelsPerPoint", 2);
        ASSERT_TRUE(engine::writeFileAtomically((assets_ / "package.plist").string(), engine::writePlistXml(package)));

        // Set before the stage exists, so that calls made during its start are recorded too.
        brelo::setHost(&host_);
        stage_ = std::make_unique<drive::Stage>(drive::StageOptions{windowWidth_, windowHeight_, {}, assets_.string()});
        scene_ = engine::Scene::create();
        layer_ = engine::Layer::create();
        scene_->addChild(layer_);
        director().runWithScene(scene_);
        step();
    }

    void TearDown() override {
        // A test that provokes errors has to take them itself before it ends.
        EXPECT_EQ(stage_->takeErrors(), std::vector<std::string>{});
        // Dropped while the host is still set. Left to the destructor, the stage would outlive
        // host_, which is declared after it and so destroyed first.
        stage_.reset();
        brelo::setHost(nullptr);
        // These caches are shared by the whole process; emptied, they cannot pass pictures on to
        // the next test.
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(assets_);
    }

    static engine::Director& director() { return engine::Director::instance(); }
    void step(int frames = 1) { stage_->step(frames); }

    /// A finger down and up at one point, a frame each.
    void tap(float x, float y, int finger = 1) {
        // Points, counted from the bottom left. The frame between down and up lets the press be
        // handled before the release.
        stage_->down(finger, x, y);
        step();
        stage_->up(finger, x, y);
        step();
    }
    // Queues one reading, which takes effect in the frames stepped afterwards.
    void tilt(double x, double y = 0, double z = 0) { director().getAccelerometer().queue({x, y, z, 0}); }

    // Pixels, not points: 640 x 960 gives a window of 320 x 480 points.
    int windowWidth_ = 640, windowHeight_ = 960;
    std::filesystem::path assets_;
    std::unique_ptr<drive::Stage> stage_;
    RecordingHost host_;
    // Plain pointers that own nothing; a test that needs a node after its removal holds it in an
    // engine::Ref.
    engine::Scene* scene_ = nullptr;
    engine::Layer* layer_ = nullptr;
};
