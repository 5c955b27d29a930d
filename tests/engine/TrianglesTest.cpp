// Coloured triangles: drawn where their node puts them, in z order among sprites, faded by opacity, and upright in a
// render texture.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Triangles.h"

namespace {

using engine::Color4B;
using engine::ColoredVertex;
using engine::Triangles;

/// Two triangles covering the square from (x0, y0) to (x1, y1), in one colour.
std::vector<ColoredVertex> square(float x0, float y0, float x1, float y1, Color4B c) {
    return {{{x0, y0}, c}, {{x1, y0}, c}, {{x0, y1}, c}, {{x1, y0}, c}, {{x1, y1}, c}, {{x0, y1}, c}};
}

constexpr Color4B kGreen{0, 255, 0, 255};

class ColouredTriangles : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        addPicture("red.png", solidImage(40, 40, {255, 0, 0, 255}));
        addPicture("blue.png", solidImage(40, 40, {0, 0, 255, 255}));
    }
};

TEST_F(ColouredTriangles, DrawInTheirNodesSpaceBetweenSpritesByZ) {
    Triangles* shape = Triangles::create();
    ASSERT_NE(shape, nullptr);
    auto corners = square(0, 0, 20, 20, kGreen);
    // A trail starts with triangles that have two equal corners; they cover nothing.
    corners.insert(corners.begin(), {{{0, 0}, kGreen}, {{0, 0}, kGreen}, {{5, 5}, kGreen}});
    shape->setTriangles(corners);
    shape->setPosition(100, 100);
    engine::Sprite* below = engine::Sprite::create("red.png");
    engine::Sprite* above = engine::Sprite::create("blue.png");
    ASSERT_TRUE(below && above);
    below->setPosition(100, 100);  // 20 x 20 points around (100, 100)
    above->setPosition(125, 125);
    scene_->addChild(below, 0);
    scene_->addChild(shape, 1);
    scene_->addChild(above, 2);
    stage_->step();

    EXPECT_EQ(stage_->pixelAt(95, 95), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(stage_->pixelAt(105, 105), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(stage_->pixelAt(118, 118), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(stage_->pixelAt(112, 125), (Pixel{0, 0, 0, 255}));
    // Sprite, triangles, sprite: the batch breaks around the triangles.
    EXPECT_EQ(engine::Renderer::instance().drawCalls(), 3);

    shape->setOpacity(128);
    stage_->step();
    EXPECT_EQ(stage_->pixelAt(105, 105), (Pixel{127, 128, 0, 255}));

    // A new context brings new programs; the triangles draw with them.
    loseContext();
    engine::ShaderCache::instance().reloadDefaultShaders();
    stage_->step();
    EXPECT_EQ(stage_->pixelAt(105, 105), (Pixel{127, 128, 0, 255}));
    EXPECT_EQ(stage_->pixelAt(118, 118), (Pixel{0, 0, 255, 255}));
}

TEST_F(ColouredTriangles, LandUprightInARenderTexture) {
    engine::RenderTexture* target = engine::RenderTexture::create(40, 40);
    ASSERT_NE(target, nullptr);
    Triangles* shape = Triangles::create();
    shape->setTriangles(square(0, 20, 20, 40, kGreen));
    target->begin();
    target->visitInto(*shape);
    target->end();
    engine::Image image = target->newImage();
    auto at = [&image](int x, int y) {
        const unsigned char* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    // The upper left quarter, the picture's first rows.
    EXPECT_EQ(at(10, 10), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(at(60, 60), (Pixel{0, 0, 0, 0}));
}

}  // namespace
