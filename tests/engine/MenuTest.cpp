// Menus under real fingers: which item acts for which touches, what each item shows, and how menus line items up.
#include <functional>
#include <string>
#include <vector>

#include "WidgetStage.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Node;
using engine::Vec2;

/// Everything that reaches a listener behind the menus.
class Behind : public engine::Layer {
public:
    static Behind* create() { return engine::createNode<Behind>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    // Adds the number of touches in the set, not one per call, so two fingers landing together
    // count as two.
    void touchesBegan(const engine::TouchSet& touches) override { touched += static_cast<int>(touches.size()); }
    int touched = 0;
};

class MenuTest : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        // Solid colours let one pixel tell an item's state: in build(), red and blue are the
        // normal pictures of A and B, and green is the selected one of both.
        picture("red.png", 40, 40, kRed);
        picture("blue.png", 40, 40, kBlue);
        picture("green.png", 40, 40, kGreen);
        picture("white.png", 40, 40, kWhite);
    }

    /// Two items side by side in a menu at (100, 100): A over (80..120, 80..120), B over (140..180, 80..120).
    void build() {
        // Every call starts from a fresh menu, so an item hidden, scaled or removed by one case
        // does not affect the next. The old holder leaves first, or two menus would compete for
        // the same touches.
        if (holder) holder->removeFromParent();
        acted.clear();
        holder = Node::create();
        // Each action appends its letter, so the string shows which items acted, in what order and
        // how often.
        a = MenuItemImage::create("red.png", "green.png", [this](engine::Object*) { acted += "A"; });
        b = MenuItemImage::create("blue.png", "green.png", [this](engine::Object*) { acted += "B"; });
        menu = Menu::createWithItems({a, b});
        menu->setPosition(100, 100);
        // Item positions are relative to the menu: 100 + 60 puts B's centre at 160, and its 40
        // points reach from 140 to 180.
        b->setPosition(60, 0);
        holder->addChild(menu);
        scene_->addChild(holder);
        stage_->step();
    }

public:
    // Public because the lambdas of the cases reach these through a MenuTest&, which protected
    // access from a derived test class would not allow. The raw pointers own nothing; the scene
    // tree keeps the nodes alive.
    Node* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* a = nullptr;
    MenuItemImage* b = nullptr;
    std::string acted;
};

enum class Phase { Down, Move, Up, Cancel };

// One touch event in window points. Events with the same id belong to the same finger.
struct Finger {
    Phase phase;
    float x, y;
    int id = 1;
};

// One row of the table: `before` changes the menu ahead of the first event, and `acted` is the
// exact string the item actions must leave behind.
struct Case {
    const char* name;
    std::vector<Finger> fingers;
    std::string acted;
    std::function<void(MenuTest&)> before = nullptr;
    /// Runs after the first finger's frame.
    std::function<void(MenuTest&)> whileHeld = nullptr;
};

// These points are the centres of A (100) and B (160) and the middle of the gap between them
// (130), where neither item lies.
const Finger kDownA{Phase::Down, 100, 100}, kUpA{Phase::Up, 100, 100};
const Finger kMoveB{Phase::Move, 160, 100}, kUpB{Phase::Up, 160, 100};
const Finger kMoveOff{Phase::Move, 130, 100}, kUpOff{Phase::Up, 130, 100};

// The item under the finger when it lifts acts, wherever the finger landed, provided that the
// touch began on an item. Items that are hidden, disabled or scaled to nothing do not act, whether
// the change is on them or on a node above them, but a fully transparent one does. Changes made
// while the finger is down count as well.
TEST_F(MenuTest, TheItemUnderTheLiftedFingerActs) {
    // Where the numbers come from: at scale 2, A reaches from 60 to 140, so a tap at 125 hits it
    // although it is outside the unscaled item. With B moved to offset 10, B covers 90..130 and
    // both items hold 115; B was added later and lies on top, so it acts.
    const Case cases[] = {
        {"tap on A", {kDownA, kUpA}, "A"},
        {"tap on B", {{Phase::Down, 160, 100}, kUpB}, "B"},
        {"tap between the items", {{Phase::Down, 130, 100}, kUpOff}, ""},
        {"tap on the corner", {{Phase::Down, 80, 80}, {Phase::Up, 80, 80}}, "A"},
        {"slide from A onto B", {kDownA, kMoveB, kUpB}, "B"},
        {"lift on B without a move", {kDownA, kUpB}, "B"},
        {"slide off A", {kDownA, kMoveOff, kUpOff}, ""},
        {"slide off A and back", {kDownA, kMoveOff, {Phase::Move, 100, 100}, kUpA}, "A"},
        {"cancelled", {kDownA, {Phase::Cancel, 100, 100}}, ""},
        {"a second finger is not followed", {kDownA, {Phase::Down, 160, 100, 2}, {Phase::Up, 160, 100, 2}, kUpA}, "A"},
        {"hidden", {kDownA, kUpA}, "", [](MenuTest& t) { t.a->setVisible(false); }},
        {"under a hidden node", {kDownA, kUpA}, "", [](MenuTest& t) { t.holder->setVisible(false); }},
        {"disabled", {kDownA, kUpA}, "", [](MenuTest& t) { t.a->setEnabled(false); }},
        {"menu disabled", {kDownA, kUpA}, "", [](MenuTest& t) { t.menu->setEnabled(false); }},
        {"transparent", {kDownA, kUpA}, "A", [](MenuTest& t) { t.a->setOpacity(0); }},
        {"scale 0", {kDownA, kUpA}, "", [](MenuTest& t) { t.a->setScale(0); }},
        {"scale 0, near the window's corner",
         {{Phase::Down, 20, 20}, {Phase::Up, 20, 20}},
         "",
         [](MenuTest& t) { t.a->setScale(0); }},
        {"under a node of scale 0", {kDownA, kUpA}, "", [](MenuTest& t) { t.holder->setScale(0); }},
        {"scaled up", {{Phase::Down, 125, 100}, {Phase::Up, 125, 100}}, "A", [](MenuTest& t) { t.a->setScale(2); }},
        {"the top one of two",
         {{Phase::Down, 115, 100}, {Phase::Up, 115, 100}},
         "B",
         [](MenuTest& t) { t.b->setPosition(10, 0); }},
        {"disabled while held", {kDownA, kUpA}, "", nullptr, [](MenuTest& t) { t.a->setEnabled(false); }},
        {"hidden while held", {kDownA, kUpA}, "", nullptr, [](MenuTest& t) { t.a->setVisible(false); }},
        {"under a node hidden while held",
         {kDownA, kUpA},
         "",
         nullptr,
         [](MenuTest& t) { t.holder->setVisible(false); }},
        {"removed while held", {kDownA, kUpA}, "", nullptr, [](MenuTest& t) { t.a->removeFromParent(); }},
        {"disabled and enabled again while held, then moved",
         {kDownA, {Phase::Move, 101, 100}, kUpA},
         "A",
         nullptr,
         [](MenuTest& t) {
             // Both calls fall between two frames with the finger still down. The one-point move
             // that follows finds A enabled again, and the lift must still make it act.
             t.a->setEnabled(false);
             t.a->setEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        engine::Ref<MenuItem> keepA(a), keepB(b);  // for the checks after a removal
        // No frame runs between this change and the first touch, so the menu must judge its items
        // by their present state, not by what was last drawn.
        if (c.before) c.before(*this);
        bool first = true;
        for (const Finger& finger : c.fingers) {
            switch (finger.phase) {
                case Phase::Down:
                    stage_->down(finger.id, finger.x, finger.y);
                    break;
                case Phase::Move:
                    stage_->move(finger.id, finger.x, finger.y);
                    break;
                case Phase::Up:
                    stage_->up(finger.id, finger.x, finger.y);
                    break;
                case Phase::Cancel:
                    stage_->cancel(finger.id, finger.x, finger.y);
                    break;
            }
            // Each event gets a frame of its own, so the menu handles it before the next one is
            // sent.
            stage_->step();
            // Runs once the first event has been handled, so the change meets a touch that the
            // menu is already following.
            if (first && c.whileHeld) c.whileHeld(*this);
            first = false;
        }
        EXPECT_EQ(acted, c.acted);
        // However a case ends, the menu must have let go of its touch and left no item looking
        // pressed.
        EXPECT_FALSE(menu->isTrackingTouch());
        EXPECT_FALSE(a->isSelected() || b->isSelected());
    }
}

TEST_F(MenuTest, SwallowsWhatItTakesUnlessToldNotTo) {
    auto* behind = Behind::create();
    // Added ahead of the menu, so that the menu lies above it and has the first say on a touch.
    scene_->addChild(behind);
    build();
    tap(100, 100);
    tap(130, 100);
    EXPECT_EQ(acted, "A");
    EXPECT_EQ(behind->touched, 1);  // only the tap between the items

    // Swallowing decides only whether the touch goes further: the item still acts, and now the
    // layer behind counts the tap too.
    menu->setSwallowsTouches(false);
    tap(100, 100);
    EXPECT_EQ(acted, "AA");
    EXPECT_EQ(behind->touched, 2);
}

TEST_F(MenuTest, ListensAtItsPriority) {
    build();
    // Lower numbers hear a touch first. At its default priority the menu comes before a shield at
    // -100 and the shield hears nothing.
    auto* shield = Shield::create(-100);
    scene_->addChild(shield);
    stage_->step();
    tap(100, 100);
    EXPECT_EQ(acted, "A");
    EXPECT_EQ(shield->touched, 0);

    // -50 comes after -100, so now the shield takes the tap and the menu does not act. The change
    // must work on a menu that is already on stage.
    menu->setTouchPriority(-50);
    tap(100, 100);
    EXPECT_EQ(acted, "A");
    EXPECT_EQ(shield->touched, 1);
}

// A disabled item takes no touches itself, yet menus among its children still do. The nested menu
// stands at (20, 20) from A's lower left corner at (80, 80), so a tap at (100, 100) lands on its
// item.
TEST_F(MenuTest, AMenuInsideADisabledItemWorks) {
    build();
    a->setEnabled(false);
    auto* inner = MenuItemImage::create("blue.png", "", [this](engine::Object*) { acted += "C"; });
    auto* nested = Menu::createWithItem(inner);
    nested->setPosition(20, 20);  // the centre of A
    a->addChild(nested);
    stage_->step();
    tap(100, 100);
    EXPECT_EQ(acted, "C");
}

TEST_F(MenuTest, LeavingTheStageWhileHeldForgetsTheTouch) {
    build();
    stage_->down(1, 100, 100);
    stage_->step();
    EXPECT_TRUE(a->isSelected());
    // The scene's hold on the node ends with the removal, so the test keeps one of its own until
    // the node has been added again. Releasing earlier could destroy it.
    holder->retain();
    holder->removeFromParentAndCleanup(false);
    // The finger lifts while the menu is off stage, so the menu cannot rely on hearing the end of
    // the touch: it has to drop the touch when it leaves.
    stage_->up(1, 100, 100);
    stage_->step();
    EXPECT_FALSE(menu->isTrackingTouch());
    EXPECT_FALSE(a->isSelected());
    scene_->addChild(holder);
    holder->release();
    stage_->step();
    EXPECT_EQ(acted, "");
    // A touch left over from before would block this one, so a working tap shows that the menu
    // started afresh.
    tap(100, 100);
    EXPECT_EQ(acted, "A");
}

TEST_F(MenuTest, ItemsShowThePictureOfTheirState) {
    build();
    auto* plain = MenuItemImage::create("blue.png", "");
    auto* three = MenuItemImage::create("red.png", "green.png", "white.png");
    auto* pictures = Menu::createWithItems({plain, three});
    pictures->setPosition(100, 300);
    three->setPosition(60, 0);
    scene_->addChild(pictures);
    stage_->step();
    EXPECT_EQ(pixel(100, 300), kBlue);
    EXPECT_EQ(pixel(160, 300), kRed);
    EXPECT_EQ(three->getContentSize(), engine::Size(40, 40));
    EXPECT_EQ(three->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Held: the selected picture, or the normal one when there is none.
    stage_->down(1, 160, 300);
    // A second finger on A, in the other menu: each menu follows a touch of its own at the same
    // time.
    stage_->down(2, 100, 100);
    stage_->step();
    EXPECT_EQ(pixel(160, 300), kGreen);
    EXPECT_EQ(pixel(100, 100), kGreen);
    // Cancelled, not lifted, so that A goes back to normal without its action running.
    stage_->cancel(1, 160, 300);
    stage_->cancel(2, 100, 100);
    stage_->step();
    EXPECT_EQ(pixel(160, 300), kRed);

    three->setEnabled(false);
    plain->setEnabled(false);
    stage_->step();
    EXPECT_EQ(pixel(160, 300), kWhite);
    // With no disabled picture, the normal one stays on show.
    EXPECT_EQ(pixel(100, 300), kBlue);

    // Swapping pictures, as a switch between two states does.
    three->setEnabled(true);
    three->setNormalImage("blue.png");
    three->setSelectedImage("white.png");
    stage_->step();
    EXPECT_EQ(pixel(160, 300), kBlue);
    stage_->down(1, 160, 300);
    stage_->step();
    EXPECT_EQ(pixel(160, 300), kWhite);
    stage_->up(1, 160, 300);
    stage_->step();
    EXPECT_EQ(pixel(160, 300), kBlue);
    // The item adopts a picture set later as its child, as it does the ones given at creation.
    EXPECT_EQ(three->getNormalImage()->getParent(), three);
}

// A sprite can have only one parent and be added only once, so the item must keep a shared picture
// as its child until the last state that uses it lets go.
TEST_F(MenuTest, OnePictureMayServeSeveralStates) {
    auto* shared = engine::Sprite::create("red.png");
    auto* item = engine::MenuItemSprite::create(shared, shared, shared);
    auto* menu = Menu::createWithItem(item);
    menu->setPosition(100, 100);
    scene_->addChild(menu);
    // The normal and disabled states give up the shared sprite here, but the selected state still
    // uses it, so it must stay a child of the item.
    item->setNormalImage(engine::Sprite::create("blue.png"));
    item->setDisabledImage(nullptr);
    stage_->step(2);
    EXPECT_EQ(pixel(100, 100), kBlue);
    EXPECT_EQ(item->getSelectedImage(), shared);
    EXPECT_EQ(shared->getParent(), item);
    stage_->down(1, 100, 100);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kRed);
    // Done while the item is held: the display falls back to the normal picture at once. No state
    // uses the shared sprite any more, so it leaves, and blue is the one child left.
    item->setSelectedImage(nullptr);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kBlue);
    EXPECT_EQ(item->getChildrenCount(), 1);
    stage_->up(1, 100, 100);
    stage_->step();
}

TEST_F(MenuTest, OpacityAndColourReachTheItemsPictures) {
    auto* item = MenuItemImage::create("white.png", "red.png");
    auto* menu = Menu::createWithItem(item);
    menu->setPosition(100, 100);
    auto* child = engine::Sprite::create("white.png");
    // Child positions count from the item's lower left corner at (80, 80), which puts this
    // sprite's centre at (180, 100).
    child->setPosition(100, 20);  // to the right of the item
    item->addChild(child);
    scene_->addChild(menu);
    item->setColor({0, 255, 0});
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(pixel(180, 100), kWhite);  // other children keep their own colour

    // Opacity, like colour, goes to the state pictures only, so the item vanishes while its child
    // stays.
    item->setOpacity(0);
    stage_->step();
    EXPECT_EQ(pixel(100, 100), kBlack);
    EXPECT_EQ(pixel(180, 100), kWhite);

    // A new picture takes the item's look, and the item's other children stay on top of it.
    item->setOpacity(255);
    item->setNormalImage("blue.png");
    // Moves the child's centre to (120, 100), so that it covers 100..140 and overlaps the right
    // half of the item. At 90 only the item's picture shows; at 110 both are there and the child
    // must win.
    child->setPosition(40, 20);
    stage_->step();
    EXPECT_EQ(pixel(90, 100), kBlack);  // blue tinted green
    EXPECT_EQ(pixel(110, 100), kWhite);
}

TEST_F(MenuTest, ANewMenuStandsAtTheWindowsCentreAndCentresWhatItAligns) {
    picture("tall.png", 10, 30, kRed);
    auto* menu = Menu::create();
    // A window of 320 x 480 has its centre at (160, 240).
    EXPECT_EQ(menu->getPosition(), Vec2(160, 240));
    EXPECT_EQ(menu->getContentSize(), engine::Size(320, 480));

    auto* small = MenuItemImage::create("red.png", "");
    auto* tall = MenuItemImage::create("tall.png", "");
    small->setScale(0.5f);  // 20 x 20 as laid out
    menu->addChild(small);
    menu->addChild(tall);
    menu->alignItemsVerticallyWithPadding(10);  // 20 + 10 + 30 high
    // The 60 points are centred on 0 and filled from the top in the order of adding: small spans
    // 30 to 10, centre 20; after the gap, tall spans 0 to -30, centre -15.
    EXPECT_EQ(small->getPosition(), Vec2(0, 20));
    EXPECT_EQ(tall->getPosition(), Vec2(0, -15));
    menu->alignItemsHorizontallyWithPadding(10);  // 20 + 10 + 10 wide
    // The 40 points run from -20 to 20, left to right: small spans -20 to 0, centre -10; after the
    // gap, tall spans 10 to 20, centre 15.
    EXPECT_EQ(small->getPosition(), Vec2(-10, 0));
    EXPECT_EQ(tall->getPosition(), Vec2(15, 0));

    auto* alone = Menu::createWithItem(MenuItemImage::create("red.png", ""));
    // Padding counts only between items, so a lone item stays at the centre however large the
    // padding.
    alone->alignItemsHorizontallyWithPadding(80);
    EXPECT_EQ(alone->getChildren()[0]->getPosition(), Vec2(0, 0));
    alone->alignItemsVertically();
    EXPECT_EQ(alone->getChildren()[0]->getPosition(), Vec2(0, 0));
}

TEST_F(MenuTest, AMissingPictureGivesNoItem) {
    EXPECT_EQ(MenuItemImage::create("nowhere.png", ""), nullptr);
    // An empty name means that the state has no picture, but a name that cannot be loaded fails
    // the whole item, even when the normal picture is there.
    EXPECT_EQ(MenuItemImage::create("red.png", "absent.png"), nullptr);
    auto errors = stage_->takeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("nowhere.png"), std::string::npos);
    EXPECT_NE(errors[1].find("absent.png"), std::string::npos);
    // A menu leaves out the button that could not be made.
    auto* menu = Menu::createWithItems({nullptr, MenuItemImage::create("red.png", "")});
    EXPECT_EQ(menu->getChildrenCount(), 1);
}

}  // namespace
