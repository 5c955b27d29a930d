/*
 * Reports to its delegate when the device's acceleration passes a threshold or when the sprite is
 * tapped. didAccelerate stores the latest reading and update compares it with the thresholds on
 * each frame, while a tap reports at once and turns the tilt path off. Two arrows can bob beside
 * the sprite as a hint, moved by a timer of their own until a tap or a call stops them.
 */
#include "kit/WVShakeAccelerateSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "kit/Listening.h"
#include "kit/SpriteFactory.h"

WVShakeAccelerateSprite* WVShakeAccelerateSprite::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<WVShakeAccelerateSprite>(file);
}

void WVShakeAccelerateSprite::initSprite() {
    delegate_ = nullptr;
    touchEnabled_ = false;
    tiltEnabled_ = true;
    x_ = y_ = z_ = 0;
    xThreshold_ = yThreshold_ = zThreshold_ = kShakeThreshold;
    tipOffset_ = 0;
}

void WVShakeAccelerateSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Registered only while on stage: entering registers what was switched on before.
    if (isRunning()) kit::listenToTouches(this, enabled, kTouchPriority);
}

void WVShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == tiltEnabled_) return;
    tiltEnabled_ = enabled;
    // Off stage the flag alone changes, and onEnter acts on it later.
    if (isRunning()) kit::listenToTilt(this, enabled);
}

engine::Rect WVShakeAccelerateSprite::getRect() const {
    return {{0, 0}, getContentSize()};
}

engine::Vec2 WVShakeAccelerateSprite::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    return node->convertTouchToNodeSpace(touch);
}

bool WVShakeAccelerateSprite::touchBegan(engine::Touch* touch) {
    // A touch outside the sprite is still claimed, but has no effect.
    if (!getRect().containsPoint(convertTouchToNodeSpace(touch))) return true;
    // From the first tap on, didAccelerate and update return early, until
    // setAccelerometerEnabled(true) sets the flag again.
    tiltEnabled_ = false;
    stopAccelerateTipAction();
    using namespace engine;
    // Up 15, down 30 and up 15 add up to zero, so the sprite ends where it began, after 2 x 0.8 =
    // 1.6 seconds.
    runAction(repeat(
        sequence(moveBy(0.2f, {0, 15}), moveBy(0.2f, {0, -15}), moveBy(0.2f, {0, -15}), moveBy(0.2f, {0, 15})), 2));
    if (delegate_) delegate_->startOrResumeShakeOutFlour(this);
    return true;
}

void WVShakeAccelerateSprite::didAccelerate(const engine::Acceleration& acceleration) {
    if (!tiltEnabled_) return;
    // Scaled to the unit of the thresholds: a reading of -1.6 becomes -160, which passes 150 by
    // its absolute value, while 1.2 becomes 120 and does not.
    x_ = static_cast<float>(acceleration.x * 100);
    y_ = static_cast<float>(acceleration.y * 100);
    z_ = static_cast<float>(acceleration.z * 100);
}

void WVShakeAccelerateSprite::update(float) {
    if (!tiltEnabled_) return;
    bool shaken = std::abs(x_) >= xThreshold_ || std::abs(y_) >= yThreshold_ || std::abs(z_) >= zThreshold_;
    // The reading stays until the next one replaces it, so the delegate may be called on many
    // frames in a row and must bear repeats.
    if (shaken && delegate_) delegate_->startOrResumeShakeOutFlour(this);
}

void WVShakeAccelerateSprite::startAccelerateTipAction() {
    leftArrow_ = engine::Sprite::create("zzgc_gj_jt_1.png");
    rightArrow_ = engine::Sprite::create("zzgc_gj_jt_2.png");
    if (engine::Node* parent = getParent()) {
        engine::Vec2 at = getPosition();
        engine::Size size = getContentSize();
        // For a 100 by 50 sprite at (200, 100) the arrows stand at (140, 100) and (260, 110).
        leftBase_ = {at.x - 0.6f * size.width, at.y};
        rightBase_ = {at.x + 0.6f * size.width, at.y + 0.2f * size.height};
        if (leftArrow_) {
            leftArrow_->setPosition(leftBase_);
            parent->addChild(leftArrow_, 2);
        }
        if (rightArrow_) {
            rightArrow_->setPosition(rightBase_);
            parent->addChild(rightArrow_, 2);
        }
    }
    tipMaximum_ = 30;
    tipOffset_ = 0;
    tipFalling_ = true;
    schedule(&WVShakeAccelerateSprite::updateTipSpritePosition, 0.01f);
}

void WVShakeAccelerateSprite::updateTipSpritePosition(float) {
    // Runs from 0 to tipMaximum_ and back, one point per tick: 30 ticks of 0.01 seconds each way.
    tipOffset_ += tipFalling_ ? 1 : -1;
    if (tipOffset_ >= tipMaximum_) tipFalling_ = false;
    if (tipOffset_ <= 0) tipFalling_ = true;
    auto offset = static_cast<float>(tipOffset_);
    // Set from the fixed base and not from the arrow's last position, so no error builds up.
    if (leftArrow_) leftArrow_->setPosition(leftBase_.x, leftBase_.y - offset);
    if (rightArrow_) rightArrow_->setPosition(rightBase_.x, rightBase_.y - offset);
}

void WVShakeAccelerateSprite::stopAccelerateTipAction() {
    unschedule(engine::TimerKey(&WVShakeAccelerateSprite::updateTipSpritePosition));
    // The arrows are hidden, not removed. They are null if no hint was started, as a tap calls
    // this either way.
    if (leftArrow_) leftArrow_->setVisible(false);
    if (rightArrow_) rightArrow_->setVisible(false);
}

void WVShakeAccelerateSprite::onEnter() {
    Sprite::onEnter();
    if (touchEnabled_) kit::listenToTouches(this, true, kTouchPriority);
    if (tiltEnabled_) kit::listenToTilt(this, true);
    scheduleUpdate();
}

void WVShakeAccelerateSprite::onExit() {
    kit::listenToTilt(this, false);
    Sprite::onExit();
    kit::listenToTouches(this, false);
    unscheduleUpdate();
}
