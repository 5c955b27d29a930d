// Actions as the scenes use them: where they end, how they take their time, and what callbacks may do to their node.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StageTest.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace {

using engine::Node;
using engine::Vec2;

// Fixture for actions run by the stage's own frames. Nothing here ticks an action directly: a test
// starts it on a node in scene_ and calls step(), at 60 frames a second, so 0.1 s is 6 frames.
class Actions : public StageTest {
protected:
    /// A plain node on stage at `at`.
    Node* node(Vec2 at = {}) {
        Node* made = Node::create();
        made->setPosition(at);
        scene_->addChild(made);
        return made;
    }

    /// Steps until `done` holds, at most `limit` frames; the number of frames it took, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 600) {
        // Steps before it asks, so the smallest answer is 1 even if `done` held from the start.
        // The limit keeps an action that does not end from hanging the test.
        for (int frame = 1; frame <= limit; ++frame) {
            step();
            if (done()) return frame;
        }
        return -1;
    }
};

TEST_F(Actions, MovesAndJumpsEndExactlyOnTheirTarget) {
    // These coordinates have no exact binary form, so a move that added up small steps would miss
    // its target by a rounding error, and the comparison below is exact.
    const Vec2 from(0.1f, 0.7f), to(33.3f, 71.9f);
    struct Case {
        // The name labels a failure. The action comes from a factory, so it is made just before it
        // runs on its own fresh node.
        const char* name;
        std::function<engine::FiniteTimeAction*()> make;
        Vec2 end;
    };
    // The relative cases expect from + (to - from) rather than to, because the float sum may
    // differ from to in its last bit.
    const Case cases[] = {
        {"move to", [&] { return engine::moveTo(0.35f, to); }, to},
        {"move by", [&] { return engine::moveBy(0.35f, to - from); }, from + (to - from)},
        {"jump to", [&] { return engine::jumpTo(0.35f, to, 20, 2); }, to},
        {"jump by", [&] { return engine::jumpBy(0.35f, to - from, 20, 1); }, from + (to - from)},
        {"curve to",
         [&] {
             return engine::bezierTo(0.35f, {0, 50}, {50, 50}, to);
         },
         to},
    };
    for (const Case& c : cases) {
        Node* moved = node(from);
        moved->runAction(c.make());
        // 0.35 s is 21 frames; the rest is slack, in which a finished action must not move the
        // node any further.
        step(30);
        EXPECT_EQ(moved->getPosition(), c.end) << c.name;
    }
}

TEST_F(Actions, MovesRunningTogetherDoNotAddUp) {
    Node* moved = node({10, 10});
    moved->runAction(engine::moveBy(0.5f, {100, 0}));
    moved->runAction(engine::moveTo(0.5f, {10, 60}));
    // Had the two added up, the node would stand at (110, 60).
    step(40);
    // Each works from where it started; the later one has the last word.
    EXPECT_EQ(moved->getPosition(), Vec2(10, 60));
}

TEST_F(Actions, FadesStartFromTheirEndWhateverTheOpacityWas) {
    engine::Sprite* faded = sprite("white.png", {50, 50});
    faded->setOpacity(100);
    faded->runAction(engine::fadeIn(0.5f));
    // The first tick carries no elapsed time, so it shows the very start of the fade: 0 for fading
    // in, whatever the 100 set before, and 255 for fading out below.
    step();
    EXPECT_EQ(faded->getOpacity(), 0);
    step(30);
    EXPECT_EQ(faded->getOpacity(), 255);

    faded->setOpacity(100);
    faded->runAction(engine::fadeOut(0.5f));
    step();
    EXPECT_EQ(faded->getOpacity(), 255);
    step(30);
    EXPECT_EQ(faded->getOpacity(), 0);

    // Fading a node that draws nothing is harmless.
    node()->runAction(engine::fadeOut(0.1f));
    step(10);
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
    struct Case {
        float from, to, halfway;
    };
    // The turn is the difference brought to at most half a circle. From 350 to 10 it is +20,
    // halfway 360; from 0 to 270 it is -90, halfway -45. The last two cases lie on either side of
    // the limit: 90 to -89 turns by -179, but 90 to -91 would be -181 and so goes +179 instead,
    // halfway 179.5.
    const Case cases[] = {{350, 10, 360}, {10, 350, 0},    {0, 270, -45},
                          {-20, 0, -10},  {90, -89, 0.5f}, {90, -91, 179.5f}};
    for (const Case& c : cases) {
        Node* turned = node();
        turned->setRotation(c.from);
        turned->runAction(engine::rotateTo(1, c.to));
        // 31 ticks make half a second, since the first one only marks the start.
        step(31);
        EXPECT_NEAR(turned->getRotation(), c.halfway, 0.01f) << c.from << " to " << c.to;
        step(30);
        // The rotation may end whole turns away from the target: 350 to 10 ends at 370. Adding 720
        // keeps the difference positive before fmod takes the turns out, here 370 - 10 + 720 =
        // 1080, which leaves 0.
        EXPECT_NEAR(std::fmod(turned->getRotation() - c.to + 720, 360.0f), 0, 0.001f) << c.from << " to " << c.to;
    }
}

TEST_F(Actions, AnActionOfNoLengthRunsOnTheNextTickNeverInTheCallThatStartsIt) {
    int calls = 0;
    Node* target = node({5, 5});
    target->runAction(engine::call([&] { ++calls; }));
    target->runAction(engine::moveTo(0, {40, 40}));
    // Started last, so it also runs last within the tick: place() overrides the move to (40, 40)
    // that ended just before it.
    target->runAction(engine::sequence(engine::call([&] { ++calls; }), engine::place({1, 2})));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target->getPosition(), Vec2(5, 5));
    step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(target->getPosition(), Vec2(1, 2));
}

TEST_F(Actions, CallsAtOneInstantAllRunEvenWhenAnEarlierOneRemovesTheNode) {
    std::vector<std::string> heard;
    Node* target = node();
    // The reference keeps the node alive after its parent lets go of it, so that comparing the
    // pointer and asking for the parent remain valid.
    engine::Ref<Node> kept(target);
    target->runAction(engine::sequence(
        engine::delay(0.1f), engine::call([&] { heard.emplace_back("first"); }), engine::callWithNode([&](Node* n) {
            // Cleaning up stops the node's actions. The calls due at this same instant still run,
            // with the same node, while the delay after them does not elapse and the last call
            // stays unheard.
            n->removeFromParentAndCleanup(true);
            heard.emplace_back("removed");
        }),
        engine::call([&] { heard.emplace_back("after"); }),
        engine::callWithNode([&](Node* n) { heard.emplace_back(n == target ? "same node" : "other node"); }),
        engine::delay(0.1f), engine::call([&] { heard.emplace_back("too late"); })));
    step(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "removed", "after", "same node"}));
    EXPECT_EQ(target->getParent(), nullptr);
}

TEST_F(Actions, ACallbackMayStopReplaceOrReparentItsOwnNode) {
    int late = 0;
    Node* stopped = node();
    // The sequence is stopped from inside its own first step, so it must not go on to the delay
    // and the call behind it.
    stopped->runAction(engine::sequence(engine::callWithNode([](Node* n) { n->stopAllActions(); }), engine::delay(0.1f),
                                        engine::call([&] { ++late; })));

    Node* replaced = node({0, 0});
    replaced->runAction(engine::sequence(engine::delay(0.05f), engine::callWithNode([](Node* n) {
                                             // Stopping ends the sequence that is running this
                                             // very callback; the move started next belongs to the
                                             // node anew. If the old sequence went on, it would
                                             // pull the node towards (90, 90) and raise `late`.
                                             n->stopAllActions();
                                             n->runAction(engine::moveTo(0.1f, {7, 7}));
                                         }),
                                         engine::moveTo(0.1f, {90, 90}), engine::call([&] { ++late; })));

    Node* other = node({100, 0});
    Node* moved = node({0, 0});
    moved->runAction(engine::sequence(engine::callWithNode([other](Node* n) {
                                          // Between the two parents nothing else may own the node,
                                          // so this reference carries it over. Passing false keeps
                                          // its actions, which lets the sequence go on with the
                                          // move under the new parent.
                                          engine::Ref<Node> keep(n);
                                          n->removeFromParentAndCleanup(false);
                                          other->addChild(n);
                                      }),
                                      engine::moveTo(0.1f, {3, 4})));
    step(30);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(replaced->getPosition(), Vec2(7, 7));
    EXPECT_EQ(moved->getParent(), other);
    // The position is relative to the parent, so the offset of 100 that `other` has does not show.
    EXPECT_EQ(moved->getPosition(), Vec2(3, 4));
}

TEST_F(Actions, AGroupHoldingAnEndlessActionEndsWithItsFiniteMembers) {
    // The balloons of the end of a level: they rise for a given time while their frames alternate, then report.
    auto* red = engine::SpriteFrame::create(engine::TextureCache::instance().addImage("red.png"), {0, 0, 10, 10}, "r");
    auto* blue =
        engine::SpriteFrame::create(engine::TextureCache::instance().addImage("blue.png"), {0, 0, 10, 10}, "b");
    engine::Sprite* balloon = sprite("red.png", {100, 0});
    int reported = 0;
    std::vector<std::string> shown;
    // The group lasts as long as its finite move, 1 s. The endless animation beside it is cut off
    // then, which lets the sequence reach the call.
    balloon->runAction(engine::sequence(
        engine::delay(0.1f),
        engine::together(engine::moveTo(1, {100, 500}),
                         engine::forever(engine::animate(engine::Animation::create({red, blue}, 0.2f)))),
        engine::call([&] { ++reported; })));
    int frames = framesUntil([&] {
        // Notes a picture only when it changes, so the length of `shown` counts the alternations
        // and not the frames.
        if (shown.empty() || shown.back() != balloon->getPictureName()) shown.push_back(balloon->getPictureName());
        return reported > 0;
    });
    // The time alone is 66 frames; the tolerance leaves room for ticks spent on starting.
    EXPECT_NEAR(frames, 68, 2);  // 1.1 s
    EXPECT_EQ(balloon->getPosition(), Vec2(100, 500));
    EXPECT_GE(shown.size(), 5u) << "the frames alternate while it rises";
    EXPECT_EQ(balloon->numberOfRunningActions(), 0);

    // A group of endless members only is endless itself.
    Node* spun = node();
    auto* spin = engine::together(engine::forever(engine::rotateBy(0.1f, 10)));
    EXPECT_TRUE(spin->isEndless());
    spun->runAction(spin);
    step(60);
    EXPECT_EQ(spun->numberOfRunningActions(), 1);
    // Ten degrees per 0.1 s come to about 100 degrees in the 60 frames.
    EXPECT_NEAR(spun->getRotation(), 100, 2);
}

TEST_F(Actions, ForeverRepeatsWithoutAGapBetweenRounds) {
    std::vector<unsigned> calls;
    node()->runAction(engine::forever(
        engine::sequence(engine::delay(0.1f), engine::call([&] { calls.push_back(director().getTotalFrames()); }))));
    step(60);
    ASSERT_GE(calls.size(), 5u);
    // 0.1 s is 6 frames. If a new round spent a tick on starting, the distance would be 7, and the
    // time left over at the end of a round would be lost.
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i] - calls[i - 1], 6u) << "round " << i;

    // A round of no length runs once a tick.
    int ticks = 0;
    // Such a round takes up no time, so repeating until the tick's time is used up would not end;
    // one round a tick is the rule.
    node()->runAction(engine::forever(engine::call([&] { ++ticks; })));
    step(10);
    EXPECT_EQ(ticks, 10);
}

TEST_F(Actions, RepeatRunsItsRoundsAndEndsOnTheLast) {
    Node* moved = node({0, 0});
    int ends = 0;
    // Each round moves on from where the last one ended, 10, 20, then 30, and the call behind the
    // repeat runs once, not after every round.
    moved->runAction(engine::sequence(engine::repeat(engine::moveBy(0.1f, {10, 0}), 3), engine::call([&] { ++ends; })));
    step(40);
    EXPECT_EQ(moved->getPosition(), Vec2(30, 0));
    EXPECT_EQ(ends, 1);
}

TEST_F(Actions, AnAnimationShowsItsFramesAndOneOfZeroLoopsItsLast) {
    engine::Texture* red = engine::TextureCache::instance().addImage("red.png");
    engine::Texture* green = engine::TextureCache::instance().addImage("green.png");
    engine::Texture* blue = engine::TextureCache::instance().addImage("blue.png");
    // Builds new frames on each use, so the two animations below share textures but no frame
    // objects.
    auto frames = [&] {
        return std::vector<engine::SpriteFrame*>{engine::SpriteFrame::create(red, {0, 0, 10, 10}, "red.png"),
                                                 engine::SpriteFrame::create(green, {0, 0, 10, 10}, "green.png"),
                                                 engine::SpriteFrame::create(blue, {0, 0, 10, 10}, "blue.png")};
    };
    engine::Sprite* once = sprite("white.png", {10, 10});
    once->runAction(engine::animate(engine::Animation::create(frames(), 0.1f)));
    std::vector<std::string> seen;
    for (int i = 0; i < 25; ++i) {
        step();
        if (seen.empty() || seen.back() != once->getPictureName()) seen.push_back(once->getPictureName());
    }
    // The sprite's own white.png does not appear in the list: the first frame is already shown on
    // the first tick.
    EXPECT_EQ(seen, (std::vector<std::string>{"red.png", "green.png", "blue.png"}));

    engine::Sprite* none = sprite("white.png", {30, 10});
    // With zero loops the animation has no length and goes straight to its last frame.
    none->runAction(engine::animate(engine::Animation::create(frames(), 0.1f, 0)));
    step();
    EXPECT_EQ(none->getPictureName(), "blue.png");
}

TEST_F(Actions, EasedActionsKeepTheirLengthAndTheirEnd) {
    using Easing = engine::Ease* (*)(engine::FiniteTimeAction*, float);
    // The cast gives the three functions one common pointer type, so that a single loop can try
    // them all.
    for (Easing ease : {Easing(engine::easeIn), Easing(engine::easeOut), Easing(engine::easeInOut)}) {
        Node* moved = node({0, 0});
        int ended = 0;
        moved->runAction(engine::sequence(ease(engine::moveTo(0.4f, {60, 30}), 1.5f), engine::call([&] { ++ended; })));
        // 0.4 s is 24 frames, and the first tick carries no time: after 24 ticks the move is one
        // frame short, and the next one ends it. Easing bends the progress, not the duration.
        step(24);
        EXPECT_EQ(ended, 0);
        step();
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(moved->getPosition(), Vec2(60, 30));
    }
}

TEST_F(Actions, FollowKeepsTheFollowedNodeInTheMiddleWithinTheBoundary) {
    engine::Size win = director().getWinSize();
    Node* world = node();
    Node* hero = Node::create();
    world->addChild(hero);
    hero->setPosition(win.width / 2 + 100, win.height / 2);
    // The boundary is three screens wide and one high, so the world can slide sideways between 0
    // and -2 widths and not at all up or down.
    world->runAction(engine::follow(hero, {0, 0, win.width * 3, win.height}));
    step();
    // The hero stands 100 right of the middle, so the world shifts 100 to the left.
    EXPECT_EQ(world->getPosition(), Vec2(-100, 0));
    hero->setPosition(10, 900);  // near the left edge, and high: the boundary holds the world still
    step();
    EXPECT_EQ(world->getPosition(), Vec2(0, 0));
    // Centring on a hero this far right would go beyond the boundary; the world stops where the
    // third screen fills the window.
    hero->setPosition(win.width * 5, 0);
    step();
    EXPECT_EQ(world->getPosition(), Vec2(-2 * win.width, 0));

    // A camera of its own keeps the followed node elsewhere on the screen.
    struct QuarterFollow : engine::Follow {
        explicit QuarterFollow(Node* followed) {
            initWithTarget(followed, {});
            // Set after initWithTarget(), so that nothing done there can replace it. The followed
            // node is then held at this point: 80 - 200 and 100 - 300 give the (-120, -200)
            // expected below. The empty rectangle passed as the boundary does not limit the
            // movement.
            halfScreen_ = Vec2(80, 100);
        }
    };
    Node* plain = node();
    Node* runner = Node::create();
    plain->addChild(runner);
    runner->setPosition(200, 300);
    plain->runAction(engine::autoreleased<QuarterFollow>(runner));
    step();
    EXPECT_EQ(plain->getPosition(), Vec2(-120, -200));

    // It ends when the followed node leaves the stage.
    runner->removeFromParent();
    step(2);
    EXPECT_EQ(plain->numberOfRunningActions(), 0);
}

}  // namespace
