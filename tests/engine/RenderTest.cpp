// What reaches the screen, read back as pixels: order, what passes down to children, blending, batching, the texture
// cache, and a lost GL context.
#include <gtest/gtest.h>

#include <filesystem>

#include "StageTest.h"
#include "drive/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/scene/FadeGroup.h"
#include "engine/scene/Layer.h"

namespace {

using engine::Sprite;
using engine::Vec2;

/// A picture whose left half is one colour and right half another.
engine::Image halves(int width, int height, Rgba left, Rgba right) {
    engine::Image image = solidImage(width, height, left);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x) {
            for (int c = 0; c < 4; ++c) {
                // Rows follow each other without gaps, four bytes to a pixel: at width 20, pixel
                // (10, 1) starts at byte (1 * 20 + 10) * 4 = 120.
                image.pixels[(static_cast<size_t>(y) * width + x) * 4 + c] = static_cast<unsigned char>(right[c]);
            }
        }
    }
    return image;
}

class Render : public StageTest {
protected:
    // Counts the calls of the latest frame and not a running total, so a step has to come before
    // each reading.
    [[nodiscard]] static int drawCalls() { return engine::Renderer::instance().drawCalls(); }
};

TEST_F(Render, ChildrenDrawByZThenInOrderOfAddingAndNegativeZBehindTheParent) {
    Sprite* parent = sprite("red.png", {100, 100});            // covers 95 to 105
    // A child's position counts from the parent's lower left corner, here (95, 95), so this centre
    // lies at (105, 100).
    Sprite* behind = sprite("blue.png", {10, 5}, -1, parent);  // in the parent's space: covers 100 to 110
    sprite("green.png", {0, 5}, 0, parent);                    // covers 90 to 100
    sprite("white.png", {-5, 5}, 0, parent);                   // covers 85 to 95, added later at the same z
    step();
    EXPECT_EQ(pixelAt(102, 100), kRed) << "the parent covers a child of negative z";
    EXPECT_EQ(pixelAt(108, 100), kBlue);
    EXPECT_EQ(pixelAt(98, 100), kGreen) << "a child of z 0 covers the parent";
    EXPECT_EQ(pixelAt(92, 100), kWhite) << "among equal z the later child is on top";

    // Changing z reorders without leaving the stage.
    behind->setZOrder(1);
    EXPECT_TRUE(behind->isRunning());
    step();
    // Parent and child overlap at x 102, so this pixel turns from red to blue once the child's z
    // rises from -1 to 1.
    EXPECT_EQ(pixelAt(102, 100), kBlue);
}

TEST_F(Render, VisibilityPassesDownOpacityAndColourDoNot) {
    Sprite* hidden = sprite("red.png", {50, 50});
    // The parent's corner is at (45, 45), so the child's centre is at (75, 45), clear of the
    // parent: that pixel shows the child alone.
    sprite("white.png", {30, 0}, 0, hidden);
    hidden->setVisible(false);

    Sprite* faded = sprite("red.png", {150, 50});
    faded->setOpacity(0);
    faded->setColor({0, 0, 0});
    sprite("white.png", {30, 0}, 0, faded);
    step();
    EXPECT_EQ(pixelAt(50, 50), kBlack);
    EXPECT_EQ(pixelAt(75, 45), kBlack) << "the child of a hidden node is hidden";
    EXPECT_EQ(pixelAt(150, 50), kBlack);
    EXPECT_EQ(pixelAt(175, 45), kWhite) << "opacity and colour stay with their node";
}

TEST_F(Render, AFadeGroupsOpacityReachesEverythingBelowIt) {
    auto* group = engine::FadeGroup::create();
    scene_->addChild(group);
    Sprite* member = sprite("white.png", {50, 50}, 0, group);
    sprite("white.png", {30, 0}, 0, member);
    group->setOpacity(0);
    // Joins after the group's opacity was set, while the first member was there before, so both
    // orders are covered.
    sprite("white.png", {150, 50}, 0, group);
    step();
    EXPECT_EQ(pixelAt(50, 50), kBlack);
    EXPECT_EQ(pixelAt(75, 45), kBlack) << "the member's own child";
    EXPECT_EQ(pixelAt(150, 50), kBlack) << "a member that joins later takes the group's opacity";
    // Raising the group alone brings all three sprites back, so fading it out must not have
    // overwritten their own opacity.
    group->setOpacity(255);
    step();
    EXPECT_EQ(pixelAt(50, 50), kWhite);
    EXPECT_EQ(pixelAt(75, 45), kWhite);
    EXPECT_EQ(pixelAt(150, 50), kWhite);
}

TEST_F(Render, AlphaIsPremultipliedOpacityAndColourIncluded) {
    Sprite* half = sprite("white.png", {50, 50});
    half->setOpacity(128);
    Sprite* tinted = sprite("white.png", {100, 50});
    tinted->setColor({255, 0, 0});
    tinted->setOpacity(128);
    scene_->addChild(engine::LayerColor::create({0, 0, 255, 64}, 20, 20));
    // A full green at half coverage is already stored as 128. Over black it must stay 128;
    // multiplying by alpha once more would give 64.
    picture("glass.png", 20, 20, {0, 128, 0, 128});  // half-transparent green, premultiplied
    sprite("glass.png", {150, 50});
    step();
    // Blending may round differently by a step or two, so each colour channel gets a tolerance of
    // 2. The loop stops before alpha, which is not compared.
    auto near = [](Rgba actual, Rgba expected) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(actual[c] - expected[c]) > 2) return false;
        }
        return true;
    };
    EXPECT_PRED2(near, pixelAt(50, 50), (Rgba{128, 128, 128, 255}));
    EXPECT_PRED2(near, pixelAt(100, 50), (Rgba{128, 0, 0, 255}));
    // The layer covers 0 to 20 on both axes, so this is its middle: blue 255 at alpha 64 over
    // black gives 64.
    EXPECT_PRED2(near, pixelAt(10, 10), (Rgba{0, 0, 64, 255}));
    EXPECT_PRED2(near, pixelAt(150, 50), (Rgba{0, 128, 0, 255}));
}

TEST_F(Render, ASpriteMaySetItsOwnBlendFunction) {
    sprite("green.png", {50, 50});
    sprite("red.png", {50, 50})->setBlendFunc(engine::blend::kAdditive);
    sprite("green.png", {100, 50});
    sprite("white.png", {100, 50})->setBlendFunc(engine::blend::kErase);
    step();
    // The channels add up: green underneath and red on top make yellow, where normal blending
    // would show red alone.
    EXPECT_EQ(pixelAt(50, 50), (Rgba{255, 255, 0, 255}));
    // With the erase blend an opaque sprite takes away what lies under it instead of covering it
    // with its own white.
    EXPECT_EQ(pixelAt(100, 50)[1], 0) << "erased";
}

TEST_F(Render, ConsecutiveSpritesOnOnePageWithOneBlendAreOneDrawCall) {
    // The two pictures alternate, so a single call is possible only if both lie on one page and
    // the batch goes on across them.
    for (int i = 0; i < 10; ++i) sprite(i % 2 ? "red.png" : "blue.png", {10.0f + 12 * static_cast<float>(i), 50});
    step();
    EXPECT_EQ(drawCalls(), 1);

    Sprite* glow = sprite("red.png", {200, 50});
    glow->setBlendFunc(engine::blend::kAdditive);
    sprite("blue.png", {220, 50});
    step();
    // The additive sprite splits the order into three runs: the ten before it, itself, and the
    // blue one after it, which cannot join the first run without changing the drawing order.
    EXPECT_EQ(drawCalls(), 3);

    // A hidden sprite breaks nothing.
    glow->setVisible(false);
    step();
    // With the additive sprite hidden, the ten sprites and the last blue one follow each other
    // directly and merge into one run.
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Render, ARepeatingPictureGetsAPowerOfTwoTextureOfItsOwn) {
    ASSERT_TRUE(engine::saveImagePng(halves(20, 12, kRed, kBlue), assets_ / "stripe.png"));
    engine::Texture* page = engine::TextureCache::instance().addImage("red.png");
    engine::Texture* stripe = engine::TextureCache::instance().addImage("stripe.png");
    ASSERT_NE(stripe, nullptr);
    EXPECT_EQ(stripe->gpu(), page->gpu()) << "small pictures share a page";
    // Repeating works on a whole GL texture, not on a part of a page, so the picture moves to one
    // of its own. The sides round up to powers of two: 20 becomes 32 and 12 becomes 16.
    stripe->setTexParameters({.repeatX = true});
    EXPECT_NE(stripe->gpu(), page->gpu());
    EXPECT_EQ(stripe->gpu()->width(), 32);
    EXPECT_EQ(stripe->gpu()->height(), 16);
    // The larger texture stays hidden from callers: the size is still that of the picture, 20 x 12
    // pixels or 10 x 6 points.
    EXPECT_EQ(stripe->contentSize(), engine::Size(10, 6));

    // The rectangle is 30 points wide over a 10-point picture, so it runs past the edge and shows
    // the picture three times.
    Sprite* floor = Sprite::createWithTexture(stripe, {0, 0, 30, 6});
    floor->setAnchorPoint({0, 0});
    floor->setPosition(100, 100);
    scene_->addChild(floor);
    step();
    // Each repeat is 5 points of red and then 5 of blue, starting at x 100. So 101.5, 111.5 and
    // 121.5 fall into red halves, and 108.5, 118.5 and 128.5 into blue ones.
    for (float x : {101.5f, 111.5f, 121.5f}) EXPECT_EQ(pixelAt(x, 103), kRed) << x;
    for (float x : {108.5f, 118.5f, 128.5f}) EXPECT_EQ(pixelAt(x, 103), kBlue) << x;

    // Other options keep the neighbours on the page as they were.
    engine::Texture* blue = engine::TextureCache::instance().addImage("blue.png");
    blue->setAliasTexParameters();
    EXPECT_NE(blue->gpu(), page->gpu());
    EXPECT_TRUE(page->gpu()->isLinear());
    EXPECT_FALSE(blue->gpu()->isLinear());
    EXPECT_EQ(blue->contentSize(), engine::Size(10, 10));
    sprite("blue.png", {200, 100});
    step();
    EXPECT_EQ(pixelAt(200, 100), kBlue);
}

TEST_F(Render, SheetFramesShowTheirPartOfTheSheet) {
    ASSERT_TRUE(engine::saveImagePng(halves(40, 20, kRed, kBlue), assets_ / "sheet.png"));
    engine::PlistValue sheet(engine::PlistValue::Dict{});
    sheet.set("texture", "sheet.png");
    engine::PlistValue frames(engine::PlistValue::Dict{});
    for (auto [name, x] : {std::pair{"left.png", 0}, std::pair{"right.png", 20}}) {
        engine::PlistValue frame(engine::PlistValue::Dict{});
        frame.set("x", x);
        frame.set("y", 0);
        // Frames in a list are measured in pixels of the sheet: 20 x 20 here becomes a sprite of
        // 10 x 10 points.
        frame.set("width", 20);
        frame.set("height", 20);
        frames.set(name, frame);
    }
    sheet.set("frames", frames);
    assets_.write("sheet.plist", engine::writePlistXml(sheet));
    // Loading the sheet registers its frames by name, so it has to come before a sprite is made
    // from a frame name.
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    Sprite* right = Sprite::createWithSpriteFrameName("right.png");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getContentSize(), engine::Size(10, 10));
    EXPECT_EQ(right->getPictureName(), "right.png");
    right->setPosition(50, 50);
    scene_->addChild(right);
    Sprite* left = sprite("white.png", {80, 50});
    // The frame brings the sheet's texture along, so a sprite made from another picture shows the
    // red half afterwards.
    left->setDisplayFrame(engine::SpriteFrameCache::instance().spriteFrameByName("left.png"));
    step();
    EXPECT_EQ(pixelAt(50, 50), kBlue);
    EXPECT_EQ(pixelAt(80, 50), kRed);
}

TEST_F(Render, PurgingDropsOnlyThePicturesNothingHolds) {
    auto& cache = engine::TextureCache::instance();
    sprite("red.png", {50, 50});
    ASSERT_NE(cache.addImage("blue.png"), nullptr);
    step();  // the frame's pool lets go of what it held
    // Has to follow the step: as long as the pool holds the blue picture it counts as used and
    // would stay in the cache.
    cache.removeUnusedTextures();
    EXPECT_NE(cache.textureForKey("red.png"), nullptr);
    // Looking up a key does not load the file, so null here means that the picture has really left
    // the cache.
    EXPECT_EQ(cache.textureForKey("blue.png"), nullptr);
    step();
    EXPECT_EQ(pixelAt(50, 50), kRed);
    // A dropped picture comes back when asked for again.
    sprite("blue.png", {80, 50});
    step();
    EXPECT_EQ(pixelAt(80, 50), kBlue);
}

TEST_F(Render, APictureIsReadOnceNotAgainWhenItFirstGoesUp) {
    picture("once.png", 20, 20, kGreen);
    // At 600 pixels this one is too wide for a shared page, so both a page and a texture of its
    // own must be uploaded.
    picture("large.png", 600, 20, kBlue);
    // A new context: the page and the large texture go up on the next frame.
    std::string error;
    ASSERT_TRUE(stage_->window().renewContext(error)) << error;
    engine::gpu::contextLost();
    sprite("once.png", {50, 50});
    sprite("large.png", {160, 100});
    // Creating the sprites has read the files. With these gone before the step, the upload can
    // succeed only from the pixels already decoded.
    std::filesystem::remove(assets_ / "once.png");
    std::filesystem::remove(assets_ / "large.png");
    step();
    EXPECT_EQ(pixelAt(50, 50), kGreen);
    EXPECT_EQ(pixelAt(160, 100), kBlue);
}

TEST_F(Render, ALargePictureIsOpaqueWhenEveryPixelIsOnlyThen) {
    picture("wall.png", 600, 20, kBlue);
    engine::Image holed = solidImage(600, 20, kBlue);
    // Changes the alpha of the very last pixel, row 19 and column 599, from 255 to 254. A scan
    // that samples or stops early would miss it.
    holed.pixels[(19 * 600 + 599) * 4 + 3] = 254;
    ASSERT_TRUE(engine::saveImagePng(holed, assets_ / "holed.png"));
    auto& cache = engine::TextureCache::instance();
    EXPECT_TRUE(cache.addImage("wall.png")->isOpaque());
    EXPECT_FALSE(cache.addImage("holed.png")->isOpaque()) << "one pixel of the last row lets through";
    // On a shared page, filtering may reach a neighbour: a small picture is never told opaque.
    EXPECT_FALSE(cache.addImage("blue.png")->isOpaque());
}

TEST_F(Render, AMissingOrUndecodablePictureOrSheetGivesNullAndOneErrorNamingTheFile) {
    assets_.write("broken.png", "not a picture at all");
    assets_.write("broken.plist", "not a property list");
    engine::PlistValue orphan(engine::PlistValue::Dict{});
    // The list itself can be read, but its picture is missing, so the error must name the picture
    // and not the list.
    orphan.set("texture", "lost.png");
    orphan.set("frames", engine::PlistValue::Dict{});
    assets_.write("orphan.plist", engine::writePlistXml(orphan));
    for (const char* file : {"nowhere.png", "broken.png"}) {
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
        // Taken in every pass, so that an error of one file is not counted against the next.
        auto errors = stage_->takeErrors();
        ASSERT_EQ(errors.size(), 1u) << file;
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
    }
    auto& frames = engine::SpriteFrameCache::instance();
    for (auto [sheet, named] : {std::pair{"nowhere.plist", "nowhere.plist"}, std::pair{"broken.plist", "broken.plist"},
                                std::pair{"orphan.plist", "lost.png"}}) {
        EXPECT_FALSE(frames.addSpriteFramesWithFile(sheet)) << sheet;
        auto errors = stage_->takeErrors();
        ASSERT_EQ(errors.size(), 1u) << sheet;
        EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
    }
    // No loaded sheet has a frame of this name; the error names the frame, as there is no file to
    // name.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("ghost.png"), nullptr);
    auto errors = stage_->takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ghost.png"), std::string::npos) << errors[0];
}

TEST_F(Render, AfterALostContextTheNextFrameHasTheSamePixels) {
    // The stage now gets one of each kind: a picture on a page, a large one, a repeating one, one
    // made in memory and a plain colour layer. Each must find its own way back after the loss.
    picture("large.png", 600, 40, kGreen);  // too large for a page
    ASSERT_TRUE(engine::saveImagePng(halves(20, 12, kRed, kBlue), assets_ / "stripe.png"));
    sprite("red.png", {20, 20});
    sprite("large.png", {160, 80});
    engine::Texture* stripe = engine::TextureCache::instance().addImage("stripe.png");
    stripe->setTexParameters({.repeatX = true});
    Sprite* floor = Sprite::createWithTexture(stripe, {0, 0, 40, 6});
    floor->setPosition(100, 150);
    scene_->addChild(floor);
    // These pixels come from memory and not from a file, so after a loss they cannot be read from
    // disk again.
    engine::Texture* made = engine::TextureCache::instance().addImage(halves(8, 8, kWhite, kBlue), "made", 1);
    Sprite* shown = Sprite::createWithTexture(made);
    shown->setPosition(200, 200);
    scene_->addChild(shown);
    auto* veil = engine::LayerColor::create({0, 0, 128, 128}, 60, 60);
    veil->setPosition(10, 300);
    scene_->addChild(veil);
    step();
    // The reference for both recoveries below; the stage itself is not changed in between.
    engine::Image before = stage_->lastFrame();

    std::string error;
    // The engine is told of the loss and the window then gets its new context. Nothing is reloaded
    // by hand, so the next step must rebuild what it draws with by itself.
    engine::gpu::contextLost();
    ASSERT_TRUE(stage_->window().renewContext(error)) << error;
    step();
    EXPECT_TRUE(stage_->lastFrame().pixels == before.pixels);
    EXPECT_EQ(pixelAt(20, 20), kRed);
    EXPECT_EQ(pixelAt(160, 80), kGreen);

    // The host's own order on a new context: state, shaders, textures, defaults; no call touches the old context.
    ASSERT_TRUE(stage_->window().renewContext(error)) << error;
    // Comes first because the cache remembers what was bound in the old context. Believing it, the
    // renderer could skip calls the new context needs while shaders and textures are loaded again.
    engine::Renderer::instance().invalidateStateCache();
    engine::ShaderCache::instance().reloadDefaultShaders();
    engine::TextureCache::instance().reloadAllTextures();
    director().setGLDefaultValues();
    step();
    // Compared with the frame from the first context, so a small change in either recovery would
    // show.
    EXPECT_TRUE(stage_->lastFrame().pixels == before.pixels);
}

}  // namespace
