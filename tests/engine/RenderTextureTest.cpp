// Render textures: drawing into them with blend functions, clearing, reading back, and their contents coming back
// after a lost context exactly as they were.
#include <gtest/gtest.h>

#include "PngHeader.h"
#include "StageFixture.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Image;
using engine::RenderTexture;
using engine::Sprite;

/// A pixel of an image, counted in pixels from the top left.
Pixel at(const Image& image, int x, int y) {
    const unsigned char* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class RenderTextures : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        addPicture("red.png", solidImage(20, 20, {255, 0, 0, 255}));
        addPicture("blue.png", solidImage(20, 20, {0, 0, 255, 255}));
        // Straight alpha in the file, a third opaque.
        addPicture("haze.png", solidImage(20, 20, {255, 255, 255, 85}));
    }

    /// One dab of a 10 x 10 point picture centred at (x, y) of the texture.
    static void dab(RenderTexture& target, const std::string& picture, float x, float y,
                    engine::BlendFunc blend = engine::blend::kNormal) {
        Sprite* sprite = Sprite::create(picture);
        ASSERT_NE(sprite, nullptr);
        sprite->setBlendFunc(blend);
        sprite->setPosition(x, y);
        target.begin();
        target.visitInto(*sprite);
        target.end();
    }
};

TEST_F(RenderTextures, StartClearAndKeepWhatIsDrawnIntoThemUpright) {
    RenderTexture* canvas = RenderTexture::create(100, 50);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), engine::Size(100, 50));
    Image empty = canvas->newImage();
    ASSERT_EQ(empty.width, 200);
    ASSERT_EQ(empty.height, 100);
    EXPECT_TRUE(std::all_of(empty.pixels.begin(), empty.pixels.end(), [](unsigned char c) { return c == 0; }));

    // Begin does not clear: the second dab joins the first. Low in the texture is low in the picture.
    dab(*canvas, "red.png", 10, 10);
    dab(*canvas, "blue.png", 90, 40);
    Image drawn = canvas->newImage();
    EXPECT_EQ(at(drawn, 20, 80), kRed);
    EXPECT_EQ(at(drawn, 180, 20), kBlue);
    EXPECT_EQ(at(drawn, 100, 50), kClear);

    // On screen it is centred on its position.
    canvas->setPosition(160, 240);
    scene_->addChild(canvas);
    stage_->step();
    EXPECT_EQ(stage_->pixelAt(160 - 50 + 10, 240 - 25 + 10), kRed);
    EXPECT_EQ(stage_->pixelAt(160 + 50 - 10, 240 + 25 - 10), kBlue);
    EXPECT_EQ(stage_->pixelAt(160, 240), (Pixel{0, 0, 0, 255}));
}

TEST_F(RenderTextures, ClearsAndBlendsExactly) {
    RenderTexture* canvas = RenderTexture::create(40, 40);
    ASSERT_NE(canvas, nullptr);
    canvas->clear(1, 0, 0, 0.5f);
    EXPECT_EQ(at(canvas->newImage(), 10, 10), (Pixel{128, 0, 0, 128}));

    canvas->beginWithClear(0, 1, 0, 1);
    canvas->end();
    // A third of white over green, premultiplied; the eraser cuts a hole wherever its picture is.
    dab(*canvas, "haze.png", 10, 10);
    dab(*canvas, "red.png", 30, 30, engine::blend::kErase);
    Image image = canvas->newImage();
    EXPECT_EQ(at(image, 20, 60), (Pixel{85, 255, 85, 255}));
    EXPECT_EQ(at(image, 60, 20), kClear);
    EXPECT_EQ(at(image, 60, 60), (Pixel{0, 255, 0, 255}));
}

TEST_F(RenderTextures, OneDrawnIntoAnotherLandsOnTheSamePixels) {
    // As a canvas merges its stroke layer into its picture: both cover the same box.
    Sprite* holder = Sprite::create();
    holder->setContentSize({60, 40});
    RenderTexture* picture = RenderTexture::create(60, 40);
    RenderTexture* stroke = RenderTexture::create(60, 40);
    picture->setPosition(30, 20);
    stroke->setPosition(30, 20);
    holder->addChild(picture);
    holder->addChild(stroke);
    dab(*picture, "blue.png", 10, 10);
    dab(*stroke, "red.png", 50, 30);
    dab(*stroke, "haze.png", 10, 10);

    picture->begin();
    picture->visitInto(*stroke);
    picture->end();
    stroke->clear(0, 0, 0, 0);
    Image merged = picture->newImage();
    EXPECT_EQ(at(merged, 100, 20), kRed);
    EXPECT_EQ(at(merged, 20, 60), (Pixel{85, 85, 255, 255}));
    EXPECT_EQ(at(merged, 60, 40), kClear);
    EXPECT_EQ(at(stroke->newImage(), 100, 20), kClear);
}

TEST_F(RenderTextures, ContentsComeBackAfterALostContext) {
    RenderTexture* canvas = RenderTexture::create(80, 80);
    ASSERT_NE(canvas, nullptr);
    canvas->setPosition(100, 100);
    scene_->addChild(canvas);
    dab(*canvas, "red.png", 20, 20);
    dab(*canvas, "haze.png", 25, 25);
    dab(*canvas, "haze.png", 60, 60);
    dab(*canvas, "blue.png", 60, 20, engine::blend::kErase);
    stage_->step();
    Image before = canvas->newImage();
    Pixel onScreen = stage_->pixelAt(100 - 40 + 22, 100 - 40 + 22);

    // Going to the background reads every render texture back; the next context gets the same pixels, also
    // the half transparent ones, neither faded nor multiplied twice.
    engine::renderTexturesWillLoseContext();
    loseContext();
    stage_->step();
    EXPECT_EQ(canvas->newImage().pixels, before.pixels);
    EXPECT_EQ(stage_->pixelAt(100 - 40 + 22, 100 - 40 + 22), onScreen);

    // A second loss before anything new is drawn keeps them as well; what is drawn after joins them.
    loseContext();
    dab(*canvas, "blue.png", 20, 60);
    Image after = canvas->newImage();
    EXPECT_EQ(at(after, 44, 116), (Pixel{255, 85, 85, 255}));
    EXPECT_EQ(at(after, 120, 40), (Pixel{85, 85, 85, 85}));
    EXPECT_EQ(at(after, 40, 40), kBlue);
}

TEST_F(RenderTextures, AClearOneDrawsNothingOverWhatIsUnderItUntilSomethingIsDrawnIntoIt) {
    Sprite* under = Sprite::create("blue.png");
    ASSERT_NE(under, nullptr);
    under->setPosition(100, 100);
    scene_->addChild(under);
    RenderTexture* canvas = RenderTexture::create(40, 40);
    ASSERT_NE(canvas, nullptr);
    canvas->setPosition(100, 100);
    scene_->addChild(canvas);
    auto frame = [this] {
        stage_->step();
        return engine::Renderer::instance().drawCalls();
    };
    EXPECT_TRUE(canvas->isClear());
    EXPECT_EQ(frame(), 1) << "the picture under it alone";
    EXPECT_EQ(stage_->pixelAt(100, 100), kBlue);
    // Beginning and ending with nothing drawn, or clearing to nothing, leaves it clear.
    canvas->begin();
    canvas->end();
    canvas->clear(1, 0, 0, 0);
    EXPECT_TRUE(canvas->isClear());

    dab(*canvas, "red.png", 20, 20);
    EXPECT_FALSE(canvas->isClear());
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(stage_->pixelAt(100, 100), kRed);
    // A clip lets a clear cover only part of it: what is left outside still shows.
    engine::Renderer& renderer = engine::Renderer::instance();
    canvas->begin();
    renderer.pushClip({0, 0, 5, 5});
    canvas->clear(0, 0, 0, 0);
    renderer.popClip();
    canvas->end();
    EXPECT_FALSE(canvas->isClear());
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(stage_->pixelAt(100, 100), kRed);

    canvas->clear(0, 0, 0, 0);
    EXPECT_TRUE(canvas->isClear());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(stage_->pixelAt(100, 100), kBlue);
    // A clear one keeps no copy, and a new context brings it back clear.
    canvas->saveContents();
    loseContext();
    EXPECT_EQ(frame(), 1);
    Image back = canvas->newImage();
    EXPECT_TRUE(std::all_of(back.pixels.begin(), back.pixels.end(), [](unsigned char c) { return c == 0; }));
}

TEST_F(RenderTextures, SaveToFileWritesWhatTheyShow) {
    RenderTexture* canvas = RenderTexture::create(20, 20);
    ASSERT_NE(canvas, nullptr);
    dab(*canvas, "red.png", 5, 15);
    dab(*canvas, "haze.png", 15, 5);
    ASSERT_TRUE(canvas->saveToFile("shot.png"));
    ASSERT_TRUE(canvas->saveToFile("opaque.png", false));
    std::string folder = engine::FileUtils::instance().getWritablePath();

    EXPECT_EQ(pngColourType(folder + "shot.png"), kPngRgba);
    EXPECT_EQ(pngColourType(folder + "opaque.png"), kPngRgb) << "no alpha channel at all";

    std::optional<Image> shot = engine::loadImageFile(folder + "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(at(*shot, 10, 10), kRed);
    EXPECT_EQ(at(*shot, 30, 30), (Pixel{85, 85, 85, 85}));
    EXPECT_EQ(at(*shot, 30, 10), kClear);
    // Without alpha: the picture over black.
    std::optional<Image> opaque = engine::loadImageFile(folder + "opaque.png");
    ASSERT_TRUE(opaque);
    EXPECT_EQ(at(*opaque, 30, 30), (Pixel{85, 85, 85, 255}));
    EXPECT_EQ(at(*opaque, 30, 10), (Pixel{0, 0, 0, 255}));
}

}  // namespace
