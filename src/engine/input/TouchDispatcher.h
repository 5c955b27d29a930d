// Serves every touch first to the single-touch listeners, by ascending priority and the newest first among equals,
// then to the multi-touch listeners. A touch claimed by a swallowing listener reaches no one else, to its end.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeDelegate(const void* delegate);
    void removeAllDelegates();
    void setPriority(int priority, const void* delegate);
    [[nodiscard]] bool isRegistered(const void* delegate) const;

    /// Input from the host, served when the frame handles input.
    void queue(TouchPhase phase, int id, Vec2 location);
    void dispatchQueued();
    /// Every touch in progress is cancelled for its listeners; its later events are dropped.
    void cancelAll();
    /// Asked before serving each touch: false drops it (a scene change is under way).
    void setGate(std::function<bool()> gate) { gate_ = std::move(gate); }
    [[nodiscard]] int activeTouches() const { return static_cast<int>(touches_.size()); }

private:
    struct Handler {
        TargetedTouchDelegate* targeted;
        StandardTouchDelegate* standard;
        int priority;
        bool swallows;
        unsigned order;
        std::vector<Touch*> claimed;
        bool removed = false;
    };
    struct Event {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    void dispatch(const Event& event);
    void add(Handler handler);
    [[nodiscard]] static const void* identity(const Handler& handler);
    void finishPass();

    std::vector<Handler> handlers_;
    std::vector<Handler> added_;
    std::vector<Event> events_;
    std::vector<Ref<Touch>> touches_;
    std::vector<int> dropped_;
    std::vector<Touch*> swallowedTouches_;
    std::function<bool()> gate_;
    unsigned order_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine
