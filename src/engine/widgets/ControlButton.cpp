/*
 * Turns one finger's touches into button events and shows the state with a background, a centred
 * title and an optional zoom. Touches set the pushed and highlighted flags, and those changes
 * choose the state, which needsLayout uses to pick the visible background and to size the button.
 * A press starts in touchBegan, and the later touch methods do nothing unless it was accepted.
 * Backgrounds are kept by state, with the Normal one standing in for states that have none.
 */
#include "engine/widgets/ControlButton.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {

namespace {

/// Backgrounds stay under whatever else the button holds, also when one is set later.
constexpr int kBackgroundZ = -1'000'000;
constexpr int kTitleZ = 1'000'000;
constexpr int kZoomTag = 0x200;

}  // namespace

ControlButton* ControlButton::create() {
    return createNode<ControlButton>();
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return createNode<ControlButton>(background);
}

ControlButton* ControlButton::create(Node* title, Scale9Sprite* background) {
    return createNode<ControlButton>(title, background);
}

bool ControlButton::init() {
    return init(nullptr, nullptr);
}

bool ControlButton::init(Scale9Sprite* background) {
    return background && init(nullptr, background);
}

bool ControlButton::init(Node* title, Scale9Sprite* background) {
    if (!Control::init()) return false;
    setTitleLabel(title);
    if (background) setBackgroundSpriteForState(background, ControlState::Normal);
    needsLayout();
    return true;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, ControlState state) {
    auto old = backgrounds_.find(state);
    if (old != backgrounds_.end()) {
        // Setting the same background again must stop here, or the child would be removed with
        // cleanup and then added back.
        if (old->second == background) return;
        removeChild(old->second, true);
        backgrounds_.erase(old);
    }
    if (background) {
        backgrounds_[state] = background;
        background->setAnchorPoint({0.5f, 0.5f});
        addChild(background, kBackgroundZ);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    // If no background can be made from the frame, the present one stays.
    if (auto* background = Scale9Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(background, state);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    auto found = backgrounds_.find(state);
    return found == backgrounds_.end() ? nullptr : found->second;
}

Scale9Sprite* ControlButton::getBackgroundSprite() const {
    Scale9Sprite* shown = getBackgroundSpriteForState(getState());
    return shown ? shown : getBackgroundSpriteForState(ControlState::Normal);
}

void ControlButton::setTitleLabel(Node* title) {
    if (title == title_) return;
    if (title_) removeChild(title_, true);
    title_ = title;
    if (title) {
        title->setAnchorPoint({0.5f, 0.5f});
        addChild(title, kTitleZ);
    }
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    // A size with neither side positive, such as 0 by 0, returns the button to fitting its title;
    // one positive side is enough to turn that off.
    adjustBackground_ = size.width <= 0 && size.height <= 0;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackground_ = adjust;
    needsLayout();
}

// Chooses the size in this order: title plus margins when fitting, the preferred size when not,
// and the shown background's original size when fitting without a title.
void ControlButton::needsLayout() {
    Scale9Sprite* shown = getBackgroundSprite();
    Size title = title_ ? title_->boundingBox().size : Size();
    Size size;
    if (adjustBackground_ && title_) {
        size = {title.width + 2 * kTitleMargins.width, title.height + 2 * kTitleMargins.height};
    } else if (!adjustBackground_) {
        // A side without a preference follows the title: a preferred 120 by 0 with a title of 50
        // by 20 gives 120 by 20.
        size = {preferredSize_.width > 0 ? preferredSize_.width : title.width,
                preferredSize_.height > 0 ? preferredSize_.height : title.height};
    } else if (shown) {
        size = shown->getOriginalSize();
    }
    // The title is never cut short: a preferred width of 30 with a title 50 wide gives 50.
    size = {std::max(size.width, title.width), std::max(size.height, title.height)};
    setContentSize(size);
    Vec2 centre(size.width / 2, size.height / 2);
    // Hidden backgrounds are sized and placed too, and exactly the one chosen for the state is
    // visible.
    for (auto& [state, background] : backgrounds_) {
        background->setContentSize(size);
        background->setPosition(centre);
        background->setVisible(background == shown);
    }
    if (title_) title_->setPosition(centre);
}

void ControlButton::setSelected(bool selected) {
    // The state must be set before the base call, which runs needsLayout and so picks the
    // background by that state. A disabled button records the selection but goes on looking
    // disabled.
    if (isEnabled()) setState(selected ? ControlState::Selected : ControlState::Normal);
    Control::setSelected(selected);
}

void ControlButton::setHighlighted(bool highlighted) {
    // When the highlight ends, a selected button goes back to Selected rather than Normal.
    if (isEnabled()) setState(highlighted ? ControlState::Highlighted : restingState());
    Control::setHighlighted(highlighted);
    if (zoomOnTouchDown_) zoom(highlighted && isEnabled() && !isSelected());
}

void ControlButton::zoom(bool in) {
    // The scale to come back to is the one the button had before its first zoom.
    if (Action* running = getActionByTag(kZoomTag)) {
        // A zoom cut short leaves the scale partway, so the resting scale recorded earlier is kept
        // instead of being read again.
        stopAction(running);
    } else if (in) {
        restingScale_ = getScale();
    }
    Action* action = scaleTo(kZoomDuration, in ? restingScale_ * kZoomScale : restingScale_);
    action->setTag(kZoomTag);
    runAction(action);
}

bool ControlButton::touchBegan(Touch* touch) {
    // A button that is already pushed refuses a second finger, so one press is followed at a time.
    if (isPushed() || !canTakeTouches() || !isTouchInside(touch)) return false;
    setPushed(true);
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch) {
    if (!isPushed()) return;
    // A button disabled or hidden during a press loses its highlight and sends no drag events, but
    // stays pushed until the touch ends or is cancelled.
    if (!canTakeTouches()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    // The highlight remembers whether the finger was inside at the last move. After a press, moves
    // that go inside, outside, outside, inside send TouchDragInside, TouchDragExit,
    // TouchDragOutside and TouchDragEnter.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvent::TouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEvent::TouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(ControlEvent::TouchDragExit);
    } else {
        sendActionsForControlEvents(ControlEvent::TouchDragOutside);
    }
}

void ControlButton::touchEnded(Touch* touch) {
    if (!isPushed()) return;
    // The press is cleared before the event goes out, so handlers find the button released. It is
    // cleared even if the button can no longer take touches, in which case no event follows.
    setPushed(false);
    if (isHighlighted()) setHighlighted(false);
    if (!canTakeTouches()) return;
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(Touch* touch) {
    (void)touch;
    if (!isPushed()) return;
    setPushed(false);
    if (isHighlighted()) setHighlighted(false);
    // Unlike the end of a touch, a cancel is reported even when the button is disabled or hidden,
    // so handlers can undo what they began on TouchDown.
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

}  // namespace engine
