// Who hears a touch, a key or a reading, and in what order.
#include <gtest/gtest.h>

#include "Listener.h"
#include "StageTest.h"

namespace {

using engine::TouchMode;
using Log = Listener::Log;

class Dispatch : public StageTest {
protected:
    // Adding a listener to the running scene registers it, so the order of these calls is the
    // order of registration the tests rely on. With a parent given, it goes below that node
    // instead.
    Listener* single(const std::string& name, int priority, bool swallows = false, engine::Node* parent = nullptr) {
        Listener* made = Listener::make(log_, name, TouchMode::OneByOne, priority, swallows);
        (parent ? parent : scene_)->addChild(made);
        return made;
    }
    Listener* multi(const std::string& name, int priority = 0) {
        Listener* made = Listener::make(log_, name, TouchMode::AllAtOnce, priority);
        scene_->addChild(made);
        return made;
    }
    /// One tap, served in one frame; what was heard, cleared for the next.
    Log tap() {
        stage_->down(1, 100, 100);
        stage_->up(1, 100, 100);
        step();
        return std::exchange(log_, {});
    }

    Log log_;
};

TEST_F(Dispatch, SingleTouchListenersComeFirstByPriorityNewestFirstThenMultiTouch) {
    // Created in mixed order on purpose. The kind of listener counts before priority: "early
    // multi" at -5 still comes after "button" at 1. Within a kind the lower number is first, and
    // at equal priority the newer one, so b is heard before a.
    multi("late multi", 0);
    single("a", 0);
    single("menu", -128);
    single("b", 0);
    multi("early multi", -5);
    single("button", 1);
    EXPECT_EQ(tap(),
              (Log{"menu began", "b began", "a began", "button began", "early multi began", "late multi began",
                   "menu ended", "b ended", "a ended", "button ended", "early multi ended", "late multi ended"}));
}

TEST_F(Dispatch, AParentRegistersBeforeItsChildrenAndChildrenInZOrder) {
    // The family is built off stage and registers when the parent is added to the scene: parent,
    // lower child, top child. Newest first turns that round, so the child with the highest z hears
    // the touch first, although it was added before its sibling.
    Listener* parent = Listener::make(log_, "parent", TouchMode::OneByOne, 0);
    parent->addChild(Listener::make(log_, "top child", TouchMode::OneByOne, 0), 2);
    parent->addChild(Listener::make(log_, "lower child", TouchMode::OneByOne, 0), 1);
    scene_->addChild(parent);
    stage_->down(1, 10, 10);
    step();
    EXPECT_EQ(log_, (Log{"top child began", "lower child began", "parent began"}));
}

TEST_F(Dispatch, ASwallowedTouchReachesNoOneElseToItsEndEvenAfterItsListenerHasGone) {
    single("below", 0);
    multi("multi");
    Listener* refuses = single("refuses", -200, true);
    // Swallowing takes effect only with a claim. This listener hears the began, refuses it, and
    // the touch goes on to the next one.
    refuses->claims = false;
    Listener* swallows = single("swallows", -128, true);
    stage_->down(1, 10, 10);
    stage_->move(1, 20, 20);
    step();
    EXPECT_EQ(log_, (Log{"refuses began", "swallows began", "swallows moved"}));
    log_.clear();

    // The touch stays taken when its owner leaves, so the move and the up are not handed to
    // "below" or "multi", which never heard it begin.
    swallows->removeFromParent();
    stage_->move(1, 30, 30);
    stage_->up(1, 30, 30);
    step();
    // The message is evaluated only on failure, when the log has a first entry to show.
    EXPECT_TRUE(log_.empty()) << log_.front();

    // The next touch is free again.
    EXPECT_EQ(tap(), (Log{"refuses began", "below began", "multi began", "below ended", "multi ended"}));
}

TEST_F(Dispatch, RegisteringTwiceIsRegisteringOnce) {
    Listener* twice = single("twice", 0);
    // Both listeners are registered already. These calls repeat the same registration, directly
    // and through the setters, and a second entry would show up as a doubled line in the log.
    director().getTouchDispatcher().addTargetedDelegate(twice, 0, false);
    twice->setTouchEnabled(true);
    twice->setTouchPriority(0);
    Listener* multiTwice = multi("multi");
    director().getTouchDispatcher().addStandardDelegate(multiTwice, 0);
    EXPECT_EQ(tap(), (Log{"twice began", "multi began", "twice ended", "multi ended"}));
}

TEST_F(Dispatch, ACancelledTouchEndsAsCancelledForThoseWhoHeardIt) {
    single("single", 0);
    multi("multi");
    stage_->down(1, 10, 10);
    stage_->cancel(1, 10, 10);
    // The cancel has ended the touch, so this move is heard by no one.
    stage_->move(1, 20, 20);
    step();
    EXPECT_EQ(log_, (Log{"single began", "multi began", "single cancelled", "multi cancelled"}));
}

TEST_F(Dispatch, ListenersMayComeAndGoWhileATouchIsServed) {
    Listener* later = single("later", 0);
    Listener* first = single("first", -1);
    // Runs while touch 1 is being handed round. "later", still waiting for its turn, is skipped
    // once disabled, and "newcomer" has to wait for the next touch despite its lower priority.
    first->onBegan = [&] {
        later->setTouchEnabled(false);
        single("newcomer", -2);
    };
    stage_->down(1, 10, 10);
    step();
    EXPECT_EQ(log_, (Log{"first began"}));
    log_.clear();
    // Otherwise touch 2 would add another newcomer.
    first->onBegan = nullptr;
    stage_->down(2, 10, 10);
    step();
    EXPECT_EQ(log_, (Log{"newcomer began", "first began"}));
}

TEST_F(Dispatch, TheBackKeyReachesEveryListenerOldestFirst) {
    for (const char* name : {"map", "drawing", "menu"}) {
        Listener* keys = Listener::make(log_, name, TouchMode::AllAtOnce, 0);
        // Leaves the keypad as the one input that these listeners take.
        keys->setTouchEnabled(false);
        keys->setKeypadEnabled(true);
        scene_->addChild(keys);
    }
    stage_->back();
    step();
    // The opposite of touches, where the newest of equal priority comes first.
    EXPECT_EQ(log_, (Log{"map back", "drawing back", "menu back"}));
}

TEST_F(Dispatch, OneAccelerometerListenerTheLastToAsk) {
    Listener* first = Listener::make(log_, "first", TouchMode::AllAtOnce, 0);
    first->setAccelerometerEnabled(true);
    scene_->addChild(first);
    Listener* last = Listener::make(log_, "last", TouchMode::AllAtOnce, 0);
    last->setAccelerometerEnabled(true);
    scene_->addChild(last);
    // The 0.5 of this reading appears as 5 in the log. One line means that the second listener
    // took the place of the first.
    director().getAccelerometer().queue({0.5, 0, -1, 0});
    step();
    EXPECT_EQ(log_, (Log{"last tilt 5"}));
    // The one that asked before does not get it back.
    log_.clear();
    last->removeFromParent();
    // With the last listener gone the place stays empty, so this reading is lost.
    director().getAccelerometer().queue({0.3, 0, -1, 0});
    step();
    EXPECT_TRUE(log_.empty());
}

}  // namespace
