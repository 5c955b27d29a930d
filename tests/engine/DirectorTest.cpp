// The scene stack: what each change runs on the scenes, when it happens, and what becomes of input meanwhile.
#include <gtest/gtest.h>

#include "Listener.h"
#include "StageTest.h"
#include "engine/actions/Actions.h"

namespace {

using engine::TouchMode;
using Log = Listener::Log;

/// A scene that writes down its life on stage, with a listener of touches and keys filling it.
class Recorder : public engine::Scene {
public:
    // The layer is named after its scene, so "A enter" in the log comes from the scene itself and
    // "A layer began" from its listener. The clock adds one tick for each frame served to the
    // scene, which lets a test prove that a covered scene stands still. The scene keeps a bare
    // pointer to the log, so the log must outlive it.
    static Recorder* make(Log& log, const std::string& name) {
        auto* scene = engine::createNode<Recorder>();
        scene->log_ = &log;
        scene->name_ = name;
        scene->touches = Listener::make(log, name + " layer", TouchMode::OneByOne, 0);
        scene->touches->setKeypadEnabled(true);
        scene->addChild(scene->touches);
        scene->schedule("clock", [scene](float) { ++scene->ticks; });
        return scene;
    }

    // Each of these overrides writes its line before calling the base, so the scene's line
    // precedes whatever is logged from inside that call.
    void onEnter() override {
        hear("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        hear("shown");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        hear("leaving");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        hear("exit");
        Scene::onExit();
    }
    void cleanup() override {
        hear("cleanup");
        Scene::cleanup();
    }

    Listener* touches = nullptr;
    int ticks = 0;

private:
    void hear(const std::string& what) { log_->push_back(name_ + " " + what); }

    Log* log_ = nullptr;
    std::string name_;
};

class Director : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        first_ = Recorder::make(log_, "A");
        // The request is served during the step, so A has entered and is running before the log is
        // cleared, and the tests start from an empty one.
        director().replaceScene(first_);
        step();
        log_.clear();
    }

    Recorder* scene(const std::string& name) { return Recorder::make(log_, name); }
    // Takes the log and leaves it empty, so each check sees what happened since the one before.
    // Called without using the result, it just drops what is of no interest.
    Log heard() { return std::exchange(log_, {}); }

    Log log_;
    Recorder* first_ = nullptr;
};

TEST_F(Director, PushPausesWithoutCleanUpPopResumesReplaceCleansUp) {
    Recorder* pushed = scene("B");
    director().pushScene(pushed);
    // The stack changes at once, the running scene later in the frame.
    EXPECT_EQ(director().sceneCount(), 2);
    EXPECT_EQ(director().getRunningScene(), first_);
    step();
    EXPECT_EQ(director().getRunningScene(), pushed);
    EXPECT_EQ(heard(), (Log{"A leaving", "A exit", "B enter", "B shown"}));

    // Ten frames under B must leave this count alone.
    int ticks = first_->ticks;
    step(10);
    EXPECT_EQ(first_->ticks, ticks);

    // B is cleaned up because it leaves the stack for good. A was never cleaned up, so its clock
    // is still scheduled when it enters again.
    director().popScene();
    step();
    EXPECT_EQ(heard(), (Log{"B leaving", "B exit", "B cleanup", "A enter", "A shown"}));
    step(10);
    // Exactly ten, though eleven frames have passed since the pop: the frame that made the switch
    // gave A no tick.
    EXPECT_EQ(first_->ticks, ticks + 10);

    director().replaceScene(scene("C"));
    step();
    EXPECT_EQ(heard(), (Log{"A leaving", "A exit", "A cleanup", "C enter", "C shown"}));
    EXPECT_EQ(director().sceneCount(), 1);
}

TEST_F(Director, TheSwitchHappensInTheFrameOfTheRequestBeforeDrawing) {
    Recorder* next = scene("B");
    // B reaches the director only when the action runs inside the step, so this reference holds it
    // until then.
    engine::Ref<Recorder> kept(next);
    first_->runAction(engine::call([next] { engine::Director::instance().replaceScene(next); }));
    step();
    EXPECT_EQ(director().getRunningScene(), next);
}

TEST_F(Director, PopThenReplaceOrTwoPopsNeverEnterTheSceneBetween) {
    director().pushScene(scene("B"));
    step();
    heard();
    Recorder* top = static_cast<Recorder*>(director().getRunningScene());
    // Both requests fall within one frame, before the switch. The stack goes from A, B to A and
    // then to C, so A is cleaned up without entering again, and only after C is shown.
    top->runAction(engine::call([this] {
        director().popScene();
        director().replaceScene(scene("C"));
    }));
    step();
    EXPECT_EQ(heard(), (Log{"B leaving", "B exit", "B cleanup", "C enter", "C shown", "A cleanup"}));

    // The stack grows to C, D, E and the two pops bring it back to C. D gets its cleanup but no
    // enter or exit on the way.
    director().pushScene(scene("D"));
    director().pushScene(scene("E"));
    step();
    heard();
    director().popScene();
    director().popScene();
    step();
    EXPECT_EQ(heard(), (Log{"E leaving", "E exit", "E cleanup", "C enter", "C shown", "D cleanup"}));
}

TEST_F(Director, InputAfterAChangeRequestIsDroppedAndTouchesInProgressAreCancelled) {
    Recorder* next = scene("B");
    first_->touches->onBegan = [next] { engine::Director::instance().replaceScene(next); };
    // All four inputs wait for the same step. Touch 1 makes the request from its own began, so its
    // up is dropped and it ends as cancelled, while touch 2 and the back key are not heard at all.
    stage_->down(1, 10, 10);
    stage_->up(1, 10, 10);
    stage_->down(2, 10, 10);
    stage_->back();
    step();
    EXPECT_EQ(heard(),
              (Log{"A layer began", "A layer cancelled", "A leaving", "A exit", "A cleanup", "B enter", "B shown"}));
    // Touch 2 went down before B was on stage, so B must not hear its end.
    stage_->up(2, 10, 10);
    step();
    EXPECT_TRUE(heard().empty());

    // A touch held when the scene goes is cancelled for it, and its rest reaches no one.
    stage_->down(3, 10, 10);
    step();
    EXPECT_EQ(heard(), (Log{"B layer began"}));
    director().pushScene(scene("C"));
    step();
    stage_->up(3, 10, 10);
    step();
    EXPECT_EQ(heard(), (Log{"B layer cancelled", "B leaving", "B exit", "C enter", "C shown"}));
    // A fresh touch and the back key both arrive, so input is open again once the switch is over.
    stage_->down(4, 10, 10);
    stage_->back();
    step();
    EXPECT_EQ(heard(), (Log{"C layer began", "C layer back"}));
}

TEST_F(Director, ThroughATransitionInputIsDroppedAndTheIncomingSceneEntersOnce) {
    Recorder* next = scene("B");
    director().replaceScene(engine::TransitionFade::create(0.5f, next));
    step();
    EXPECT_TRUE(director().isSceneChangePending());
    // The loop has to end while the fade still runs, or B would log these touches. The 20 frames
    // after it carry the fade to its end.
    for (int frame = 0; frame < 20; ++frame) {
        stage_->down(frame + 1, 10, 10);
        stage_->up(frame + 1, 10, 10);
        stage_->back();
        step();
    }
    step(20);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_FALSE(director().isSceneChangePending());
    // Unlike in a plain change, B enters before A exits, since both are on stage during the fade.
    // B is shown only when the fade is over.
    EXPECT_EQ(heard(), (Log{"A leaving", "B enter", "A exit", "A cleanup", "B shown"}));
    stage_->down(99, 10, 10);
    step();
    EXPECT_EQ(heard(), (Log{"B layer began"}));

    Recorder* last = scene("C");
    // Touch 99 is still down, so B's layer hears it cancelled first. The incoming scene is moved
    // during this transition and must come to rest exactly at the origin.
    director().replaceScene(engine::TransitionMoveInB::create(0.2f, last));
    step(20);
    EXPECT_EQ(director().getRunningScene(), last);
    EXPECT_EQ(last->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(heard(), (Log{"B layer cancelled", "B leaving", "C enter", "B exit", "B cleanup", "C shown"}));
}

TEST_F(Director, APausedDirectorStillDispatchesTouchesAndDraws) {
    director().pause();
    stage_->down(1, 10, 10);
    step();
    EXPECT_EQ(heard(), (Log{"A layer began"}));
    // Added while paused, so a red pixel proves that a frame was drawn after the pause began.
    sprite("red.png", {100, 100});
    step();
    EXPECT_EQ(pixelAt(100, 100), kRed);
    director().resume();
}

}  // namespace
