// Sliders under real fingers: the value a touch sets, its limits, what the slider shows, and when it reports.
#include "WidgetStage.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlSlider.h"

namespace {

using engine::ControlEvent;
using engine::ControlSlider;

// Every test starts with the same slider in the running scene, and each ValueChanged report
// appends the value at that moment to values. Tests can so check both where the slider ended up
// and how often it reported.
class SliderTest : public WidgetStage {
protected:
    /// A track of 100 x 10 points across 110..210 at height 240, and a 10 x 10 thumb.
    void SetUp() override {
        WidgetStage::SetUp();
        slider = ControlSlider::create(picture("track.png", 100, 10, kRed), picture("progress.png", 100, 10, kGreen),
                                       picture("thumb.png", 10, 10, kBlue));
        ASSERT_NE(slider, nullptr);
        slider->setPosition(160, 240);
        slider->addHandler(ControlEvent::ValueChanged, [this](engine::Object* sender) {
            EXPECT_EQ(sender, slider);
            values.push_back(slider->getValue());
        });
        scene_->addChild(slider);
        stage_->step();
    }

    ControlSlider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, TheFingerSetsTheValueUnderIt) {
    struct Case {
        const char* name;
        float x, y;
        float value;
    };
    // The value is the distance along the track over its length: x 135 gives (135 - 110) / 100 =
    // 0.25. The last two touches land 3 and 4 points outside the track, less than the thumb's half
    // width of 5, so they count but are held to 1 and 0.
    const Case cases[] = {
        {"a quarter along", 135, 240, 0.25f},
        {"three quarters along", 185, 242, 0.75f},
        {"the start", 110, 240, 0},
        {"beyond the end, within half a thumb", 213, 240, 1},
        {"before the start, within half a thumb", 106, 238, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects 0.5, so a touch that does nothing cannot pass. setValue reports as well,
        // hence the clear after it.
        slider->setValue(0.5f);
        values.clear();
        tap(c.x, c.y);
        EXPECT_FLOAT_EQ(slider->getValue(), c.value);
        EXPECT_EQ(values.size(), 1u);
    }

    // Touches off the slider leave it alone, and go on to whoever is behind.
    slider->setValue(0.5f);
    values.clear();
    // Ten points above or below the centre is past the half height of 5, and ten beyond either end
    // is past the half thumb.
    for (auto [x, y] : {std::pair{160.0f, 250.0f}, {160, 230}, {220, 240}, {100, 240}}) tap(x, y);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(slider->getValue(), 0.5f);
}

TEST_F(SliderTest, DraggingFollowsTheFingerWithinTheLimits) {
    slider->setMinimumValue(10);
    slider->setMaximumValue(20);
    // Raising the minimum pulls the value up from the default range of 0 to 1.
    EXPECT_FLOAT_EQ(slider->getValue(), 10);
    values.clear();
    drag({160, 240}, {185, 300}, 5, false);  // off the track upwards: it still follows along
    // Only x counts: 185 is 0.75 along, and 10 + 0.75 * (20 - 10) = 17.5. The finger stays down,
    // so the moves below carry on the same touch.
    EXPECT_FLOAT_EQ(slider->getValue(), 17.5f);
    EXPECT_TRUE(slider->isHighlighted());
    EXPECT_EQ(slider->getThumbSprite()->getColor(), ControlSlider::kHeldThumbColor);
    stage_->move(1, 400, 300);
    stage_->step();
    EXPECT_FLOAT_EQ(slider->getValue(), 20);
    stage_->move(1, -50, 300);
    stage_->step();
    EXPECT_FLOAT_EQ(slider->getValue(), 10);
    stage_->up(1, -50, 300);
    stage_->step();
    // Lifting the finger where it already was adds no report.
    EXPECT_EQ(values.size(), 8u);  // the touch, five moves, two more
    EXPECT_FALSE(slider->isHighlighted());
    EXPECT_EQ(slider->getThumbSprite()->getColor(), engine::colors::kWhite);
}

TEST_F(SliderTest, ShowsProgressUpToTheThumb) {
    slider->setValue(0.5f);
    stage_->step();
    EXPECT_EQ(pixel(120, 240), kGreen);
    // At 0.5 the thumb covers 155..165, with progress to its left and bare track to its right.
    EXPECT_EQ(pixel(160, 240), kBlue);
    EXPECT_EQ(pixel(195, 240), kRed);
    slider->setValue(-3);  // kept within the limits
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    stage_->step();
    EXPECT_EQ(pixel(120, 240), kRed);
    // The thumb is centred on the value, so at 0 it covers 105..115 and hides the start of the
    // track.
    EXPECT_EQ(pixel(111, 240), kBlue);
    slider->setValue(7);
    EXPECT_FLOAT_EQ(slider->getValue(), 1);
    stage_->step();
    EXPECT_EQ(pixel(195, 240), kGreen);
    EXPECT_EQ(pixel(209, 240), kBlue);
    // Reports carry the limited values, not the -3 and 7 that were asked for.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0, 1}));
}

TEST_F(SliderTest, WithEmptyTrackAndProgressOnlyTheThumbShows) {
    // A sprite made without a picture draws nothing, but its content size still gives the slider
    // its extent and touch area.
    auto* track = engine::Sprite::create();
    track->setContentSize({170, 37});
    auto* progress = engine::Sprite::create();
    progress->setContentSize({170, 37});
    auto* bare = ControlSlider::create(track, progress, engine::Sprite::create("thumb.png"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContentSize(), engine::Size(170, 37));
    bare->setAnchorPoint({0.5f, 0.5f});
    bare->setPosition(160, 100);  // 75..245
    bare->setValue(0.5f);
    scene_->addChild(bare);
    stage_->step();
    EXPECT_EQ(pixel(160, 100), kBlue);
    EXPECT_EQ(pixel(100, 100), kBlack);
    // This is x 202.5, and y 110 is within the half height of 18.5 around 100.
    tap(75 + 170 * 0.75f, 110);
    EXPECT_FLOAT_EQ(bare->getValue(), 0.75f);
    stage_->step();
    EXPECT_EQ(pixel(75 + 170 * 0.75f, 100), kBlue);
}

TEST_F(SliderTest, ListensAtItsPriorityAndNotWhileDisabled) {
    slider->setValue(0.5f);
    slider->setEnabled(false);
    tap(135, 240);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.5f);
    // Enabled again, so that only the shield can be what stops the next touch.
    slider->setEnabled(true);

    auto* shield = Shield::create(-128);
    scene_->addChild(shield);
    stage_->step();
    tap(135, 240);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.5f);
    EXPECT_EQ(shield->touched, 1);
    // Lower numbers are asked first. At -129 the slider comes before the shield and keeps the
    // touch, so the shield's count stays at 1.
    slider->setTouchPriority(-129);
    tap(135, 240);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
    EXPECT_EQ(shield->touched, 1);
}

}  // namespace
