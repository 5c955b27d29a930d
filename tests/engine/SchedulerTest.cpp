// Timers and per-frame updates, counted in frames of 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageTest.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace {

using engine::Node;

// Checks when node timers, updates and actions run by stepping the stage a known number of frames
// and comparing frame numbers. A typical test adds a node to scene_, notes now(), schedules a
// callback made by a Firings recorder, steps, and expects the start plus the interval times 60.
// Both now() and the recorder read the director's total frame count, so their numbers share one
// origin. A node's time runs only while it is on stage, which is why tests add it before stepping.
class Scheduler : public StageTest {
protected:
    /// Records the frames on which a timer fires, counted as now() counts them.
    struct Firings {
        std::vector<unsigned> frames;
        // The callback holds a pointer to this object, so a Firings has to stay alive and in place
        // for as long as its timer can fire.
        auto recorder() {
            // The frame under way is not yet among the director's finished frames.
            return [this](float) { frames.push_back(engine::Director::instance().getTotalFrames() + 1); };
        }
    };

    // Counts finished frames: read between steps, the next frame to run is now() + 1, so a timer
    // of 6 frames fires at now() + 6.
    [[nodiscard]] static unsigned now() { return director().getTotalFrames(); }
};

class Ticker : public Node {
public:
    int ticks = 0;
    void tick(float) { ++ticks; }
};

TEST_F(Scheduler, ATimerFirstFiresAfterOneIntervalAndThenEveryInterval) {
    Node* node = Node::create();
    scene_->addChild(node);
    Firings firings;
    unsigned start = now();
    node->schedule("clock", firings.recorder(), 1.0f);
    step(121);
    // 60 frames a second; the frame that fires is the one that completes the interval.
    EXPECT_EQ(firings.frames, (std::vector<unsigned>{start + 60, start + 120}));
}

TEST_F(Scheduler, ATimerFiresAtMostOnceAFrame) {
    Node* node = Node::create();
    scene_->addChild(node);
    Firings firings;
    // The interval is far shorter than a frame of about 0.0167 s, so some 16 intervals pass in
    // each; the missed ones are not made up.
    node->schedule("fast", firings.recorder(), 0.001f);
    step(10);
    EXPECT_EQ(firings.frames.size(), 10u);
}

TEST_F(Scheduler, SchedulingAgainNeitherDoublesNorRestartsATimerButUnschedulingFirstDoes) {
    Node* node = Node::create();
    scene_->addChild(node);
    Firings again, anew;
    unsigned start = now();
    node->schedule("again", again.recorder(), 0.5f);
    node->schedule("anew", anew.recorder(), 0.5f);
    step(20);
    // Half a second is 30 frames. Scheduled again at frame 20, this timer keeps its progress and
    // fires at 30 and 60; the unscheduled one counts afresh and fires at 20 + 30 = 50.
    node->schedule("again", again.recorder(), 0.5f);
    node->unschedule("anew");
    node->schedule("anew", anew.recorder(), 0.5f);
    step(40);
    EXPECT_EQ(again.frames, (std::vector<unsigned>{start + 30, start + 60}));
    EXPECT_EQ(anew.frames, (std::vector<unsigned>{start + 50}));

    // A member function names its timer too.
    auto* ticker = engine::createNode<Ticker>();
    scene_->addChild(ticker);
    // Both calls give the same member function, so they make one timer: 3 ticks in 3 frames, not
    // 6.
    ticker->schedule(&Ticker::tick);
    ticker->schedule(&Ticker::tick);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    step(3);
    EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(Scheduler, OnceAndCountedTimersStopByThemselves) {
    Node* node = Node::create();
    scene_->addChild(node);
    Firings once, counted;
    unsigned start = now();
    node->scheduleOnce("once", once.recorder(), 0.25f);
    // Interval 0.1 s, 2 repeats, first delay 0.5 s: it fires at frame 30, then 6 frames apart at
    // 36 and 42, so the repeats come on top of the first firing.
    node->schedule("counted", counted.recorder(), 0.1f, 2, 0.5f);
    step(120);
    EXPECT_EQ(once.frames, (std::vector<unsigned>{start + 15}));
    EXPECT_EQ(counted.frames, (std::vector<unsigned>{start + 30, start + 36, start + 42}));
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_FALSE(node->isScheduled("counted"));
}

TEST_F(Scheduler, UpdatesRunInTheOrderTheyWereScheduledThenTheTimers) {
    std::vector<std::string> heard;
    struct Named : Node {
        std::vector<std::string>* heard = nullptr;
        std::string name;
        void update(float) override { heard->push_back(name); }
    };
    auto named = [&](const std::string& name) {
        auto* made = engine::createNode<Named>();
        made->heard = &heard;
        made->name = name;
        scene_->addChild(made);
        return made;
    };
    Named* b = named("b");
    Named* a = named("a");
    Named* c = named("c");
    // Scheduled before the updates, yet heard last: timers run after the update pass whatever the
    // order of scheduling.
    a->schedule("timer", [&](float) { heard.emplace_back("timer"); });
    b->scheduleUpdate();
    a->scheduleUpdate();
    c->scheduleUpdate();
    b->scheduleUpdate();  // once only
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a", "c", "timer"}));

    // An update may stop a later one and start another during the pass; the new one runs from the next frame.
    for (Named* node : {a, b, c}) node->unscheduleUpdate();
    a->unschedule("timer");
    struct Meddler : Named {
        Named* victim = nullptr;
        Named* newcomer = nullptr;
        void update(float dt) override {
            Named::update(dt);
            victim->unscheduleUpdate();
            newcomer->scheduleUpdate();
        }
    };
    auto* meddler = engine::createNode<Meddler>();
    meddler->heard = &heard;
    meddler->name = "meddler";
    meddler->victim = c;
    meddler->newcomer = named("d");
    scene_->addChild(meddler);
    // It has to be scheduled before its victim: were c first, c would already have been heard when
    // the meddler stops it.
    meddler->scheduleUpdate();
    c->scheduleUpdate();
    heard.clear();
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"meddler"}));
    heard.clear();
    // The meddler repeats its calls here, on an update already stopped and one already scheduled;
    // neither changes anything, so "d" is heard once.
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"meddler", "d"}));
}

TEST_F(Scheduler, ATimerScheduledFromAnUpdateStartsWithTheNextFrame) {
    struct Starter : Node {
        Firings* firings = nullptr;
        void update(float) override {
            scheduleOnce("once", firings->recorder(), 0);
            // Stops after one update, so just one timer is ever scheduled.
            unscheduleUpdate();
        }
    };
    Firings firings;
    auto* starter = engine::createNode<Starter>();
    starter->firings = &firings;
    scene_->addChild(starter);
    starter->scheduleUpdate();
    unsigned start = now();
    step();
    EXPECT_TRUE(firings.frames.empty());
    step(3);
    // The update runs in frame start + 1 and the timer, despite its zero delay, in start + 2; the
    // two further frames show it does not repeat.
    EXPECT_EQ(firings.frames, (std::vector<unsigned>{start + 2}));
}

TEST_F(Scheduler, ANodeOffStageWaitsAndRemovalWithCleanUpStopsForGood) {
    // The reference keeps the node alive while it has no parent, before it is added and between
    // removals.
    engine::Ref<Node> waiting(Node::create());
    Firings timer;
    int actions = 0;
    waiting->schedule("timer", timer.recorder(), 0.1f);
    waiting->runAction(engine::forever(engine::call([&] { ++actions; })));
    step(30);
    EXPECT_TRUE(timer.frames.empty());
    EXPECT_EQ(actions, 0);

    unsigned entered = now();
    scene_->addChild(waiting);
    step(6);
    // The 30 frames spent off stage count for nothing: the 0.1 s run from entering, which makes 6
    // frames.
    EXPECT_EQ(timer.frames, (std::vector<unsigned>{entered + 6}));
    EXPECT_EQ(actions, 6);

    // Leaving without clean-up pauses; coming back resumes.
    waiting->removeFromParentAndCleanup(false);
    step(30);
    EXPECT_EQ(actions, 6);
    scene_->addChild(waiting);
    step(6);
    EXPECT_EQ(actions, 12);
    EXPECT_EQ(timer.frames.size(), 2u);

    waiting->removeFromParentAndCleanup(true);
    scene_->addChild(waiting);
    step(30);
    EXPECT_EQ(actions, 12);
    EXPECT_EQ(timer.frames.size(), 2u);
    EXPECT_FALSE(waiting->isScheduled("timer"));
}

TEST_F(Scheduler, APausedDirectorStopsTimeButNotDrawing) {
    Node* node = Node::create();
    scene_->addChild(node);
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; });
    director().pause();
    unsigned frames = now();
    step(5);
    EXPECT_EQ(ticks, 0);
    // Frames are still counted while paused, so now() moves on although no timer does.
    EXPECT_EQ(now(), frames + 5);
    director().resume();
    step(5);
    // Five ticks for five frames: the paused frames are not caught up on.
    EXPECT_EQ(ticks, 5);
}

}  // namespace
