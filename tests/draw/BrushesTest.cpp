// Each brush by real strokes on the canvas, read back from its pictures: what a line of it looks like across and
// along, the two-pass merge of the pens with a core, and the chalk's spacing.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "DrawStage.h"
#include "draw/ResourcesLoader.h"

namespace {

using drawtest::DrawStage;
using drawtest::pixelAt;
using engine::Color4B;
using engine::Image;
using engine::Vec2;
using TavrelDraw::Color;

constexpr Color kRed{196, 0, 0};
constexpr Color kBlue{0, 120, 255};
constexpr Color kYellow{255, 233, 0};

// Alpha has to be exactly 255; the slack applies to the colour channels alone. With the default of
// 2, a red of 196 passes from 194 to 198, while a slack of 0 asks for the unblended colour.
bool opaque(Color4B p, Color c, int slack = 2) {
    return p.a == 255 && std::abs(p.r - c.r) <= slack && std::abs(p.g - c.g) <= slack && std::abs(p.b - c.b) <= slack;
}

/// A horizontal line across the middle of the canvas, a move every 20 points.
const std::initializer_list<Vec2> kLine{{60, 200},  {80, 200},  {100, 200}, {120, 200}, {140, 200}, {160, 200},
                                        {180, 200}, {200, 200}, {220, 200}, {240, 200}, {260, 200}};

// A row holds functions and not a finished brush, because the table is built before any test runs
// and a brush is made through the test's own DrawStage.
struct BrushCase {
    const char* name;
    std::function<TavrelDraw::Brush*(DrawStage&)> brush;
    /// What the line looks like once the finger has lifted.
    std::function<void(const Image&)> check;
};

// Every row is drawn along kLine, at height 200 from x 60 to 260. A probe at {160, 200 + d}
// therefore reads the brush d points from the middle of its line, well away from both ends.
const BrushCase kCases[] = {
    {"pencil: a smooth solid line of its colour, 10 points wide",
     [](DrawStage& s) {
         auto* pen = s.give<TavrelDraw::NormalPen>();
         pen->setColor(kRed);
         return pen;
     },
     [](const Image& picture) {
         // Half a point is one pixel of the picture, so no pixel column is skipped between the
         // ends, which are left out by 2 points. A failed ASSERT leaves only this lambda; the
         // checks in the test body still run.
         for (float x = 62; x < 258; x += 0.5f) {
             ASSERT_TRUE(opaque(pixelAt(picture, {x, 200}), kRed)) << "no gap at " << x;
         }
         // Ten points wide means 5 on each side of the middle: 3.5 away is still solid, 6 away is
         // bare.
         EXPECT_TRUE(opaque(pixelAt(picture, {160, 203.5f}), kRed));
         EXPECT_EQ(pixelAt(picture, {160, 206}).a, 0);
     }},
    {"highlighter: a white core in a body of its colour inside a faint glow",
     [](DrawStage& s) {
         auto* pen = s.give<TavrelDraw::LightPen>(0.5f);
         pen->setMainColor(kBlue);
         pen->setShadowColor(kBlue);
         pen->setCenterColor({255, 255, 255});
         return pen;
     },
     [](const Image& picture) {
         // The probes move outwards from the middle: core at 0, body at 3.5, glow at 8.5 and
         // nothing left at 12 points.
         EXPECT_TRUE(opaque(pixelAt(picture, {160, 200}), {255, 255, 255}, 0)) << "the core";
         Color4B body = pixelAt(picture, {160, 203.5f});
         EXPECT_GT(body.a, 200);
         // White has equal blue and red and would fail here, so the core must not have spread this
         // far. Plain kBlue has a gap of 255.
         EXPECT_GT(body.b, body.r + 150) << "the body keeps its colour";
         Color4B glow = pixelAt(picture, {160, 208.5f});
         EXPECT_GT(glow.a, 0) << "a glow beyond the body";
         EXPECT_LT(glow.a, 160);
         EXPECT_GT(glow.b, glow.r);
         EXPECT_EQ(pixelAt(picture, {160, 212}).a, 0);
     }},
    {"two-colour pen: a core of the inside colour with a clean border of the outside colour",
     [](DrawStage& s) {
         auto* pen = s.give<TavrelDraw::DoubleColorPen>(0.5f);
         pen->setOutsideColor(kYellow);
         pen->setInsideColor(kRed);
         return pen;
     },
     [](const Image& picture) {
         EXPECT_TRUE(opaque(pixelAt(picture, {160, 200}), kRed, 0));
         EXPECT_TRUE(opaque(pixelAt(picture, {160, 204}), kYellow, 0));
         // The border is probed on the lower side as well, 4 points from the middle, here with the
         // default slack.
         Color4B below = pixelAt(picture, {160, 196});
         EXPECT_TRUE(opaque(below, kYellow));
         EXPECT_EQ(pixelAt(picture, {160, 206}).a, 0);
     }},
    {"chalk: grainy, with bare specks among the coloured ones",
     [](DrawStage& s) {
         auto* pen = s.give<TavrelDraw::ChalkPen>();
         pen->setColor({255, 0, 0});
         return pen;
     },
     [](const Image& picture) {
         // Samples 320 columns by 13 rows, 4160 pixels in all. The limits on the share then ask
         // for 1249 to 4035 covered ones, so neither a solid line nor a few stray dots would pass.
         int covered = 0, bare = 0;
         for (float x = 80; x < 240; x += 0.5f) {
             for (float y = 197; y <= 203; y += 0.5f) {
                 Color4B p = pixelAt(picture, {x, y});
                 (p.a > 0 ? covered : bare) += 1;
                 // Holds for bare pixels as well as covered ones: the chalk is pure red, so green
                 // anywhere would mean another colour got in.
                 EXPECT_EQ(p.g, 0);
             }
         }
         double share = static_cast<double>(covered) / (covered + bare);
         EXPECT_GT(share, 0.3);
         EXPECT_LT(share, 0.97);
     }},
    {"colour pen: the colour changes along the line, and each colour comes from the palette",
     [](DrawStage& s) { return s.give<TavrelDraw::RandomColorPen>(); },
     [](const Image& picture) {
         // Collects the distinct colours of 40 samples, 5 points apart. Each has to match a
         // palette entry exactly, so a blend of two neighbouring colours would not count as known.
         std::set<std::tuple<int, int, int>> seen;
         const auto& palette = TavrelDraw::resources().getRandomColors();
         for (float x = 62; x < 258; x += 5) {
             Color4B p = pixelAt(picture, {x, 200});
             ASSERT_EQ(p.a, 255);
             bool known = std::any_of(palette.begin(), palette.end(), [&](Color c) { return opaque(p, c, 0); });
             EXPECT_TRUE(known) << x;
             seen.insert({p.r, p.g, p.b});
         }
         EXPECT_GE(seen.size(), 5u);
     }},
};

class Brushes : public testing::TestWithParam<BrushCase> {};

TEST_P(Brushes, DrawALineThatLooksLikeTheirName) {
    DrawStage stage;
    // The brush function needs the running stage, so the stage comes first. The stroke then lifts
    // the finger before anything is read, since the rows describe the finished line.
    stage.canvas()->setBrush(GetParam().brush(stage));
    stage.stroke(kLine);
    GetParam().check(stage.picture());
    // The expected vector is as long as the picture's own and all zero, so a colour left behind
    // under zero alpha would fail too.
    EXPECT_EQ(stage.auxPicture().pixels, std::vector<unsigned char>(stage.auxPicture().pixels.size(), 0))
        << "the inner pass has been merged";
    EXPECT_EQ(stage.game->errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pens, Brushes, testing::ValuesIn(kCases));

TEST(Stamp, LandsWhereTheFingerGoesDownAndNowhereElse) {
    DrawStage stage;
    auto* stamp = stage.give<TavrelDraw::Stamp>();
    stamp->setFileName("stamp_1.png");
    stage.canvas()->setBrush(stamp);
    // The finger goes down at {160, 200} and is dragged 100 points left and down. The probe at
    // {80, 120} lies on that path but far outside the stamp, which reaches 32 points from its
    // centre, so paint there could only come from the drag.
    stage.stroke({{160, 200}, {120, 160}, {80, 120}, {60, 100}});
    Image picture = stage.picture();
    Color4B star = pixelAt(picture, {160, 200});
    EXPECT_EQ(star.a, 255);
    EXPECT_GT(star.r, 200);
    EXPECT_LT(star.b, 150) << "the star's yellow";
    EXPECT_EQ(pixelAt(picture, {80, 120}).a, 0) << "dragging places nothing";
    EXPECT_EQ(pixelAt(picture, {160, 240}).a, 0) << "a stamp 64 points across";
}

TEST(Eraser, TakesThePixelsAwayUnderItOnly) {
    DrawStage stage;
    auto* pen = stage.give<TavrelDraw::NormalPen>();
    pen->setColor(kRed);
    stage.canvas()->setBrush(pen);
    stage.stroke(kLine);
    stage.canvas()->setBrush(stage.give<TavrelDraw::Eraser>(3));
    // Crosses the line at x 160 from top to bottom, so what lies at x 100 and 220 must survive.
    stage.stroke({{160, 240}, {160, 220}, {160, 200}, {160, 180}, {160, 160}});
    Image picture = stage.picture();
    // Compares all four channels, so the erased pixels must lose their colour as well as their
    // alpha.
    for (float x = 150; x <= 170; x += 0.5f) EXPECT_EQ(pixelAt(picture, {x, 200}), (Color4B{0, 0, 0, 0})) << x;
    EXPECT_TRUE(opaque(pixelAt(picture, {100, 200}), kRed));
    EXPECT_TRUE(opaque(pixelAt(picture, {220, 200}), kRed));
}

TEST(TwoPassMerge, TheCoreStaysAboveItsOwnStrokeAndUnderTheNextOne) {
    DrawStage stage;
    auto* pen = stage.give<TavrelDraw::DoubleColorPen>(0.5f);
    pen->setOutsideColor(kYellow);
    pen->setInsideColor(kRed);
    stage.canvas()->setBrush(pen);
    stage.stroke(kLine);

    // A second stroke across the first, the finger still down: its border covers the first core in the main
    // picture, and its own core waits above.
    stage.stroke({{160, 260}, {160, 240}, {160, 220}, {160, 200}, {160, 180}, {160, 160}}, true);
    EXPECT_TRUE(opaque(pixelAt(stage.picture(), {160, 200}), kYellow, 0));
    EXPECT_TRUE(opaque(pixelAt(stage.auxPicture(), {160, 200}), kRed, 0));
    // The stroke above was held, so finger 1 is still down. Lifting it where it stopped and
    // running a frame brings the second core into the main picture.
    stage.game->up(1, {160, 160});
    stage.game->step();

    Image picture = stage.picture();
    EXPECT_TRUE(opaque(pixelAt(picture, {160, 200}), kRed, 0)) << "the second core, merged on top";
    // This point is 3.5 points beside the second stroke's middle but right on the first one's.
    // Yellow here means that the later border covers the earlier core.
    EXPECT_TRUE(opaque(pixelAt(picture, {163.5f, 200}), kYellow, 0)) << "the second border over the first core";
    EXPECT_TRUE(opaque(pixelAt(picture, {100, 200}), kRed, 0)) << "the first core elsewhere";
}

TEST(ChalkStep, IsAPartOfTheDabAndNeverLessThanAPoint) {
    DrawStage stage;
    auto* wide = engine::Sprite::create("DrawResources/brush/pen_brush_2.png");
    ASSERT_TRUE(wide);
    wide->setScale(1);
    // At full scale this picture gives a step of 6 points. The narrow one below, at a tenth of its
    // size, is held at the lower limit of 1.
    EXPECT_EQ(TavrelDraw::DrawPenCanvas::chalkStep(*wide), 6);
    auto* narrow = engine::Sprite::create("DrawResources/brush/pen_brush_1.png");
    narrow->setScale(0.1f);
    EXPECT_EQ(TavrelDraw::DrawPenCanvas::chalkStep(*narrow), 1);
    // A chalk of the narrowest picture still ends its line.
    auto* chalk = stage.give<TavrelDraw::ChalkPen>(0.1f);
    stage.canvas()->setBrush(chalk);
    // Puts in the sprite whose step was just measured as 1, so the stroke runs at that limit.
    // Returning from it shows that the dabs do reach the end of the line.
    stage.canvas()->setBrushSprite1(narrow);
    stage.stroke(kLine);
    EXPECT_GT(pixelAt(stage.picture(), {160, 200}).a, 0);
}

}  // namespace
