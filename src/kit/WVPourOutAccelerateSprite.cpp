/*
 * Turns a container towards its pouring angle and tells the delegate once when it pours. In tilt
 * mode the readings only set a target angle, and the frame update steers towards it in small
 * steps; a tap instead requests one timed turn, which the next update starts. Both ways end in
 * finishPour. Listeners and frame updates are tied to the stage by onEnter and onExit, and the
 * angle range has to be set before steering can work.
 */
#include "kit/WVPourOutAccelerateSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "kit/Listening.h"
#include "kit/SpriteFactory.h"

WVPourOutAccelerateSprite* WVPourOutAccelerateSprite::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<WVPourOutAccelerateSprite>(file);
}

// Leaves all three angles at 0, so the container has no room to turn until setPourOutAngleRange is
// called.
void WVPourOutAccelerateSprite::initSprite() {
    delegate_ = nullptr;
    touchEnabled_ = true;
    tiltEnabled_ = true;
    orientation_ = kPourOutOrientationUpright;
    mode_ = kPourOutModeTilt;
    minimumAngle_ = maximumAngle_ = targetAngle_ = 0;
    step_ = 2.0f;
    threshold_ = 20.0f;
    tipAngle_ = 0;
    pour_ = Pour::NotYet;
}

// The target angle is left untouched. With a start of -20 and a target still at 0, steering turns
// the container back towards 0 before any tilt.
void WVPourOutAccelerateSprite::setPourOutAngleRange(float start, float minimum, float maximum) {
    if (orientation_ != kPourOutOrientationUpright) return;
    setRotation(start);
    minimumAngle_ = minimum;
    maximumAngle_ = maximum;
}

void WVPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    mode_ = mode;
    tiltEnabled_ = mode == kPourOutModeTilt;
    // Only a pour not yet begun can be requested, so a repeated call neither restarts a running
    // turn nor repeats a finished pour.
    if (mode == kPourOutModeTouch && pour_ == Pour::NotYet) pour_ = Pour::TapTurnRequested;
    setTouchEnabled(false);
}

void WVPourOutAccelerateSprite::setTouchEnabled(bool enabled) {
    // An unchanged value returns early, so the same listener is not registered a second time.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // The tap handler is registered only while on stage, so that it never outlives the sprite.
    if (isRunning()) kit::listenToTouches(this, enabled, kTouchPriority);
}

void WVPourOutAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == tiltEnabled_) return;
    tiltEnabled_ = enabled;
    if (isRunning()) kit::listenToTilt(this, enabled);
}

// In the sprite's own space, with its corner at the origin; points must be converted to that space
// before they are tested.
engine::Rect WVPourOutAccelerateSprite::getRect() const {
    return {{0, 0}, getContentSize()};
}

engine::Vec2 WVPourOutAccelerateSprite::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    return node->convertTouchToNodeSpace(touch);
}

bool WVPourOutAccelerateSprite::touchBegan(engine::Touch* touch) {
    // Every touch is claimed, none swallowed: the tap only counts on the container.
    if (getRect().containsPoint(convertTouchToNodeSpace(touch))) setSpritePourOutMode(kPourOutModeTouch);
    return true;
}

void WVPourOutAccelerateSprite::didAccelerate(const engine::Acceleration& acceleration) {
    if (!tiltEnabled_ || mode_ != kPourOutModeTilt || orientation_ != kPourOutOrientationUpright) return;
    // Only a tilt to the left pours.
    if (acceleration.x >= 0) return;
    // A reading of -0.1 asks for -30 degrees.
    auto wanted = static_cast<float>(acceleration.x * 300);
    // Small changes are ignored: from a target of 0, a wish for -15 is dropped and one for -30
    // taken. This keeps a trembling hand from moving the target.
    if (std::abs(targetAngle_ - wanted) <= threshold_) return;
    // Clamped to the range: with -60 to 0, a reading of -0.3 wants -90 and gets -60.
    targetAngle_ = wanted > maximumAngle_ ? maximumAngle_ : wanted < minimumAngle_ ? minimumAngle_ : wanted;
}

void WVPourOutAccelerateSprite::update(float) {
    if (mode_ == kPourOutModeTouch) {
        // The turn runs as an action, so frame updates are no longer needed in touch mode.
        unscheduleUpdate();
        if (pour_ != Pour::TapTurnRequested) return;
        pour_ = Pour::TapTurning;
        // The time follows the distance, for a constant speed: from 0 to -60 degrees takes 0.6
        // seconds.
        float seconds = std::abs(getRotation() - minimumAngle_) / kTapTurnSpeed;
        runAction(engine::sequence(engine::rotateTo(seconds, minimumAngle_),
                                   engine::call([this] { startSpritePourOutInTouchCallFunc(); })));
        return;
    }
    if (!tiltEnabled_ || orientation_ != kPourOutOrientationUpright || pour_ == Pour::Done) return;
    steer();
    // The steering may just have poured. The delegate has then heard startPourOut and gets no
    // further angle report.
    if (pour_ == Pour::Done) return;
    if (delegate_) delegate_->didCheckPourOutSpriteAngle(getRotation());
}

void WVPourOutAccelerateSprite::steer() {
    float r = getRotation();
    // A rotation outside the range is not steered at all, so the start angle has to lie within it.
    if (r < minimumAngle_ || r > maximumAngle_) return;
    // Stops within one step of the target; otherwise the container would swing back and forth
    // across it.
    if (std::abs(r - targetAngle_) <= step_) return;
    if (r <= targetAngle_) {
        setRotation(std::min(r + step_, maximumAngle_));
        return;
    }
    float next = r - step_;
    setRotation(next);
    // An exact comparison, so the start and the limits need to lie whole steps apart. With a
    // minimum of -60 and steps of 2, the move from -56 to -58 pours, provided the target is below
    // -58.
    if (next == minimumAngle_ + step_) {
        // Landing one step short of the pouring angle is what pours: the rotation stays on whole steps.
        tiltEnabled_ = false;
        unscheduleUpdate();
        finishPour();
    } else if (next < minimumAngle_) {
        setRotation(minimumAngle_);
    }
}

void WVPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    finishPour();
}

void WVPourOutAccelerateSprite::finishPour() {
    if (pour_ == Pour::Done) return;
    // Set before the delegate is called, so that a call back into this sprite cannot report the
    // pour twice.
    pour_ = Pour::Done;
    if (delegate_) delegate_->startPourOut(this);
}

void WVPourOutAccelerateSprite::tipSpriteRemoveCallFunc(engine::Node* node) {
    node->removeFromParentAndCleanup(true);
}

void WVPourOutAccelerateSprite::startAccelerateTipAction() {
    // Clears an earlier arrow and its timer first, so that starting twice leaves one of each.
    stopAccelerateTipAction();
    tipArrow_ = engine::Sprite::create("zzgc_gj_zsjt.png");
    if (tipArrow_ && getParent()) {
        tipArrow_->setPosition(getPosition());
        // The arrow hangs on the parent, so it does not turn with the container. Its position is
        // copied once and does not follow later moves.
        getParent()->addChild(tipArrow_, 15);
    }
    tipMaximum_ = 40;
    tipAngle_ = 0;
    tipRising_ = true;
    schedule(&WVPourOutAccelerateSprite::updateTipSpriteRotation, 0.01f);
}

void WVPourOutAccelerateSprite::updateTipSpriteRotation(float) {
    // One degree a tick, bouncing between 0 and 40; the sign is reversed below, so the arrow rocks
    // anticlockwise from upright to -40 and back.
    tipAngle_ += tipRising_ ? 1 : -1;
    if (tipAngle_ >= tipMaximum_) tipRising_ = false;
    if (tipAngle_ <= 0) tipRising_ = true;
    if (tipArrow_) tipArrow_->setRotation(static_cast<float>(-tipAngle_));
}

void WVPourOutAccelerateSprite::stopAccelerateTipAction() {
    unschedule(engine::TimerKey(&WVPourOutAccelerateSprite::updateTipSpriteRotation));
    // The arrow is the parent's child, so it has to be taken out there; dropping the reference
    // alone would leave it on show.
    if (tipArrow_) tipArrow_->removeFromParentAndCleanup(true);
    tipArrow_.reset();
}

void WVPourOutAccelerateSprite::onEnter() {
    Sprite::onEnter();
    // Registers by the flags as they stand now, which brings in changes made while off stage.
    if (touchEnabled_) kit::listenToTouches(this, true, kTouchPriority);
    if (tiltEnabled_) kit::listenToTilt(this, true);
    // A finished pour needs no frame updates, so coming back on stage does not start them again.
    if (pour_ != Pour::Done) scheduleUpdate();
}

void WVPourOutAccelerateSprite::onExit() {
    // Another listener that asked for the readings after this sprite keeps them.
    kit::listenToTilt(this, false);
    Sprite::onExit();
    kit::listenToTouches(this, false);
    unscheduleUpdate();
}
