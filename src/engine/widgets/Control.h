// What buttons and sliders share: a state shown by their pictures, and events sent to the handlers that asked for
// them. A control listens to one finger at a time, at priority 1, and swallows the touches it takes.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled, Selected };

/// Events, one bit each, so that one handler can ask for several.
enum class ControlEvent : unsigned {
    None = 0,
    TouchDown = 1u << 0,
    TouchDragInside = 1u << 1,
    TouchDragOutside = 1u << 2,
    TouchDragEnter = 1u << 3,
    TouchDragExit = 1u << 4,
    TouchUpInside = 1u << 5,
    TouchUpOutside = 1u << 6,
    TouchCancel = 1u << 7,
    ValueChanged = 1u << 8,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool operator&(ControlEvent a, ControlEvent b) {
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

class Control : public Layer {
public:
    static constexpr int kDefaultPriority = 1;
    using Handler = std::function<void(Object* sender)>;

    bool init() override;

    /// `handler` hears every event among `events`, after the handlers that asked before it.
    void addHandler(ControlEvent events, Handler handler);
    void removeHandlers(ControlEvent events);
    void sendActionsForControlEvents(ControlEvent events);

    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    [[nodiscard]] ControlState getState() const { return state_; }
    /// Whether a finger went down on the control and has not lifted yet.
    [[nodiscard]] bool isPushed() const { return pushed_; }

    /// Whether the touch lies on the control, which takes no touch while it is squeezed to nothing by a scale.
    [[nodiscard]] virtual bool isTouchInside(const Touch* touch) const;
    /// Whether the control can take a touch now: enabled, and shown with all its ancestors.
    [[nodiscard]] bool canTakeTouches() const { return enabled_ && isVisibleOnStage(); }

    void onExit() override;

protected:
    /// Shows the current state; called after every change of it.
    virtual void needsLayout() {}
    void setState(ControlState state) { state_ = state; }
    void setPushed(bool pushed) { pushed_ = pushed; }
    /// The state the control rests in when nothing holds it: disabled, selected or normal.
    [[nodiscard]] ControlState restingState() const;

private:
    struct Registration {
        ControlEvent events;
        Handler handler;
    };
    std::vector<Registration> handlers_;
    ControlState state_ = ControlState::Normal;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pushed_ = false;
};

}  // namespace engine
