// The pens and stamps menus played with real touches: a pen type, a colour, a width and a stamp picked the way a
// child picks them, the back key with a menu open, and two tool buttons pressed at once.
#include <gtest/gtest.h>

#include "DrawStage.h"
#include "draw/DrawTopBar.h"
#include "draw/ResourcesLoader.h"
#include "draw/VQPopLayer.h"

namespace {

using drawtest::DrawStage;
using drawtest::pixelAt;
using engine::Vec2;

/// The drop-down takes 0.4 s to come in and as long to leave.
constexpr int kSettle = 30;

class Menus : public testing::Test {
protected:
    // Runs while the stage member is still alive, so every test here also fails on errors the game
    // reported along the way.
    void TearDown() override { EXPECT_EQ(stage.game->errors(), std::vector<std::string>{}); }

    // Finds a sprite by its picture, with nth counting from 0 among those that show the same one.
    // If none is found the failure is recorded and a point outside the window is returned, so the
    // test goes on without a null access.
    [[nodiscard]] Vec2 centreOf(std::string_view picture, int nth = 0) const {
        auto sprite = stage.game->findSprite(picture, nth);
        EXPECT_TRUE(sprite) << picture << " #" << nth;
        return sprite ? sprite->center() : Vec2{-100, -100};
    }
    void tap(std::string_view picture, int nth = 0) {
        stage.game->tap(centreOf(picture, nth));
        // Waits out the drop-down: 0.4 s is 24 frames at 60 a second, and 30 leaves a few over.
        stage.game->step(kSettle);
    }
    // Counts the drop-downs among the layer's children, one still sliding out included, which is
    // why callers settle first. The drawing layer must be running, as its pointer is not checked.
    [[nodiscard]] static int menusOpen() {
        int open = 0;
        for (engine::Node* child : DrawStage::layer()->getChildren()) {
            if (dynamic_cast<TavrelDraw::VQDropDownPopLayer*>(child)) ++open;
        }
        return open;
    }

    DrawStage stage;
};

TEST_F(Menus, APenTypeAColourAndAWidthPickedByTouchMakeTheBrush) {
    tap("draw_qbicd.png");  // the pencil on the pen button
    ASSERT_EQ(menusOpen(), 1);
    tap("draw_ygbic.png");  // the highlighter in the pen type row
    EXPECT_EQ(stage.layer()->getPenSettings().penType, 1) << "the top bar follows at once";
    // Picking a pen type changes only the settings and the top bar. The canvas keeps its old brush
    // until a colour closes the menu.
    EXPECT_EQ(stage.canvas()->getBrush()->getBrushType(), TavrelDraw::BrushType::NormalPen) << "not the canvas";

    // The width slider pushed to its right end, then the tenth colour.
    Vec2 thumb = centreOf("draw_tan.png");
    stage.game->drag(thumb, thumb + Vec2{200, 0}, 8);
    // The index counts from 0, so 9 is the tenth colour and reappears as lightPenColorIndex 9.
    tap("draw_scb.png", 9);

    EXPECT_EQ(menusOpen(), 0) << "a colour closes the menu";
    const auto& pens = stage.layer()->getPenSettings();
    EXPECT_EQ(pens.lightPenColorIndex, 9);
    EXPECT_FLOAT_EQ(pens.lightPenScale, 1.25f);
    auto* brush = dynamic_cast<TavrelDraw::LightPen*>(stage.canvas()->getBrush());
    ASSERT_TRUE(brush);
    EXPECT_FLOAT_EQ(brush->getScale(), 1.25f);
    EXPECT_EQ(brush->getMainColor(), (TavrelDraw::Color{144, 0, 255})) << "the tenth pen colour, a violet";
    EXPECT_TRUE(stage.game->findSprite("draw_ygbic.png")) << "the pen button shows the highlighter";

    stage.stroke({{60, 200}, {160, 200}});
    EXPECT_GT(pixelAt(stage.picture(), {100, 200}).a, 0);
}

TEST_F(Menus, AStampPickedByTouchIsPlacedByTheNextTouch) {
    tap("stamp_1.png");  // the stamp button
    ASSERT_EQ(menusOpen(), 1);
    EXPECT_EQ(stage.layer()->getSelectedButtonType(), TavrelDraw::DrawTopBar::Stamp);
    tap("stamp_5.png");
    EXPECT_EQ(menusOpen(), 0);
    // Stamp indices count from 0 while the picture names count from 1, so stamp_5.png is index 4.
    EXPECT_EQ(stage.layer()->getStampIndex(), 4);
    auto* brush = dynamic_cast<TavrelDraw::Stamp*>(stage.canvas()->getBrush());
    ASSERT_TRUE(brush);
    EXPECT_EQ(brush->getFileName(), "stamp_5.png");
    EXPECT_TRUE(stage.game->findSprite("stamp_5.png")) << "on the stamp button";

    stage.game->tap(Vec2{160, 200});
    engine::Image picture = stage.picture();
    // Samples a square of 64 by 64 points round the touch, one per point. Of these 4096 samples
    // more than 600 must be opaque, which leaves room for the bare parts round the moon.
    int covered = 0;
    for (float x = 128; x < 192; x += 1) {
        for (float y = 168; y < 232; y += 1) covered += pixelAt(picture, {x, y}).a == 255;
    }
    EXPECT_GT(covered, 600) << "a moon 64 points across";
    EXPECT_EQ(pixelAt(picture, {160, 236}).a, 0);
}

TEST_F(Menus, TheBackKeyClosesAnOpenMenuFirstAndLeavesTheLayerNext) {
    tap("stamp_1.png");
    stage.game->back();
    stage.game->step();
    // Two scenes are the drawing layer's and the one beneath it. The first back key only starts
    // the menu closing, and getPopLayer is already null after one frame, so the second key can
    // leave without waiting for the slide.
    EXPECT_EQ(engine::Director::instance().sceneCount(), 2) << "the layer stays";
    EXPECT_FALSE(stage.layer()->getPopLayer()) << "the menu is on its way out";
    stage.game->back();
    stage.game->step(2);
    EXPECT_EQ(engine::Director::instance().sceneCount(), 1);
}

TEST_F(Menus, ThePenAndStampButtonsPressedTogetherOpenOneMenu) {
    // Both centres are taken before either press, while no menu is open to show the same pictures
    // again.
    Vec2 pen = centreOf("draw_qbicd.png"), stamp = centreOf("stamp_1.png");
    stage.game->down(1, pen);
    stage.game->down(2, stamp);
    stage.game->step();
    // Both fingers lift before the next step, so neither button gets a frame to itself in which
    // its menu could open first.
    stage.game->up(1, pen);
    stage.game->up(2, stamp);
    stage.game->step(kSettle);
    EXPECT_EQ(menusOpen(), 1);
}

TEST_F(Menus, TheEraserButtonChoosesTheEraserAtItsOwnWidth) {
    tap("draw_xp.png");
    EXPECT_EQ(stage.layer()->getSelectedButtonType(), TavrelDraw::DrawTopBar::Eraser);
    ASSERT_EQ(stage.canvas()->getBrush()->getBrushType(), TavrelDraw::BrushType::Eraser);
    // The eraser comes at scale 3 straight from its button, with no menu in between.
    EXPECT_FLOAT_EQ(stage.canvas()->getBrush()->getScale(), 3.0f);
    EXPECT_EQ(menusOpen(), 0);
}

TEST_F(Menus, TitlesAreOutlinedStickersInTheDevicesLanguage) {
    tap("draw_qbicd.png");
    // Index 2 asks for the third sprite that shows a render texture, so the number depends on how
    // many others are on screen.
    auto title = stage.game->findSprite("render texture", 2);
    ASSERT_TRUE(title);
    // White lettering in a brown outline: both show in the title's box.
    bool white = false, brown = false;
    // Walks the middle row of the title's box a point at a time. The flags only ever turn on, so
    // one white and one brown sample anywhere in the row are enough.
    for (float x = title->box.minX(); x < title->box.maxX(); x += 1) {
        auto p = stage.game->pixelAt({x, title->box.midY()});
        white |= p[0] > 240 && p[1] > 240 && p[2] > 240;
        brown |= p[0] > 80 && p[0] < 140 && p[1] < 60 && p[2] < 30;
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(brown);
}

}  // namespace
