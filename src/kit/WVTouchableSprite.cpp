/*
 * Lets one finger drag a sprite and reports the drag to a delegate. touchBegan decides whether a
 * touch may pick the sprite up and remembers its id; later events pass isDragTouch first, so other
 * fingers change nothing. Lifting, cancelling and leaving the stage all finish through endDrag,
 * while setTouchEnabled(false) clears the drag without a report.
 */
#include "kit/WVTouchableSprite.h"

#include <algorithm>

#include "kit/Listening.h"
#include "kit/SpriteFactory.h"

WVTouchableSprite* WVTouchableSprite::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<WVTouchableSprite>(file);
}

void WVTouchableSprite::initSprite() {
    delegate_ = nullptr;
    lastPoint_ = {};
    customRect_ = {};
    usesCustomRect_ = false;
    dragging_ = false;
    touchEnabled_ = true;
    dragTouchId_ = -1;
}

void WVTouchableSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        // Silently: the level switches a tool off when it has done its job, and counts that as the end.
        dragging_ = false;
        dragTouchId_ = -1;
    }
}

void WVTouchableSprite::setRect(const engine::Rect& rect) {
    customRect_ = rect;
    usesCustomRect_ = true;
}

engine::Rect WVTouchableSprite::getRect() const {
    if (usesCustomRect_) return customRect_;
    // The minimum size applies to this default box alone; a box given to setRect is used as it is,
    // however small.
    return engine::Rect({0, 0}, getContentSize()).grownTo(kMinimumHitSide);
}

engine::Vec2 WVTouchableSprite::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    return node->convertTouchToNodeSpace(touch);
}

bool WVTouchableSprite::isDragTouch(const engine::Touch* touch) const {
    return touchEnabled_ && dragging_ && touch->getID() == dragTouchId_;
}

bool WVTouchableSprite::touchBegan(engine::Touch* touch) {
    // Refusing while dragging_ is set keeps a second finger from taking over the drag.
    if (!touchEnabled_ || !delegate_ || dragging_ || !isVisibleOnStage()) return false;
    if (!getRect().containsPoint(convertTouchToNodeSpace(touch))) return false;
    dragging_ = true;
    dragTouchId_ = touch->getID();
    lastPoint_ = getPointInParentNode(touch, getParent());
    delegate_->didStartMovingSprite(this);
    return true;
}

void WVTouchableSprite::touchMoved(engine::Touch* touch) {
    if (!isDragTouch(touch)) return;
    engine::Vec2 point = getPointInParentNode(touch, getParent());
    // Moves by the finger's step, not to the finger, so the grip point is kept: from (100, 50) to
    // (103, 54) shifts the sprite by (3, 4).
    setPosition(getPosition() + (point - lastPoint_));
    lastPoint_ = point;
    delegate_->didMoveSprite(this);
}

void WVTouchableSprite::touchEnded(engine::Touch* touch) {
    if (isDragTouch(touch)) endDrag();
}

void WVTouchableSprite::touchCancelled(engine::Touch* touch) {
    if (isDragTouch(touch)) endDrag();
}

void WVTouchableSprite::endDrag() {
    // Cleared before the call, so the delegate already sees isDragging() as false.
    dragging_ = false;
    dragTouchId_ = -1;
    if (delegate_) delegate_->didEndMovingSprite(this);
}

void WVTouchableSprite::onEnter() {
    Sprite::onEnter();
    // Registered whatever touchEnabled_ says: touchBegan and isDragTouch check the flag instead.
    kit::listenToTouches(this, true, kTouchPriority, true);
}

void WVTouchableSprite::onExit() {
    kit::listenToTouches(this, false);
    // No touch event can end the drag once the listener is gone, so it is ended here.
    if (touchEnabled_ && dragging_) endDrag();
    Sprite::onExit();
}
