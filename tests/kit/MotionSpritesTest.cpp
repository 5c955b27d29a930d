// The pour-out, shake and rotate sprites, driven by the accelerometer and real fingers.
#include <cmath>

#include "KitStage.h"
#include "Recorders.h"
#include "kit/WVPourOutAccelerateSprite.h"
#include "kit/WVRotateSprite.h"
#include "kit/WVShakeAccelerateSprite.h"

namespace {

// Puts the pour-out, shake and rotate sprites on the kit's stage, moves them with queued
// accelerometer readings or finger events, and counts what their delegates hear. A reading stays
// in force over the following frames, so one tilt is enough for a long turn or a steady shake.
// Tilting and tapping turn the bag by separate ways with different end angles, and the tests pin
// down both, together with what happens when a sprite leaves the stage in the middle. Expected
// angles and positions follow from the step size per frame and the picture sizes in KitStage.
class PourListener : public WVPourOutAccelerateSpriteDelegate {
public:
    void didCheckPourOutSpriteAngle(float angle) override { angles.push_back(angle); }
    void startPourOut(WVPourOutAccelerateSprite*) override { ++pours; }
    std::vector<float> angles;
    int pours = 0;
};

class PourOut : public KitStage {
protected:
    // Hangs a 40 x 60 bag in the middle of the window, where tap(160, 240) hits it. It rests at
    // start and pours at -90; layer_ owns it.
    WVPourOutAccelerateSprite* bag(float start = 0) {
        WVPourOutAccelerateSprite* sprite = WVPourOutAccelerateSprite::spriteWithFileName("bag.png");
        // The listener outlives the bag, since TearDown drops the stage before the fixture's
        // members go.
        sprite->setDelegate(&listener_);
        sprite->setPourOutAngleRange(start, -90, 0);
        sprite->setPosition(160, 240);
        layer_->addChild(sprite);
        return sprite;
    }
    PourListener listener_;
};

TEST_F(PourOut, TiltingPastThePouringAngleTurnsTwoDegreesAFrameAndPoursOnceOneStepShort) {
    WVPourOutAccelerateSprite* sprite = bag();
    step();
    tilt(-0.3);  // target -90
    // More than enough: 90 degrees at two a frame take 45 frames.
    step(60);
    EXPECT_EQ(listener_.pours, 1);
    // The step that would reach -90 pours instead of turning, so the bag stays at -88.
    EXPECT_EQ(sprite->getRotation(), -88);
    // Every frame was reported but the one that poured; the steps were two degrees each.
    ASSERT_GE(listener_.angles.size(), 44u);
    EXPECT_EQ(listener_.angles[1] - listener_.angles[0], -2);
    EXPECT_EQ(listener_.angles.back(), -86);
    // After pouring, the bag has stopped listening to the accelerometer, so the same tilt changes
    // nothing.
    tilt(-0.3);
    step(30);
    EXPECT_EQ(listener_.pours, 1);
    EXPECT_FALSE(sprite->getAccelerometerStatu());
}

TEST_F(PourOut, ReadingsThatChangeTheTargetLittleOrTiltRightAreIgnored) {
    struct Case {
        double x;
        float rest;
    };
    // Targets: -0.05 -> -15, within 20 of 0: ignored; 0.5 tilts right: ignored; -0.1 -> -30 and -0.29 -> -87, where
    // the bag stops within one step.
    const Case cases[] = {{-0.05, 0}, {0.5, 0}, {-0.1, -28}, {-0.29, -86}};
    for (const Case& c : cases) {
        // A new listener for each case starts the count at 0. The bag using it is removed before
        // the listener goes out of scope.
        PourListener listener;
        WVPourOutAccelerateSprite* sprite = bag();
        sprite->setDelegate(&listener);
        step();
        // A reading aims at 300 degrees a unit, -0.1 giving -30. The bag halts once two degrees or
        // less remain: at -28 for -30, and at -86 for -87.
        tilt(c.x);
        step(60);
        EXPECT_EQ(sprite->getRotation(), c.rest) << c.x;
        EXPECT_EQ(listener.pours, 0) << c.x;
        sprite->removeFromParent();
        step();
    }
}

TEST_F(PourOut, ATapPoursOnceAlsoWhenAnotherSceneIsPushedAndPoppedMeanwhile) {
    WVPourOutAccelerateSprite* sprite = bag();
    step();
    tap(160, 240);
    // Ten frames leave the turn unfinished, so both scene changes interrupt it.
    step(10);
    director().pushScene(engine::Scene::create());
    step(5);
    director().popScene();
    step(5);
    director().pushScene(engine::Scene::create());
    step(5);
    director().popScene();
    // Time enough to finish. A turn started afresh on each return would show up as extra pours.
    step(120);
    EXPECT_EQ(listener_.pours, 1);
    // A tapped turn goes the whole way to -90, unlike a tilted one, which stops at -88.
    EXPECT_EQ(sprite->getRotation(), -90);
    tap(160, 240);
    step(60);
    EXPECT_EQ(listener_.pours, 1);
}

TEST_F(PourOut, TheTapTurnTakesNineTenthsOfASecondFromUpright) {
    WVPourOutAccelerateSprite* sprite = bag();
    step();
    tap(160, 240);  // down, then the frame that starts the turn
    // 0.9 s at sixty frames a second is 54 frames: after 52 the bag must still be turning, and
    // after 55 it must have poured.
    step(52);
    EXPECT_EQ(listener_.pours, 0);
    EXPECT_GT(sprite->getRotation(), -90);
    step(3);
    EXPECT_EQ(listener_.pours, 1);
}

TEST_F(PourOut, ATapBesideTheBagIsClaimedButDoesNothingAndStillReachesTheScene) {
    auto* scene = engine::createNode<SceneTouches>();
    // Below the bag in drawing order, so the bag is offered the touch first.
    layer_->addChild(scene, -1);
    WVPourOutAccelerateSprite* sprite = bag();
    step();
    // 100 points right of the bag's middle, while its picture reaches only 20.
    tap(260, 240);
    step(60);
    EXPECT_EQ(listener_.pours, 0);
    EXPECT_EQ(sprite->getRotation(), 0);
    EXPECT_EQ(scene->began, 1);
}

TEST_F(PourOut, AStartOffTheStepsStopsShortByTiltingButATapStillPours) {
    // From -1, steps of two land on odd angles: -87, then -89. That is one degree from the target,
    // so the bag halts there without meeting -90.
    WVPourOutAccelerateSprite* sprite = bag(-1);
    step();
    tilt(-0.3);
    step(60);
    EXPECT_EQ(listener_.pours, 0);
    EXPECT_NEAR(sprite->getRotation(), -89, 1e-4);
    tap(160, 240);
    // 30 frames would not do from upright; they do here because a single degree is left.
    step(30);
    EXPECT_EQ(listener_.pours, 1);
}

TEST_F(PourOut, TheTipArrowRocksBesideTheBagAndGoesWhenStopped) {
    WVPourOutAccelerateSprite* sprite = bag();
    sprite->startAccelerateTipAction();
    step(11);
    ASSERT_NE(sprite->tipArrow(), nullptr);
    // The arrow hangs on the bag's parent and so does not turn with the bag.
    EXPECT_EQ(sprite->tipArrow()->getParent(), layer_);
    // One degree counter-clockwise a step, a step a frame.
    EXPECT_LE(sprite->tipArrow()->getRotation(), -10);
    // The two bounds allow the rocking to begin a frame after the call.
    EXPECT_GE(sprite->tipArrow()->getRotation(), -11);
    sprite->stopAccelerateTipAction();
    EXPECT_EQ(sprite->tipArrow(), nullptr);
}

// Hears of taps and of real shakes through the same callback, so a test that wants one kind has to
// keep the other away.
class ShakeListener : public WVShakeAccelerateSpriteDelegate {
public:
    void startOrResumeShakeOutFlour(WVShakeAccelerateSprite*) override { ++shakes; }
    int shakes = 0;
};

using Shake = KitStage;

TEST_F(Shake, TheTapListensOnlyWhileOnStageAndOnce) {
    ShakeListener listener;
    // The reference keeps the shaker alive before it is added and after it is removed.
    engine::Ref<WVShakeAccelerateSprite> shaker = WVShakeAccelerateSprite::spriteWithFileName("bag.png");
    shaker->setDelegate(&listener);
    // With the accelerometer off, a counted shake can come only from the tap.
    shaker->setAccelerometerEnabled(false);
    shaker->setPosition(160, 240);
    shaker->setTouchEnabled(true);
    shaker->setTouchEnabled(false);
    shaker->setTouchEnabled(true);  // switched on before it is on stage
    tap(160, 240);
    EXPECT_EQ(listener.shakes, 0) << "not on stage yet";

    layer_->addChild(shaker);
    step();
    tap(160, 240);
    EXPECT_EQ(listener.shakes, 1);
    // Switching touch on twice must not register the shaker twice, or a single tap would start two
    // bobs.
    EXPECT_EQ(shaker->numberOfRunningActions(), 1) << "one bob, not two";

    shaker->removeFromParent();
    step();
    tap(160, 240);
    EXPECT_EQ(listener.shakes, 1);
}

TEST_F(Shake, AHardShakeReportsEveryFrameAndGravityAloneNever) {
    ShakeListener listener;
    WVShakeAccelerateSprite* shaker = WVShakeAccelerateSprite::spriteWithFileName("bag.png");
    shaker->setDelegate(&listener);
    layer_->addChild(shaker);
    step();
    // A reading of length 1 is a device at rest, with nothing but gravity on it.
    tilt(0, -1.0, 0);
    step(10);
    EXPECT_EQ(listener.shakes, 0);
    tilt(0, 0, 1.6);
    step(10);
    // One report a frame from a single reading, as it stays the current one.
    EXPECT_EQ(listener.shakes, 10);
    shaker->setAccelerometerEnabled(false);
    step(10);
    EXPECT_EQ(listener.shakes, 10);
}

TEST_F(Shake, TheTipArrowsBobBesideTheShakerAndHideWhenStopped) {
    WVShakeAccelerateSprite* shaker = WVShakeAccelerateSprite::spriteWithFileName("bag.png");
    shaker->setPosition(100, 100);
    layer_->addChild(shaker);
    shaker->startAccelerateTipAction();
    step(6);
    ASSERT_TRUE(shaker->leftArrow() && shaker->rightArrow());
    // Rest positions 0.6 widths to either side, the right one 0.2 heights up; both a point lower each frame.
    engine::Vec2 left = shaker->leftArrow()->getPosition(), right = shaker->rightArrow()->getPosition();
    // bag.png is 40 x 60 points: 0.6 x 40 = 24 to the side, and 0.2 x 60 = 12 for the height
    // between the arrows.
    EXPECT_EQ(left.x, 100 - 24);
    EXPECT_EQ(right.x, 100 + 24);
    EXPECT_GE(100 - left.y, 5);
    // Five or six, depending on whether the first frame already moves them; the gap of 12 stays
    // exact because both move together.
    EXPECT_LE(100 - left.y, 6);
    EXPECT_EQ(right.y - left.y, 12);
    shaker->stopAccelerateTipAction();
    // Hidden but still there, whereas the bag's arrow is null after stopping.
    EXPECT_FALSE(shaker->leftArrow()->isVisible());
}

class KnobListener : public WVRotateSpriteDelegate {
public:
    void didStartRotateSprite(WVRotateSprite*) override { heard("start"); }
    void didRotateSprite(WVRotateSprite*) override { heard("turn"); }
    void didEndRotateSprite(WVRotateSprite*) override { heard("end"); }
    Heard heard;
};

using Knob = KitStage;

TEST_F(Knob, DraggingAroundTurnsItAndCrossingTheVerticalSkipsAStep) {
    KnobListener listener;
    WVRotateSprite* knob = WVRotateSprite::spriteWithFileName("tool20.png");
    knob->setDelegate(&listener);
    knob->setPosition(160, 240);
    layer_->addChild(knob);
    step();
    // 40 points from the centre, outside the 20-point picture, and the drag still takes hold.
    stage_->down(1, 200, 240);  // right of the knob
    step();
    // 40 right of and 40 below the centre. Clockwise counts as positive rotation.
    stage_->move(1, 200, 200);  // 45 degrees clockwise
    step();
    EXPECT_NEAR(knob->getRotation(), 45, 1e-3);
    // Goes from 40 right of the centre to 40 left of it. The move is dropped whole: the angle
    // stays at 45 and no second "turn" is reported below.
    stage_->move(1, 120, 200);  // across the vertical: no turn
    step();
    EXPECT_NEAR(knob->getRotation(), 45, 1e-3);
    stage_->up(1, 120, 200);
    step();
    EXPECT_EQ(listener.heard.events, (std::vector<std::string>{"start", "turn", "end"}));
}

}  // namespace
