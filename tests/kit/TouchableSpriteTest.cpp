// Dragging a tool with real fingers: who owns the drag, what the listener hears, and where the tool ends up.
#include "KitStage.h"
#include "Recorders.h"
#include "engine/core/Director.h"
#include "kit/WVTouchableSprite.h"

namespace {

// Writes the drag's callbacks down in order. With stopOnMove set it also switches the sprite's
// touch off from inside the move callback, while that move is still being delivered.
class Listener : public WVTouchableSpriteDelegate {
public:
    void didStartMovingSprite(WVTouchableSprite*) override { heard("start"); }
    void didMoveSprite(WVTouchableSprite* sprite) override {
        heard("move");
        if (stopOnMove) sprite->setTouchEnabled(false);
    }
    void didEndMovingSprite(WVTouchableSprite*) override { heard("end"); }
    Heard heard;
    bool stopOnMove = false;
};

class TouchableSprite : public KitStage {
protected:
    // Puts a tool on the given parent, or on the test's layer if there is none. Tools made here
    // share listener_, so their events add up in one list unless a test sets another delegate.
    WVTouchableSprite* tool(const char* file, engine::Vec2 at, engine::Node* parent = nullptr) {
        WVTouchableSprite* sprite = WVTouchableSprite::spriteWithFileName(file);
        sprite->setDelegate(&listener_);
        sprite->setPosition(at);
        (parent ? parent : layer_)->addChild(sprite);
        return sprite;
    }
    Listener listener_;
};

TEST_F(TouchableSprite, SmallToolsAreGrabbedWithinFiftyPointsAndLargeOnesOnTheirOwnBox) {
    struct Case {
        const char* file;
        float dx, dy;
        bool grabbed;
    };
    // The small tool has a box of fifty points, 25 to each side of its centre: 20 and 24 are
    // inside, 26 is outside. The large one measures 100 by 80, so its limits are 50 across and 40
    // up: 49 is inside, 55 and 41 are outside.
    const Case cases[] = {
        {"tool20.png", 20, 0, true},  {"tool20.png", 26, 0, false},  {"tool20.png", 0, -24, true},
        {"tool100.png", 49, 0, true}, {"tool100.png", 55, 0, false}, {"tool100.png", 0, 41, false},
    };
    for (const Case& c : cases) {
        // A fresh listener for each case, as the count of starts would otherwise carry over from
        // the case before.
        Listener listener;
        WVTouchableSprite* sprite = WVTouchableSprite::spriteWithFileName(c.file);
        sprite->setDelegate(&listener);
        sprite->setPosition(160, 240);
        layer_->addChild(sprite);
        step();
        tap(160 + c.dx, 240 + c.dy);
        EXPECT_EQ(listener.heard.count("start"), c.grabbed ? 1 : 0) << c.file << " at " << c.dx << ", " << c.dy;
        // Taken out while its listener still exists, and before the next case taps around the same
        // spot.
        sprite->removeFromParent();
        step();
    }
}

TEST_F(TouchableSprite, CustomRectangleReplacesTheMinimumBox) {
    WVTouchableSprite* sprite = tool("tool100.png", {160, 240});
    // The rectangle is in the picture's own coordinates. A picture of 100 by 80 centred on 160,
    // 240 has its corner at 110, 200, so the rectangle covers 110 to 120 by 200 to 210. The tap at
    // 115, 205 is in its middle, while the centre of the picture is now outside.
    sprite->setRect({0, 0, 10, 10});  // the lower left corner of the picture only
    step();
    tap(160, 240);
    EXPECT_EQ(listener_.heard.count("start"), 0);
    tap(115, 205);
    EXPECT_EQ(listener_.heard.count("start"), 1);
}

TEST_F(TouchableSprite, TheFingerThatPickedItUpOwnsTheDrag) {
    auto* beneath = engine::createNode<SceneTouches>();
    // Lies below the tool and shows which fingers the tool lets through: a touch the tool claims
    // is swallowed and leaves the count alone.
    layer_->addChild(beneath, -1);
    WVTouchableSprite* sprite = tool("tool20.png", {100, 100});
    step();

    stage_->down(1, 100, 100);
    step();
    stage_->down(2, 105, 100);  // a second finger on the tool does not take it over
    step();
    stage_->move(2, 200, 200);
    step();
    stage_->up(2, 200, 200);
    step();
    // The second finger has landed, moved and lifted by now, and none of it may show up as a move
    // or an end.
    EXPECT_EQ(listener_.heard.events, (std::vector<std::string>{"start"}));
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(beneath->began, 1) << "the second finger goes on to the scene";

    stage_->move(1, 130, 90);
    step();
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(130, 90));
    stage_->up(1, 130, 90);
    step();
    EXPECT_EQ(listener_.heard.events, (std::vector<std::string>{"start", "move", "end"}));
    EXPECT_EQ(beneath->began, 1) << "the dragging finger is swallowed";
}

TEST_F(TouchableSprite, FollowsTheFingerInsideAScaledAndTurnedParent) {
    engine::Node* tray = engine::Node::create();
    tray->setPosition(50, 60);
    tray->setScale(2);
    tray->setRotation(90);
    layer_->addChild(tray);
    WVTouchableSprite* sprite = tool("tool20.png", {10, 10}, tray);
    step();
    // The finger is placed in screen coordinates while the sprite's position counts in the tray's.
    // With the tray at double size and a quarter turn, a screen move of 30 and -12 becomes 15
    // along one of the tray's axes and 6 along the other. Adding the screen move to the position
    // directly would send the tool elsewhere.
    engine::Vec2 start = sprite->convertToWorldSpaceAR({0, 0});
    stage_->down(1, start.x, start.y);
    step();
    stage_->move(1, start.x + 30, start.y - 12);
    step();
    engine::Vec2 now = sprite->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(now.x, start.x + 30, 1e-3);
    EXPECT_NEAR(now.y, start.y - 12, 1e-3);
    stage_->up(1, start.x + 30, start.y - 12);
    step();
}

TEST_F(TouchableSprite, LeavingTheSceneMidDragReportsTheEndOnce) {
    WVTouchableSprite* sprite = tool("tool20.png", {100, 100});
    step();
    stage_->down(1, 100, 100);
    step();
    stage_->move(1, 110, 100);
    step();
    // No frame runs between the removal and the check, so the end has to be reported during the
    // removal itself. The finger is still down, and its later move and lift must find no drag.
    sprite->removeFromParent();
    EXPECT_EQ(listener_.heard.events, (std::vector<std::string>{"start", "move", "end"}));
    stage_->move(1, 140, 100);
    stage_->up(1, 140, 100);
    step();
    EXPECT_EQ(listener_.heard.count("end"), 1);

    // A scene pushed over the drag cancels it: one end too.
    sprite = tool("tool20.png", {200, 200});
    step();
    stage_->down(3, 200, 200);
    step();
    director().pushScene(engine::Scene::create());
    step(2);
    // The count runs on from the first half of the test: one end for the removed tool, one for the
    // covered one. Returning to the scene must not add a third.
    EXPECT_EQ(listener_.heard.count("end"), 2);
    stage_->up(3, 200, 200);
    director().popScene();
    step(2);
    EXPECT_EQ(listener_.heard.count("end"), 2);
}

TEST_F(TouchableSprite, SwitchingTouchOffMidDragEndsItSilently) {
    listener_.stopOnMove = true;
    WVTouchableSprite* sprite = tool("tool20.png", {100, 100});
    step();
    stage_->down(1, 100, 100);
    step();
    stage_->move(1, 120, 100);
    step();
    // The first move, to 120, still counts; the callback it triggers switches touch off. This
    // second one must neither move the tool to 160 nor be heard, and the lift brings no end.
    stage_->move(1, 160, 100);
    stage_->up(1, 160, 100);
    step();
    EXPECT_EQ(listener_.heard.events, (std::vector<std::string>{"start", "move"}));
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(120, 100));
    EXPECT_FALSE(sprite->isDragging());
}

TEST_F(TouchableSprite, AToolInsideAHiddenLayerCannotBePickedUp) {
    engine::Node* drawer = engine::Node::create();
    layer_->addChild(drawer);
    // This tool is itself visible and only its parent is hidden, so a check of the sprite's own
    // flag would not be enough. The other tool covers the plain case.
    tool("tool20.png", {100, 100}, drawer);
    WVTouchableSprite* hidden = tool("tool20.png", {200, 100});
    hidden->setVisible(false);
    drawer->setVisible(false);
    step();
    tap(100, 100);
    tap(200, 100);
    EXPECT_TRUE(listener_.heard.events.empty());
}

TEST_F(TouchableSprite, TheLaterOfTwoOverlappingToolsTakesTheTouch) {
    Listener first, second;
    WVTouchableSprite* a = tool("tool20.png", {100, 100});
    a->setDelegate(&first);
    step();
    WVTouchableSprite* b = tool("tool20.png", {105, 100});
    b->setDelegate(&second);
    step();
    // Inside both boxes, which reach from 75 to 125 and from 80 to 130. Both tools have the same
    // parent and no order of their own, so the one added later has to win and keep the touch from
    // the other.
    tap(102, 100);
    EXPECT_EQ(first.heard.count("start"), 0);
    EXPECT_EQ(second.heard.count("start"), 1);
}

}  // namespace
