/*
 * Turns a sprite by the angle a finger sweeps around its position. touchBegan stores the finger's
 * point, touchMoved turns the sprite by the angle between that point and the new one, and
 * touchEnded just reports. The delegate may be null; otherwise it hears of the start, of the steps
 * that turned the sprite and of the end.
 */
#include "kit/WVRotateSprite.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "kit/Listening.h"
#include "kit/SpriteFactory.h"

namespace {

/// The angle of `p` seen from `centre`, in degrees clockwise, folded into one half-plane.
double halfPlaneAngle(engine::Vec2 p, engine::Vec2 centre) {
    // Equal x values would divide by zero; touchMoved's test of both x offsets rules that out
    // before calling.
    return std::atan((p.y - centre.y) / (p.x - centre.x)) * -180 / std::numbers::pi;
}

}  // namespace

WVRotateSprite* WVRotateSprite::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<WVRotateSprite>(file);
}

void WVRotateSprite::initSprite() {
    delegate_ = nullptr;
    lastPoint_ = {};
    touchEnabled_ = true;
}

void WVRotateSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (isRunning()) kit::listenToTouches(this, enabled, kTouchPriority);
}

engine::Vec2 WVRotateSprite::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    return node->convertTouchToNodeSpace(touch);
}

bool WVRotateSprite::touchBegan(engine::Touch* touch) {
    // Parent space is where getPosition() lies too, and it does not turn with the sprite.
    lastPoint_ = getPointInParentNode(touch, getParent());
    if (delegate_) delegate_->didStartRotateSprite(this);
    return true;
}

void WVRotateSprite::touchMoved(engine::Touch* touch) {
    engine::Vec2 point = getPointInParentNode(touch, getParent());
    engine::Vec2 centre = getPosition();
    // Across the vertical through the knob the folded angles jump by half a turn: that step is skipped.
    if ((point.x - centre.x) * (lastPoint_.x - centre.x) > 0) {
        // With the centre at (0, 0), a move from (10, 0) to (10, 10) gives -45 - 0 = -45: a turn
        // to the left.
        auto delta = static_cast<float>(halfPlaneAngle(point, centre) - halfPlaneAngle(lastPoint_, centre));
        setRotation(getRotation() + delta);
        engine::logDebug("rotation------:", getRotation(), ", rotateAngle:", delta);
        if (delegate_) delegate_->didRotateSprite(this);
    }
    // Stored even after a skipped step, so the next one is measured from the new side.
    lastPoint_ = point;
}

void WVRotateSprite::touchEnded(engine::Touch*) {
    if (delegate_) delegate_->didEndRotateSprite(this);
}

void WVRotateSprite::onEnter() {
    Sprite::onEnter();
    if (touchEnabled_) kit::listenToTouches(this, true, kTouchPriority);
}

void WVRotateSprite::onExit() {
    // Done whatever touchEnabled_ says; onEnter registers again from the flag.
    kit::listenToTouches(this, false);
    Sprite::onExit();
}
