/*
 * Holds the state flags that widgets share and passes control events to registered handlers. The
 * setters record a flag and then call needsLayout, which a subclass overrides to refresh its look.
 * Touch handling is left to subclasses, which report what happened through
 * sendActionsForControlEvents.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/HitTest.h"

namespace engine {

bool Control::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({});
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
    return true;
}

void Control::addHandler(ControlEvent events, Handler handler) {
    if (handler) handlers_.push_back({events, std::move(handler)});
}

void Control::removeHandlers(ControlEvent events) {
    auto unwanted = static_cast<unsigned>(events);
    for (Registration& registration : handlers_) {
        // Clears only the unwanted bits: a handler for TouchDown and TouchUpInside that loses
        // TouchDown still hears TouchUpInside.
        registration.events = static_cast<ControlEvent>(static_cast<unsigned>(registration.events) & ~unwanted);
    }
    std::erase_if(handlers_, [](const Registration& r) { return r.events == ControlEvent::None; });
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    // A handler may add or remove handlers, or drop the last other reference to the control.
    Ref<Control> self(this);
    // Sending works on a copy, so a handler added meanwhile first hears the next send, and one
    // removed meanwhile may still be called in this one.
    std::vector<Registration> handlers = handlers_;
    // Several events go out one by one from the lowest bit. The test for zero ends the loop if the
    // shift runs off the top.
    for (unsigned bit = 1; bit != 0 && bit <= static_cast<unsigned>(events); bit <<= 1) {
        auto event = static_cast<ControlEvent>(bit);
        if (!(events & event)) continue;
        for (const Registration& registration : handlers) {
            if (registration.events & event) registration.handler(this);
        }
    }
}

ControlState Control::restingState() const {
    if (!enabled_) return ControlState::Disabled;
    return selected_ ? ControlState::Selected : ControlState::Normal;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Enabling or disabling also ends a Highlighted state, though the highlighted_ flag is kept.
    state_ = restingState();
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

bool Control::isTouchInside(const Touch* touch) const {
    return widgets::hits(*this, touch->getLocation());
}

void Control::onExit() {
    // A touch in progress will not come back to a control that has left the stage.
    if (pushed_) {
        pushed_ = false;
        setHighlighted(false);
    }
    Layer::onExit();
}

}  // namespace engine
