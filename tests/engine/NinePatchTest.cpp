// Nine-patch pictures on screen: corners that keep their size, edges and centre that stretch, one batch with the
// sprites of their page.
#include <gtest/gtest.h>

#include "WidgetStage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {

using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;

// Black is not among the nine colours because it is the background: a black pixel means that
// nothing was drawn there.
constexpr Rgba kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255}, kMagenta{255, 0, 255, 255};
constexpr Rgba kMaroon{128, 0, 0, 255}, kNavy{0, 0, 128, 255};

/// Each third of the picture, rows from the top, in a colour of its own.
constexpr Rgba kThirds[3][3] = {{kRed, kGreen, kBlue}, {kYellow, kWhite, kCyan}, {kMagenta, kMaroon, kNavy}};

class NinePatchTest : public WidgetStage {
protected:
    /// A picture of `points` x `points` in nine coloured thirds.
    std::string patch(const std::string& name, int points) {
        int pixels = points * kPixelsPerPoint;
        // Multiplying before the integer division gives the index of the third, 0 to 2. On a side
        // of 30 pixels, 9 * 3 / 30 is 0 and 10 * 3 / 30 is 1.
        return picture(name, pixels, pixels,
                       [pixels](int x, int y) { return kThirds[y * 3 / pixels][x * 3 / pixels]; });
    }
};

TEST_F(NinePatchTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    auto* patched = Scale9Sprite::create(patch("patch.png", 30));
    ASSERT_NE(patched, nullptr);
    EXPECT_EQ(patched->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(patched->getPreferredSize(), Size(30, 30));
    // With no insets given, the stretching part is the middle third of the picture, which here
    // matches the coloured thirds exactly.
    EXPECT_EQ(patched->getCapInsets(), Rect(10, 10, 10, 10));
    EXPECT_EQ(patched->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    patched->setPreferredSize({100, 60});
    EXPECT_EQ(patched->getContentSize(), Size(100, 60));
    patched->setPosition(160, 240);  // 110..210 across, 210..270 up
    scene_->addChild(patched);
    stage_->step();

    struct Probe {
        float x, y;
        Rgba colour;
    };
    // The corners keep 10 points, so the seams lie at 120 and 200 across and at 220 and 260 up.
    // Several probes sit a point or so from a seam, such as red at (119, 261) and navy at (201,
    // 211), to catch a corner that grew or shrank. The last three are 5 points outside the left,
    // right and top edges.
    const Probe probes[] = {
        {111, 269, kRed},    {119, 261, kRed},   {125, 265, kGreen}, {195, 265, kGreen}, {205, 265, kBlue},
        {115, 250, kYellow}, {160, 240, kWhite}, {130, 225, kWhite}, {205, 230, kCyan},  {115, 215, kMagenta},
        {160, 215, kMaroon}, {201, 211, kNavy},  {105, 240, kBlack}, {215, 240, kBlack}, {160, 275, kBlack},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << "at " << probe.x << ", " << probe.y);
        EXPECT_EQ(pixel(probe.x, probe.y), probe.colour);
    }
}

TEST_F(NinePatchTest, ShorterThanItsCornersItShrinksThem) {
    auto* patched = Scale9Sprite::create(patch("patch.png", 30));
    // Two corners of 10 points need 20 but have 10, so each is halved and nothing is left for the
    // edges and the centre. The patch covers 155..165 across and 235..245 up, which puts the probe
    // at 166 just outside.
    patched->setContentSize({10, 10});  // four corners of 5 x 5
    patched->setPosition(160, 240);
    scene_->addChild(patched);
    stage_->step();
    EXPECT_EQ(pixel(156, 244), kRed);
    EXPECT_EQ(pixel(164, 244), kBlue);
    EXPECT_EQ(pixel(156, 236), kMagenta);
    EXPECT_EQ(pixel(164, 236), kNavy);
    EXPECT_EQ(pixel(166, 240), kBlack);
}

TEST_F(NinePatchTest, DrawsInOneBatchWithTheSpritesOfItsPage) {
    auto* sprite = engine::Sprite::create(picture("plain.png", 20, 20, kWhite));
    auto* patched = Scale9Sprite::create(patch("patch.png", 30));
    auto* after = engine::Sprite::create("plain.png");
    sprite->setPosition(40, 40);
    patched->setPosition(160, 240);
    after->setPosition(280, 40);
    patched->setContentSize({200, 100});
    scene_->addChild(sprite);
    scene_->addChild(patched);
    scene_->addChild(after);
    stage_->step();
    // The patch is drawn between the two sprites, so a texture or state of its own would split the
    // frame into several draws. One call means that all three share a page.
    EXPECT_EQ(engine::Renderer::instance().drawCalls(), 1);
    // Checks that the last sprite really was drawn, since a low count alone could also mean that
    // something was left out.
    EXPECT_EQ(pixel(280, 40), kWhite);
}

TEST_F(NinePatchTest, TakesItsColourAndOpacity) {
    auto* patched = Scale9Sprite::create(patch("patch.png", 30));
    patched->setPosition(160, 240);
    patched->setContentSize({60, 60});
    scene_->addChild(patched);
    patched->setColor({0, 255, 0});
    stage_->step();
    EXPECT_EQ(pixel(160, 240), kGreen);  // white, tinted
    EXPECT_EQ(pixel(135, 265), kBlack);  // red, tinted green

    patched->setColor({255, 255, 255});
    patched->setOpacity(128);
    stage_->step();
    auto half = pixel(160, 240);
    // White at opacity 128 over black gives 255 * 128 / 255 = 128; the tolerance leaves room for
    // rounding.
    EXPECT_NEAR(half[0], 128, 2);
    EXPECT_NEAR(half[1], 128, 2);
}

TEST_F(NinePatchTest, ComesFromAFrameOfASheetWithItsOwnInsets) {
    // The patch is the right half of a wider picture.
    int pixels = 30 * kPixelsPerPoint;
    picture("sheet.png", 2 * pixels, pixels, [pixels](int x, int y) {
        // The left half is black, so reading outside the frame would show up as a dark spot in the
        // patch.
        return x < pixels ? kBlack : kThirds[y * 3 / pixels][(x - pixels) * 3 / pixels];
    });
    auto* texture = engine::TextureCache::instance().addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    // The frame is the right half in points: it starts at 30 and is 30 wide.
    engine::SpriteFrameCache::instance().addSpriteFrame(engine::SpriteFrame::create(texture, Rect(30, 0, 30, 30)),
                                                        "patch");
    // Insets of 5 make the corners smaller than the 10-point coloured thirds, so red runs on into
    // the top edge. That edge stretches 20 points of picture over 90, and its first 5, still red,
    // reach from 115 to 137.5. With the default insets the corner would be 10 points and 118 would
    // lie inside it.
    auto* patched = Scale9Sprite::createWithSpriteFrameName("patch", Rect(5, 5, 20, 20));
    ASSERT_NE(patched, nullptr);
    EXPECT_EQ(patched->getPictureName(), "patch");
    EXPECT_EQ(patched->getOriginalSize(), Size(30, 30));
    patched->setContentSize({100, 100});  // 110..210 across, 190..290 up
    patched->setPosition(160, 240);
    scene_->addChild(patched);
    stage_->step();
    EXPECT_EQ(pixel(112, 288), kRed);  // the 5-point corner
    EXPECT_EQ(pixel(118, 288), kRed);  // the top edge's first 5 points of picture, stretched
    EXPECT_EQ(pixel(160, 240), kWhite);
    EXPECT_EQ(pixel(208, 192), kNavy);
    // The cache outlives the test, so the name "patch" is cleared for whatever runs next.
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
}

// A patch without a picture is a valid node that has a size and draws nothing, whereas a picture
// that cannot be found gives null and one error naming it.
TEST_F(NinePatchTest, AnEmptyOneDrawsNothingAndAMissingOneIsNull) {
    auto* empty = Scale9Sprite::create();
    empty->setContentSize({100, 100});
    empty->setPosition(160, 240);
    scene_->addChild(empty);
    stage_->step();
    EXPECT_EQ(pixel(160, 240), kBlack);

    EXPECT_EQ(Scale9Sprite::create("nowhere.png"), nullptr);
    auto errors = stage_->takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nowhere.png"), std::string::npos);
}

}  // namespace
