// Scroll views under real fingers: dragging, gliding on after a flick, springing back at the edges, clipping, and
// taps that reach the menus inside.
#include <string>

#include "WidgetStage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

namespace {

using engine::ScrollDirection;
using engine::ScrollView;
using engine::Vec2;

/// Every offset the view reports, and whether a finger was dragging then.
class Recorder : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override {
        ++scrolls;
        if (view->isDragging()) ++whileDragging;
        last = view->getContentOffset();
    }
    int scrolls = 0, whileDragging = 0;
    Vec2 last;
};

class ScrollViewTest : public WidgetStage {
protected:
    /// A 200 x 200 view over (60..260, 140..340) onto a red container of 200 x 600, its top showing.
    void SetUp() override {
        WidgetStage::SetUp();
        content = engine::LayerColor::create({255, 0, 0, 255}, 200, 600);
        view = ScrollView::create({200, 200}, content);
        view->setPosition(60, 140);
        view->setDirection(ScrollDirection::Vertical);
        view->setContentOffset({0, -400});
        view->setDelegate(&recorder);
        scene_->addChild(view);
        stage_->step();
        recorder = {};
    }

    /// Steps until the offset stays put for a frame; the frames it took.
    int settle(int limit = 600) {
        for (int frames = 1; frames <= limit; ++frames) {
            Vec2 before = view->getContentOffset();
            stage_->step();
            if (view->getContentOffset() == before && !view->isMoving()) return frames;
        }
        return limit;
    }

    engine::LayerColor* content = nullptr;
    ScrollView* view = nullptr;
    Recorder recorder;
};

TEST_F(ScrollViewTest, ShowsOnlyWhatLiesInTheView) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -400));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(pixel(160, 240), kRed);
    EXPECT_EQ(pixel(61, 141), kRed);
    EXPECT_EQ(pixel(259, 339), kRed);
    EXPECT_EQ(pixel(160, 345), kBlack);  // the container goes on above
    EXPECT_EQ(pixel(160, 135), kBlack);  // and below
    EXPECT_EQ(pixel(55, 240), kBlack);

    // Other things keep being drawn whole, after the view and when the view stops clipping.
    auto* after = engine::LayerColor::create({0, 0, 255, 255}, 20, 20);
    after->setPosition(0, 0);
    scene_->addChild(after);
    stage_->step();
    EXPECT_EQ(pixel(10, 10), kBlue);
    view->setClippingToBounds(false);
    stage_->step();
    EXPECT_EQ(pixel(160, 135), kRed);
}

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAlongItsDirection) {
    drag({160, 200}, {180, 300}, 10, false);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(recorder.scrolls, 10);
    EXPECT_EQ(recorder.whileDragging, 10);
    // Held still, then lifted: nothing glides.
    stage_->step(ScrollView::kSpeedFrames);
    stage_->up(1, 180, 300);
    stage_->step();
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(settle(), 1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));

    view->setDirection(ScrollDirection::Horizontal);
    content->setContentSize({500, 600});
    drag({160, 200}, {100, 250}, 6);
    EXPECT_EQ(view->getContentOffset().y, -300);
    EXPECT_LT(view->getContentOffset().x, -50);

    view->setDirection(ScrollDirection::Both);
    view->setContentOffset({-100, -200});
    drag({160, 200}, {140, 220}, 2, false);
    EXPECT_EQ(view->getContentOffset(), Vec2(-120, -180));
}

TEST_F(ScrollViewTest, ASmallWobbleDoesNotScroll) {
    drag({160, 200}, {163, 204}, 4);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    EXPECT_EQ(recorder.scrolls, 0);
    // A finger that lands outside the view does nothing either.
    drag({160, 100}, {160, 200}, 5);
    drag({30, 200}, {30, 300}, 5);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    // Nor on a hidden view.
    view->setVisible(false);
    drag({160, 200}, {160, 300}, 5);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndSlowsDownToAStop) {
    drag({160, 160}, {160, 240}, 4);  // 20 points a frame, lifted at once
    float released = view->getContentOffset().y;
    EXPECT_FLOAT_EQ(released, -400 + 80 + 20);  // it glides from the frame of lifting on
    EXPECT_TRUE(view->isMoving());
    stage_->step();
    float first = view->getContentOffset().y - released;
    EXPECT_NEAR(first, 20, 1.5f);
    stage_->step(10);
    float later = view->getContentOffset().y;
    stage_->step();
    EXPECT_LT(view->getContentOffset().y - later, first);  // slower
    int frames = settle();
    EXPECT_LT(frames, 120);
    float rest = view->getContentOffset().y;
    EXPECT_GT(rest, released + 200);  // it went far
    EXPECT_LE(rest, 0);
    stage_->step(30);
    EXPECT_EQ(view->getContentOffset().y, rest);
    EXPECT_FALSE(view->isMoving());

    // A frame without a move just before lifting, as uneven input gives, still lets it glide.
    view->setContentOffset({0, -400});
    drag({160, 160}, {160, 240}, 4, false);
    stage_->step();
    stage_->up(1, 160, 240);
    stage_->step();
    EXPECT_TRUE(view->isMoving());
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItFollowsHalfWayAndSpringsBack) {
    // At the top already: pulling the content down takes it past its edge.
    drag({160, 300}, {160, 200}, 10, false);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -400 - 100 * ScrollView::kOverscrollResistance);
    stage_->step(ScrollView::kSpeedFrames);  // held still
    stage_->up(1, 160, 200);
    stage_->step();
    EXPECT_TRUE(view->isMoving());
    int frames = settle();
    EXPECT_LE(frames, static_cast<int>(ScrollView::kSettleDuration * 60) + 2);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));

    // A flick past the other edge glides beyond it, no further than a quarter of the view, and comes back.
    view->setContentOffset({0, -60});
    drag({160, 160}, {160, 250}, 3);
    float furthest = view->getContentOffset().y;
    for (int i = 0; i < 120; ++i) {
        stage_->step();
        furthest = std::max(furthest, view->getContentOffset().y);
    }
    EXPECT_GT(furthest, 0);
    EXPECT_LE(furthest, 200 * ScrollView::kOverscroll);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, WithoutBouncingItStopsAtTheEdges) {
    view->setBounceable(false);
    drag({160, 300}, {160, 200}, 10);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
    view->setContentOffset({0, -40});
    drag({160, 160}, {160, 250}, 3);
    settle();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, SetsItsOffsetAtOnceOrAnimated) {
    view->setContentOffset({0, -100});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
    EXPECT_EQ(recorder.scrolls, 1);
    view->setContentOffset({0, -300}, true);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
    stage_->step(3);
    float midway = view->getContentOffset().y;
    EXPECT_LT(midway, -100);
    EXPECT_GT(midway, -300);
    stage_->step(static_cast<int>(ScrollView::kSettleDuration * 60));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    EXPECT_GE(recorder.scrolls, 10);
    EXPECT_EQ(recorder.last, Vec2(0, -300));
    EXPECT_EQ(recorder.whileDragging, 0);

    // Content smaller than the view rests with its top at the view's top.
    content->setContentSize({200, 120});
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, 80));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 80));
}

TEST_F(ScrollViewTest, TapsReachTheMenusInsideUnlessTheFingerDrags) {
    std::string acted;
    picture("cell.png", 40, 40, kBlue);
    auto* cell = engine::MenuItemImage::create("cell.png", "", [&acted](engine::Object*) { acted += "C"; });
    auto* menu = engine::Menu::createWithItem(cell);
    menu->setPosition(0, 0);
    menu->setSwallowsTouches(false);
    cell->setPosition(100, 500);  // shown at (160, 240) with the offset (0, -400)
    // As under a pop-up layer that swallows everything: it listens before the menu does, at the same priority.
    auto* behind = Shield::create(-128);
    scene_->addChild(behind, -1);
    view->addChild(menu);
    EXPECT_EQ(menu->getParent(), content);
    view->setTouchPriority(-129);
    stage_->step();
    ASSERT_EQ(pixel(160, 240), kBlue);

    tap(160, 240);
    EXPECT_EQ(acted, "C");
    drag({160, 240}, {163, 243}, 3);  // a wobble is still a tap
    EXPECT_EQ(acted, "CC");
    EXPECT_EQ(behind->touched, 2);  // the view lets touches through

    // A drag that starts and ends on the cell scrolls and chooses nothing.
    drag({160, 230}, {160, 250}, 4);
    settle();
    EXPECT_EQ(acted, "CC");
    EXPECT_FALSE(menu->isTrackingTouch());
    // The next tap works again.
    Vec2 at = cell->convertToWorldSpace({20, 20});
    tap(at.x, at.y);
    EXPECT_EQ(acted, "CCC");
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndTheContainerCanBeReplaced) {
    auto* child = engine::Node::create();
    view->addChild(child, 3, 7);
    EXPECT_EQ(content->getChildByTag(7), child);
    view->removeAllChildren();
    EXPECT_EQ(content->getChildrenCount(), 0);
    EXPECT_EQ(view->getContainer(), content);

    auto* replacement = engine::LayerColor::create({0, 255, 0, 255}, 200, 300);
    view->setContainer(replacement);
    EXPECT_EQ(view->getContainer(), replacement);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(replacement->getAnchorPoint(), Vec2(0, 0));
    view->setContentOffset({0, -100});
    stage_->step();
    EXPECT_EQ(pixel(160, 240), kGreen);
}

TEST_F(ScrollViewTest, ClipsWhenDrawnIntoAPictureToo) {
    // A 10 x 10 view in the lower left of a picture of 20 x 20 points, onto red content that covers it all.
    auto* small = ScrollView::create({10, 10}, engine::LayerColor::create({255, 0, 0, 255}, 20, 20));
    small->setPosition(0, 0);
    auto target = engine::GpuTexture::create(40, 40);
    auto& renderer = engine::Renderer::instance();
    renderer.pushTarget(target.get(), engine::Rect(0, 0, 20, 20));
    renderer.clear({0, 0, 0, 1});
    small->visit(renderer, {});
    engine::Image image = renderer.readPixels();
    renderer.popTarget();
    auto at = [&image](int x, int y) {  // in points from the lower left
        const unsigned char* p = &image.pixels[((39 - 2 * y) * 40 + 2 * x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(5, 5), kRed);
    EXPECT_EQ(at(9, 1), kRed);
    EXPECT_EQ(at(15, 5), kBlack);
    EXPECT_EQ(at(5, 15), kBlack);
    // And the window is drawn whole again afterwards.
    stage_->step();
    EXPECT_EQ(pixel(160, 240), kRed);
}

}  // namespace
