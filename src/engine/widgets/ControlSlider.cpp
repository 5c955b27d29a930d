/*
 * Turns a finger's place along the track into a value between the minimum and the maximum, and
 * shows that value as the thumb's position and the width of the progress picture. Touches and both
 * bound setters go through setValue, which clamps, lays the parts out and then sends
 * value-changed. The pushed flag marks a finger being followed: touchBegan sets it and letGo
 * clears it, whether the touch ends, is cancelled or the slider stops taking touches in mid-drag.
 */
#include "engine/widgets/ControlSlider.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/widgets/HitTest.h"

namespace engine {

ControlSlider* ControlSlider::create(const std::string& track, const std::string& progress, const std::string& thumb) {
    Sprite* trackSprite = Sprite::create(track);
    Sprite* progressSprite = Sprite::create(progress);
    Sprite* thumbSprite = Sprite::create(thumb);
    return create(trackSprite, progressSprite, thumbSprite);
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!track || !progress || !thumb) return nullptr;
    return createNode<ControlSlider>(track, progress, thumb);
}

bool ControlSlider::init(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!Control::init()) return false;
    track_ = track, progress_ = progress, thumb_ = thumb;
    progressRect_ = progress->getTextureRect();
    // A progress sprite with an empty texture rectangle gives its content size instead, so
    // needsLayout has a full width to cut from.
    if (progressRect_.size == Size()) progressRect_.size = progress->getContentSize();
    setContentSize(track->getContentSize());
    track->setAnchorPoint({0.5f, 0.5f});
    progress->setAnchorPoint({0, 0.5f});
    thumb->setAnchorPoint({0.5f, 0.5f});
    addChild(track);
    addChild(progress);
    addChild(thumb);
    needsLayout();
    return true;
}

// Cuts the progress picture to the value's fraction of the range, always from the full rectangle
// kept by init, so repeated layouts don't shrink it further. With a range of 0 to 10, a value of
// 2.5 and a track 200 wide, the fraction is 0.25 and the thumb stands at x 50. An empty range
// counts as fraction 0.
void ControlSlider::needsLayout() {
    if (!thumb_) return;
    const Size& size = getContentSize();
    float span = maximum_ - minimum_;
    float fraction = span > 0 ? (value_ - minimum_) / span : 0;
    track_->setPosition(size.width / 2, size.height / 2);
    Rect shown = progressRect_;
    shown.size.width *= fraction;
    progress_->setTextureRect(shown);
    progress_->setPosition(0, size.height / 2);
    thumb_->setPosition(size.width * fraction, size.height / 2);
}

void ControlSlider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    needsLayout();
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void ControlSlider::setMinimumValue(float minimum) {
    minimum_ = minimum;
    // The maximum is pushed up with the minimum because std::clamp needs ordered bounds. From a
    // range of 0 to 1, a minimum of 5 makes both bounds 5, and the value follows.
    maximum_ = std::max(maximum_, minimum);
    setValue(value_);
}

void ControlSlider::setMaximumValue(float maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum);
    setValue(value_);
}

float ControlSlider::valueAt(Vec2 world) const {
    float width = getContentSize().width;
    float fraction = width > 0 ? std::clamp(convertToNodeSpace(world).x / width, 0.0f, 1.0f) : 0;
    return minimum_ + fraction * (maximum_ - minimum_);
}

bool ControlSlider::isTouchInside(const Touch* touch) const {
    const Size& size = getContentSize();
    Size thumb = thumb_->getContentSize();
    Rect track(0, 0, size.width, size.height);
    // The thumb's centre reaches both track ends, so half of it hangs over. A track of 200 by 10
    // with a thumb of 30 by 40 gives x from -15 to 215 and y from -15 to 25.
    Rect reach(-thumb.width / 2, (size.height - thumb.height) / 2, size.width + thumb.width, thumb.height);
    return widgets::hits(*this, touch->getLocation(), track.unionWith(reach));
}

bool ControlSlider::touchBegan(Touch* touch) {
    if (isPushed() || !canTakeTouches() || !isTouchInside(touch)) return false;
    setPushed(true);
    setHighlighted(true);
    thumb_->setColor(kHeldThumbColor);
    setValue(valueAt(touch->getLocation()));
    return true;
}

void ControlSlider::touchMoved(Touch* touch) {
    if (!isPushed()) return;
    // A slider that can't take touches any more drops the finger and keeps its last value.
    if (!canTakeTouches()) {
        letGo();
        return;
    }
    setValue(valueAt(touch->getLocation()));
}

void ControlSlider::letGo() {
    setPushed(false);
    setHighlighted(false);
    thumb_->setColor(colors::kWhite);
}

void ControlSlider::touchEnded(Touch* touch) {
    (void)touch;
    if (isPushed()) letGo();
}

void ControlSlider::touchCancelled(Touch* touch) {
    (void)touch;
    if (isPushed()) letGo();
}

}  // namespace engine
