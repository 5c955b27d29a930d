// The child's drawing is never lost: it comes back on the same pixels at every visit and every window size, it
// lives through a lost GL context in the drawing layer and in the scene below, and leaving happens once.
#include <gtest/gtest.h>

#include "DrawStage.h"

namespace {

using drawtest::DrawStage;
using drawtest::pixelAt;
using engine::Image;
using engine::Vec2;

/// A hard pencil line and a soft highlighter line, whose glow's faint edges would show any fading or blur.
void scribble(DrawStage& stage) {
    // The points matter to the tests below, which probe the pen line at its corner (90, 140) and
    // at its end (230, 200). Move one and those probes must move with it.
    auto* pen = stage.give<TavrelDraw::NormalPen>();
    pen->setColor({196, 0, 0});
    stage.canvas()->setBrush(pen);
    stage.stroke({{40, 60}, {90, 140}, {150, 90}, {230, 200}});
    auto* light = stage.give<TavrelDraw::LightPen>(0.5f);
    light->setMainColor({0, 120, 255});
    light->setShadowColor({0, 120, 255});
    light->setCenterColor({255, 255, 255});
    stage.canvas()->setBrush(light);
    stage.stroke({{30, 300}, {120, 330}, {200, 280}, {300, 360}});
}

// The pair is the window's width and height, handed on to DrawStage.
class RoundTrip : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RoundTrip, TheDrawingComesBackOnTheSamePixelsAtTheSecondAndTheTenthVisit) {
    DrawStage stage(GetParam().first, GetParam().second);
    scribble(stage);
    Image drawn = stage.picture();
    // Without this check a canvas on which nothing was drawn would match itself at each visit and
    // the comparisons below would prove nothing.
    ASSERT_GT(pixelAt(drawn, {90, 140}).a, 0);

    stage.leaveAndComeBack();
    EXPECT_EQ(stage.below()->visits(), 1);
    EXPECT_TRUE(stage.picture().pixels == drawn.pixels) << "second visit";
    // The first return above was the second visit, so this loop comes back eight times more, for
    // visits 3 to 10. Comparing only after the last lets any small shift or fading add up until it
    // shows.
    for (int visit = 3; visit <= 10; ++visit) stage.leaveAndComeBack();
    EXPECT_TRUE(stage.picture().pixels == drawn.pixels) << "tenth visit";
    EXPECT_EQ(stage.game->errors(), std::vector<std::string>{});
}

// The heights 961 and 853 are odd, so half of such a window is not a whole number of pixels. That
// is where a drawing put back off centre would shift or blur.
INSTANTIATE_TEST_SUITE_P(WindowSizes, RoundTrip,
                         testing::Values(std::pair{640, 960}, std::pair{640, 961}, std::pair{640, 1422},
                                         std::pair{640, 854}, std::pair{480, 853}));

TEST(RoundTripEdit, AnEarlierDrawingIsErasedLikeAnyStroke) {
    DrawStage stage;
    scribble(stage);
    stage.leaveAndComeBack();
    stage.canvas()->setBrush(stage.give<TavrelDraw::Eraser>(3));
    // The eraser runs straight down x = 90 and crosses the pen line's corner at (90, 140). The
    // line's end at (230, 200) is out of its way and must still be there, which shows that the old
    // drawing was edited and not just dropped.
    stage.stroke({{90, 170}, {90, 140}, {90, 110}});
    EXPECT_EQ(pixelAt(stage.picture(), {90, 140}).a, 0);
    EXPECT_GT(pixelAt(stage.picture(), {230, 200}).a, 0);
}

TEST(LostContext, TheDrawingSurvivesInTheDrawingLayerAndInTheSceneBelow) {
    DrawStage stage;
    scribble(stage);
    Image drawn = stage.picture();
    std::string error;
    ASSERT_TRUE(stage.game->loseContext(error)) << error;
    stage.game->step(2);
    EXPECT_TRUE(stage.picture().pixels == drawn.pixels) << "in the drawing layer";
    // This reads the screen, not the canvas's own picture. White would also pass the check on red,
    // so the low green is what tells the pen's {196, 0, 0} from a pale background.
    auto onScreen = stage.game->pixelAt({90, 140});
    EXPECT_GT(onScreen[0], 150);
    EXPECT_LT(onScreen[1], 40) << "the line is drawn on screen again";

    // Lost again while the drawing waits in the scene below, then back in the drawing layer.
    stage.game->back();
    // These frames let the scene change happen first, so that the loss below strikes while the
    // drawing is held by the scene below and no longer by the canvas.
    stage.game->step(2);
    ASSERT_TRUE(stage.game->loseContext(error)) << error;
    stage.game->step(2);
    onScreen = stage.game->pixelAt({90, 140});
    EXPECT_GT(onScreen[0], 150) << "shown by the scene below";
    // Opening a new drawing scene on the scene below makes the canvas take back what that scene
    // kept through the second loss.
    engine::Director::instance().pushScene(TavrelDraw::DrawScene::scene(stage.below()));
    stage.game->step(2);
    EXPECT_TRUE(stage.picture().pixels == drawn.pixels) << "brought back into the canvas";
    EXPECT_EQ(stage.game->errors(), std::vector<std::string>{});
}

TEST(Leaving, TwoBackPressesInOneFrameLeaveOnce) {
    DrawStage stage;
    scribble(stage);
    stage.game->back();
    // No step lies between the two presses, so both are waiting when the next frame runs. A second
    // leave would pop the scene below as well, or count a second visit.
    stage.game->back();
    stage.game->step(2);
    EXPECT_EQ(engine::Director::instance().sceneCount(), 1) << "the scene below is still there";
    EXPECT_EQ(stage.below()->visits(), 1);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), stage.below());
}

TEST(Leaving, TheBackButtonAndTheBackKeyInOneFrameLeaveOnce) {
    DrawStage stage;
    auto button = stage.game->findSprite("draw_jtz.png");
    ASSERT_TRUE(button);
    stage.game->down(1, button->center());
    stage.game->step();
    // The finger went down in an earlier frame. Lifting it on the button and pressing the key,
    // with no step between, puts both ways of leaving into the same frame.
    stage.game->up(1, button->center());
    stage.game->back();
    stage.game->step(2);
    EXPECT_EQ(engine::Director::instance().sceneCount(), 1);
    EXPECT_EQ(stage.below()->visits(), 1);
}

TEST(Leaving, AtOnceHandsBackAClearDrawingOfTheWindowsSize) {
    DrawStage stage(640, 961);
    stage.game->back();
    stage.game->step(2);
    auto* drawing = dynamic_cast<engine::RenderTexture*>(stage.below()->getDoodleNode());
    ASSERT_TRUE(drawing);
    // At two pixels a point, 640 x 961 pixels are 320 x 480.5 points, and the half point is cut
    // off.
    EXPECT_EQ(drawing->getContentSize().width, 320);
    EXPECT_EQ(drawing->getContentSize().height, 480);
    Image picture = drawing->newImage();
    // Each byte must be zero, colour as well as alpha, so even a fully transparent pixel may not
    // keep a colour.
    EXPECT_EQ(picture.pixels, std::vector<unsigned char>(picture.pixels.size(), 0));
}

}  // namespace
