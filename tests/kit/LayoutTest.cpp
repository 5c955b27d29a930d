// Fitting the 320 x 480 design onto windows of other shapes, and the background that covers any of them.
#include "KitStage.h"
#include "kit/QZBgLayer.h"
#include "kit/QZUtilities.h"

namespace {

// Runs the layout checks once for each of three window shapes, comparing the pinned layers and the
// background with the window size the director reports. Expected places come from two sources:
// formulas in the test, and the numbers worked out by hand in this struct, which would expose a
// mistake in the formulas. Fitting takes the smaller of the two width and height ratios, filling
// the larger. A last test, outside the window shapes, covers number formatting, platform questions
// and file names built from a pattern.
struct Window {
    int width, height;
    // Worked out by hand: where the right-bottom and the middle-top layers stand.
    engine::Vec2 rightBottom, middleTop;
};

class Layout : public KitStage, public testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        // KitStage::SetUp builds the stage with these sizes, so they have to be set before it
        // runs.
        windowWidth_ = GetParam().width;
        windowHeight_ = GetParam().height;
        KitStage::SetUp();
    }
};

constexpr engine::Size kDesign{320, 480};

TEST_P(Layout, PinnedLayersTouchTheirCornerOrEdge) {
    engine::Size win = director().getWinSize();
    // The smaller ratio keeps the whole design inside. A 480 x 640 window is 320 x 426.7 points,
    // so k = min(1, 0.889) = 0.889 and the design is 284.4 wide.
    float k = std::min(win.width / 320, win.height / 480);
    EXPECT_FLOAT_EQ(QZUtilities::calculateFitScaleTimes(kDesign), k);
    EXPECT_FLOAT_EQ(QZUtilities::calculateFillScaleTimes(kDesign), std::max(win.width / 320, win.height / 480));
    struct Case {
        void (*pin)(engine::Node*, engine::Size);
        float x, y;
    };
    // Where the design's left-bottom corner should land. The space left over is win - k * design:
    // nothing of it goes before a left or bottom pin, the whole before a right or top one, half
    // before a middle one. With 35.56 spare across, that gives 0, 35.56 or 17.78.
    const Case cases[] = {
        {QZUtilities::scaleLayerToLeftbottom, 0, 0},
        {QZUtilities::scaleLayerToRightbottom, win.width - k * 320, 0},
        {QZUtilities::scaleLayerToRightTop, win.width - k * 320, win.height - k * 480},
        {QZUtilities::scaleLayerToLeftTop, 0, win.height - k * 480},
        {QZUtilities::scaleLayerToMiddleTop, (win.width - k * 320) / 2, win.height - k * 480},
        {QZUtilities::scaleLayerToMiddleBottom, (win.width - k * 320) / 2, 0},
    };
    engine::Layer* probe = engine::Layer::create();
    QZUtilities::scaleLayerToRightbottom(probe, kDesign);
    // The tolerance is wider than below because the hand-made numbers are rounded to two decimals.
    EXPECT_NEAR(probe->getPositionX(), GetParam().rightBottom.x, 0.01f);
    QZUtilities::scaleLayerToMiddleTop(probe, kDesign);
    EXPECT_NEAR(probe->getPositionX(), GetParam().middleTop.x, 0.01f);
    EXPECT_NEAR(probe->getPositionY(), GetParam().middleTop.y, 0.01f);
    for (const Case& c : cases) {
        engine::Layer* layer = engine::Layer::create();
        c.pin(layer, kDesign);
        // layer_ stands unscaled at the origin, so world space shows the pin's own effect.
        layer_->addChild(layer);
        EXPECT_FLOAT_EQ(layer->getScale(), k);
        // The design's corners land where the table says, whatever the layer's own size.
        engine::Vec2 origin = layer->convertToWorldSpace({0, 0});
        EXPECT_NEAR(origin.x, c.x, 1e-3);
        EXPECT_NEAR(origin.y, c.y, 1e-3);
        engine::Vec2 top = layer->convertToWorldSpace({320, 480});
        // The far corner may fall short of the window's edge but not pass it.
        EXPECT_LE(top.x, win.width + 1e-3);
        EXPECT_LE(top.y, win.height + 1e-3);
    }
}

TEST_P(Layout, TheBackgroundCoversTheWindowCentred) {
    QZBgLayer* background = QZBgLayer::layerWithFile("bg.jpg");
    ASSERT_NE(background, nullptr);
    layer_->addChild(background);
    engine::Size win = director().getWinSize();
    // Centre and edges together prove the cover. On 320 x 568 the scale is 568 / 480 = 1.183, the
    // picture 378.7 wide, and 29.3 points hang over on either side.
    engine::Rect box = background->backgroundSprite()->worldBoundingBox();
    EXPECT_NEAR(box.midX(), win.width / 2, 1e-3);
    EXPECT_NEAR(box.midY(), win.height / 2, 1e-3);
    EXPECT_LE(box.minX(), 1e-3);
    EXPECT_LE(box.minY(), 1e-3);
    EXPECT_GE(box.maxX(), win.width - 1e-3);
    EXPECT_GE(box.maxY(), win.height - 1e-3);
    // Holds because bg.jpg has the design's own size, 320 x 480 points.
    EXPECT_FLOAT_EQ(background->backgroundSprite()->getScale(), QZUtilities::calculateFillScaleTimes(kDesign));
}

// 320 x 480, 320 x 568 (k = 1, layers 88 below the top), 320 x 426.7 (k = 0.889, narrower than the window).
INSTANTIATE_TEST_SUITE_P(Windows, Layout,
                         testing::Values(Window{640, 960, {0, 0}, {0, 0}}, Window{640, 1136, {0, 0}, {0, 88}},
                                         Window{480, 640, {35.56f, 0}, {17.78f, 0}}));

using Utilities = KitStage;

TEST_F(Utilities, NumbersAndPlatformQuestions) {
    EXPECT_EQ(QZUtilities::convertIntToString(-12), "-12");
    EXPECT_FALSE(QZUtilities::isIpad());
    EXPECT_FALSE(QZUtilities::isShowHighRetinaImages());
    EXPECT_FALSE(QZUtilities::shouldShowHighRetinaImages());
    QZItems family(1, 16, "%stp_dmz%d_%d.png", "z", "y", 1, 5);
    // The flag picks the text for %s, "z" for true and "y" for false; 3 and 4 then fill the two %d
    // in order.
    EXPECT_EQ(family.getFileName(3, 4, true), "ztp_dmz3_4.png");
    EXPECT_EQ(family.getFileName(3, 4, false), "ytp_dmz3_4.png");
    EXPECT_EQ(family.getIndexLast(), 16);
    EXPECT_TRUE(family.isMiddleIndexable());
    // Longer than a 256-byte buffer, so a name formatted into one of that size would come out cut.
    std::string longFormat(300, 'a');
    EXPECT_EQ(QZItems(1, 2, longFormat + "%d.png").getFileName(2, false), longFormat + "2.png");
}

}  // namespace
