// Control buttons under real fingers: the events each touch sequence sends, the background of each state, their size
// and their zoom while pressed.
#include <functional>
#include <string>
#include <vector>

#include "WidgetStage.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"

namespace {

using engine::ControlButton;
using engine::ControlEvent;
using engine::ControlState;
using engine::Scale9Sprite;
using engine::Size;

class ControlButtonTest : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        picture("normal.png", 40, 20, kRed);
        picture("highlighted.png", 40, 20, kGreen);
        picture("disabled.png", 40, 20, kWhite);
        picture("selected.png", 40, 20, kBlue);
    }

    /// A button over (80..120, 90..110) that writes a letter for each event it sends.
public:
    // Builds a fresh button inside a holder node and replaces the one before, so one test can run
    // many cases. It is public, like the fields below, because the cases reach the fixture through
    // a ControlButtonTest reference, for which protected access from the test's own class would
    // not compile.
    void build() {
        if (holder) holder->removeFromParent();
        events.clear();
        holder = engine::Node::create();
        button = ControlButton::create(Scale9Sprite::create("normal.png"));
        button->setPosition(100, 100);
        const std::pair<ControlEvent, char> letters[] = {
            {ControlEvent::TouchDown, 'D'},        {ControlEvent::TouchDragInside, 'I'},
            {ControlEvent::TouchDragOutside, 'O'}, {ControlEvent::TouchDragEnter, 'E'},
            {ControlEvent::TouchDragExit, 'X'},    {ControlEvent::TouchUpInside, 'U'},
            {ControlEvent::TouchUpOutside, 'u'},   {ControlEvent::TouchCancel, 'C'},
        };
        for (auto [event, letter] : letters) {
            // The letter is captured by value, as the loop variable is gone by the time an event
            // arrives.
            button->addHandler(event, [this, letter](engine::Object* sender) {
                EXPECT_EQ(sender, button);
                events += letter;
            });
        }
        holder->addChild(button);
        scene_->addChild(holder);
        // One frame passes before a test touches the button, so that it is on stage and drawn.
        stage_->step();
    }

    // A parent of its own lets tests hide or remove what is above the button without touching the
    // rest of the scene.
    engine::Node* holder = nullptr;
    ControlButton* button = nullptr;
    std::string events;
};

enum class Phase { Down, Move, Up, Cancel };

struct Finger {
    Phase phase;
    float x, y;
};

// One touch sequence and the letters it should produce. `before` runs once the button is built and
// before the first touch; `whileHeld` runs after the frame of the first touch, while the finger is
// still down. Either may be empty.
struct Case {
    const char* name;
    std::vector<Finger> fingers;
    std::string events;
    std::function<void(ControlButtonTest&)> before = nullptr;
    std::function<void(ControlButtonTest&)> whileHeld = nullptr;
};

// The button covers x from 80 to 120, so 105 is still inside and 150 is outside.
const Finger kDown{Phase::Down, 100, 100}, kUp{Phase::Up, 100, 100}, kMoveIn{Phase::Move, 105, 100};
const Finger kMoveOut{Phase::Move, 150, 100}, kUpOut{Phase::Up, 150, 100};

TEST_F(ControlButtonTest, SendsTheEventsOfEachTouchSequence) {
    // Crossing the edge sends its own event in place of the plain drag. In "out and back in" the
    // finger goes down (D), crosses to 150 (X), moves on outside to 160 (O), returns to 105 (E)
    // and lifts (U). Lifting outside without a move sends no exit. A button disabled, hidden or
    // taken off the stage while held sends nothing more, not even a cancel.
    const Case cases[] = {
        {"tap", {kDown, kUp}, "DU"},
        {"tap on the corner", {{Phase::Down, 80, 90}, {Phase::Up, 80, 90}}, "DU"},
        {"drag inside", {kDown, kMoveIn, kUp}, "DIU"},
        {"out and back in", {kDown, kMoveOut, {Phase::Move, 160, 100}, kMoveIn, kUp}, "DXOEU"},
        {"lifted outside", {kDown, kMoveOut, kUpOut}, "DXu"},
        {"lifted outside without a move", {kDown, kUpOut}, "Du"},
        {"cancelled", {kDown, {Phase::Cancel, 100, 100}}, "DC"},
        {"tap beside it", {{Phase::Down, 130, 100}, {Phase::Up, 130, 100}}, ""},
        {"disabled", {kDown, kUp}, "", [](ControlButtonTest& t) { t.button->setEnabled(false); }},
        {"hidden", {kDown, kUp}, "", [](ControlButtonTest& t) { t.button->setVisible(false); }},
        {"under a hidden node", {kDown, kUp}, "", [](ControlButtonTest& t) { t.holder->setVisible(false); }},
        {"transparent", {kDown, kUp}, "DU", [](ControlButtonTest& t) { t.button->setOpacity(0); }},
        {"scale 0", {kDown, kUp}, "", [](ControlButtonTest& t) { t.button->setScale(0); }},
        {"scale 0, near the window's corner",
         {{Phase::Down, 10, 10}, {Phase::Up, 10, 10}},
         "",
         [](ControlButtonTest& t) { t.button->setScale(0); }},
        {"disabled while held", {kDown, kUp}, "D", nullptr, [](ControlButtonTest& t) { t.button->setEnabled(false); }},
        {"hidden while held",
         {kDown, kMoveIn, kUp},
         "D",
         nullptr,
         [](ControlButtonTest& t) { t.button->setVisible(false); }},
        {"left the stage while held",
         {kDown, kUp},
         "D",
         nullptr,
         [](ControlButtonTest& t) { t.holder->removeFromParentAndCleanup(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        // Keeps the button alive through the case that takes its holder off the stage, since its
        // state is still read at the end.
        engine::Ref<ControlButton> keep(button);
        if (c.before) c.before(*this);
        bool first = true;
        for (const Finger& finger : c.fingers) {
            switch (finger.phase) {
                case Phase::Down:
                    stage_->down(1, finger.x, finger.y);
                    break;
                case Phase::Move:
                    stage_->move(1, finger.x, finger.y);
                    break;
                case Phase::Up:
                    stage_->up(1, finger.x, finger.y);
                    break;
                case Phase::Cancel:
                    stage_->cancel(1, finger.x, finger.y);
                    break;
            }
            // A frame passes after each touch event, so the change made by `whileHeld` comes
            // between two touches and not in the middle of one.
            stage_->step();
            if (first && c.whileHeld) c.whileHeld(*this);
            first = false;
        }
        EXPECT_EQ(events, c.events);
        // However the sequence ended, the button must not stay pressed.
        EXPECT_FALSE(button->isPushed());
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(ControlButtonTest, ShowsTheBackgroundOfItsStateOrTheNormalOne) {
    build();
    // Without the zoom the button keeps its size, so the pixels depend on the background alone.
    button->setZoomOnTouchDown(false);
    button->setBackgroundSpriteForState(Scale9Sprite::create("highlighted.png"), ControlState::Highlighted);
    button->setBackgroundSpriteForState(Scale9Sprite::create("disabled.png"), ControlState::Disabled);
    button->setBackgroundSpriteForState(Scale9Sprite::create("selected.png"), ControlState::Selected);
    // This one has a normal background and nothing else, to show what a state without a picture
    // falls back to.
    auto* plain = ControlButton::create(Scale9Sprite::create("normal.png"));
    plain->setPosition(200, 100);
    scene_->addChild(plain);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kRed);

    // Two fingers, so both buttons are held at the same time.
    stage_->down(1, 100, 100);
    stage_->down(2, 200, 100);
    stage_->step();
    EXPECT_EQ(button->getState(), ControlState::Highlighted);
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(pixel(200, 100), kRed);  // no highlighted background: the normal one
    stage_->up(1, 100, 100);
    stage_->up(2, 200, 100);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kRed);

    button->setSelected(true);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kBlue);
    // Pressed while selected, and back to selected when let go.
    stage_->down(1, 100, 100);
    // While pressed, the highlighted picture wins over the selected one, but the selection itself
    // is kept.
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kGreen);
    stage_->up(1, 100, 100);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kBlue);
    button->setSelected(false);

    button->setEnabled(false);
    plain->setEnabled(false);
    stage_->step();
    EXPECT_EQ(button->getState(), ControlState::Disabled);
    EXPECT_EQ(pixel(100, 100), kWhite);
    EXPECT_EQ(pixel(200, 100), kRed);
    // Clearing the highlight must not turn a disabled button back to normal.
    button->setHighlighted(false);  // stays disabled
    EXPECT_EQ(button->getState(), ControlState::Disabled);
    button->setEnabled(true);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kRed);
}

TEST_F(ControlButtonTest, TakesThePreferredSizeOrItsPictures) {
    build();
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    button->setPreferredSize({80, 40});  // 60..140, 80..120
    EXPECT_EQ(button->getContentSize(), Size(80, 40));
    stage_->step();
    // Two points just inside opposite corners and one just outside the right edge show that the
    // picture was stretched to the whole new size.
    EXPECT_EQ(pixel(62, 82), kRed);
    EXPECT_EQ(pixel(138, 118), kRed);
    EXPECT_EQ(pixel(142, 100), kBlack);
    // This point lies outside the old area of 80..120 by 90..110, so the touch area has grown with
    // the size.
    tap(135, 115);
    EXPECT_EQ(events, "DU");

    // A child put at the centre of the picture's size stays over the background.
    auto* badge = engine::Sprite::create(picture("badge.png", 4, 4, kBlue));
    badge->setPosition(40, 20);
    button->addChild(badge);
    // The new background is added after the badge, yet it must still be drawn beneath it.
    button->setBackgroundSpriteForState(Scale9Sprite::create("normal.png"), ControlState::Normal);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kBlue);
    EXPECT_EQ(pixel(70, 100), kRed);
}

TEST_F(ControlButtonTest, ATitleSitsAtTheCentreOfABackgroundFittedToIt) {
    auto* title = engine::Sprite::create(picture("title.png", 20, 10, kBlue));
    auto* button = ControlButton::create(title, Scale9Sprite::create("normal.png"));
    // The title's 20 by 10 plus a margin of 24 at each side and 12 above and below gives 68 by 34,
    // whose centre is the (34, 17) checked next.
    EXPECT_EQ(button->getContentSize(), Size(20 + 2 * 24, 10 + 2 * 12));
    EXPECT_EQ(title->getPosition(), engine::Vec2(34, 17));
    button->setPosition(160, 240);
    scene_->addChild(button);
    stage_->step();
    EXPECT_EQ(pixel(160, 240), kBlue);
    // The button spans x from 126 to 194, the title 150 to 170, so this point shows background.
    EXPECT_EQ(pixel(130, 240), kRed);

    // A zero leaves that dimension open. It then takes the title's bare height of 10, without the
    // margins used above.
    button->setPreferredSize({100, 0});  // the height follows the title
    EXPECT_EQ(button->getContentSize(), Size(100, 10));
}

TEST_F(ControlButtonTest, GrowsWhilePressedUnlessToldNot) {
    build();
    button->setScale(0.8f);
    stage_->down(1, 100, 100);
    stage_->step(5);
    // Pressing enlarges the button by a tenth of its own scale, 0.8 * 1.1, not to a fixed size.
    EXPECT_FLOAT_EQ(button->getScale(), 0.88f);
    stage_->up(1, 100, 100);
    stage_->step(5);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);

    // Pressed again before the zoom ends: it comes back to the same scale.
    stage_->down(1, 100, 100);
    // One frame per touch leaves the zooms unfinished. If the button took its current scale as the
    // one to return to, the size would drift with each interrupted press.
    stage_->step();
    stage_->move(1, 150, 100);
    stage_->step();
    stage_->move(1, 100, 100);
    stage_->step();
    stage_->up(1, 100, 100);
    stage_->step(5);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);

    button->setZoomOnTouchDown(false);
    stage_->down(1, 100, 100);
    stage_->step(5);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    stage_->up(1, 100, 100);
    stage_->step();
    // Three presses: DU, then DXEU for the one that left and came back, then DU without the zoom.
    EXPECT_EQ(events, "DUDXEUDU");
}

TEST_F(ControlButtonTest, ListensAtPriorityOneUnlessToldOtherwise) {
    build();
    auto* shield = Shield::create(0);
    scene_->addChild(shield);
    stage_->step();
    tap(100, 100);
    // The shield listens at 0, ahead of the button's 1, and takes the touch, so the button hears
    // nothing.
    EXPECT_EQ(events, "");
    EXPECT_EQ(shield->touched, 1);

    // Lower numbers are asked first; the button now takes the touch before the shield, whose count
    // stays at 1.
    button->setTouchPriority(-128);
    tap(100, 100);
    EXPECT_EQ(events, "DU");
    EXPECT_EQ(shield->touched, 1);
}

TEST_F(ControlButtonTest, HandlersHearTheEventsTheyAskedFor) {
    build();
    int both = 0;
    // One handler can be registered for several events joined with |, and a tap sends both of
    // these.
    button->addHandler(ControlEvent::TouchDown | ControlEvent::TouchUpInside, [&both](engine::Object*) { ++both; });
    tap(100, 100);
    EXPECT_EQ(both, 2);
    // Takes the press away from this handler but leaves it the release, so the next tap adds one.
    // It also removes the handler from build() that writes D, hence the single U at the end.
    button->removeHandlers(ControlEvent::TouchDown);
    tap(100, 100);
    EXPECT_EQ(both, 3);
    EXPECT_EQ(events, "DUU");
}

TEST_F(ControlButtonTest, AHandlerMayRemoveItsButton) {
    build();
    // The handler drops the holder's parent while the button is still sending its event. This
    // reference keeps the holder, and with it the button, alive until the test has looked at both.
    engine::Ref<engine::Node> keep(holder);
    button->addHandler(ControlEvent::TouchUpInside, [this](engine::Object*) { holder->removeFromParent(); });
    tap(100, 100);
    EXPECT_EQ(events, "DU");
    EXPECT_EQ(holder->getParent(), nullptr);
}

}  // namespace
