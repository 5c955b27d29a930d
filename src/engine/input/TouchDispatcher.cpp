/*
 * Turns queued finger events into calls on listeners. For each event, dispatch finds or creates
 * the Touch, offers it to the targeted listeners in priority order, and passes it to the standard
 * ones unless it was swallowed. While listeners are being called, handlers_ must not change its
 * size, so additions wait in added_ and removals only set a flag; finishPass applies both.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

// The address is that of the interface subobject. An object with several bases can have a
// different address as a whole, so removal and setPriority need the same interface pointer that
// was registered.
const void* TouchDispatcher::identity(const Handler& handler) {
    return handler.targeted ? static_cast<const void*>(handler.targeted) : static_cast<const void*>(handler.standard);
}

// Removed entries do not count, so a listener can register again in the pass that removed it.
bool TouchDispatcher::isRegistered(const void* delegate) const {
    auto live = [delegate](const Handler& handler) { return !handler.removed && identity(handler) == delegate; };
    return std::any_of(handlers_.begin(), handlers_.end(), live) || std::any_of(added_.begin(), added_.end(), live);
}

void TouchDispatcher::add(Handler handler) {
    if (isRegistered(identity(handler))) return;  // registering twice is registering once
    handler.order = order_++;
    // Inserting now could move the handlers that dispatch is holding references to.
    if (dispatching_) {
        added_.push_back(std::move(handler));
        return;
    }
    // Ascending priority; among equals the newest first.
    auto at = std::find_if(handlers_.begin(), handlers_.end(),
                           [&handler](const Handler& other) { return other.priority >= handler.priority; });
    handlers_.insert(at, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows) {
    add({delegate, nullptr, priority, swallows, 0, {}});
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    add({nullptr, delegate, priority, false, 0, {}});
}

void TouchDispatcher::removeDelegate(const void* delegate) {
    // dispatch does not walk added_, so its entries can be erased at once, even during a pass.
    std::erase_if(added_, [delegate](const Handler& handler) { return identity(handler) == delegate; });
    for (Handler& handler : handlers_) {
        if (identity(handler) == delegate) handler.removed = true;
    }
    if (!dispatching_) finishPass();
}

void TouchDispatcher::removeAllDelegates() {
    added_.clear();
    for (Handler& handler : handlers_) handler.removed = true;
    if (!dispatching_) finishPass();
}

// Moves a listener by marking its entry removed and adding a copy, which takes along the touches
// claimed so far. The copy counts as the newest and goes ahead of others of equal priority. During
// a pass the move waits for finishPass.
void TouchDispatcher::setPriority(int priority, const void* delegate) {
    for (auto* list : {&handlers_, &added_}) {
        for (Handler& handler : *list) {
            if (identity(handler) != delegate || handler.removed) continue;
            Handler moved = handler;
            handler.removed = true;
            moved.removed = false;
            moved.priority = priority;
            if (!dispatching_) finishPass();
            added_.push_back(std::move(moved));
            if (!dispatching_) finishPass();
            return;
        }
    }
}

void TouchDispatcher::finishPass() {
    std::erase_if(handlers_, [](const Handler& handler) { return handler.removed; });
    std::vector<Handler> added;
    added.swap(added_);
    // Inserting in order of arrival keeps the newest first: A then B, both of priority 0, end up
    // as B, A.
    for (Handler& handler : added) {
        auto at = std::find_if(handlers_.begin(), handlers_.end(),
                               [&handler](const Handler& other) { return other.priority >= handler.priority; });
        handlers_.insert(at, std::move(handler));
    }
}

void TouchDispatcher::queue(TouchPhase phase, int id, Vec2 location) {
    events_.push_back({phase, id, location});
}

void TouchDispatcher::dispatchQueued() {
    std::vector<Event> events;
    // Events queued by a listener during this call wait for the next one.
    events.swap(events_);
    for (const Event& event : events) dispatch(event);
}

// An id in dropped_ is a finger whose events are ignored until it ends or begins anew. A finger
// that begins while the gate is closed lands there, so opening the gate midway does not deliver a
// touch without its beginning.
void TouchDispatcher::dispatch(const Event& event) {
    auto known = std::find_if(touches_.begin(), touches_.end(),
                              [&event](const Ref<Touch>& touch) { return touch->getID() == event.id; });
    auto dropped = std::find(dropped_.begin(), dropped_.end(), event.id);
    bool open = !gate_ || gate_();
    bool ending = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled;

    if (event.phase == TouchPhase::Began) {
        if (known != touches_.end()) return;
        if (dropped != dropped_.end()) dropped_.erase(dropped);
        if (!open) {
            dropped_.push_back(event.id);
            return;
        }
    } else {
        if (dropped != dropped_.end()) {
            if (ending) dropped_.erase(dropped);
            return;
        }
        if (known == touches_.end() || !open) return;
    }

    // This reference keeps the touch alive through the callbacks after an ending event has erased
    // it from touches_.
    Ref<Touch> touch;
    if (event.phase == TouchPhase::Began) {
        touch = Ref<Touch>(autoreleased<Touch>(event.id, event.location));
        touches_.push_back(touch);
    } else {
        touch = *known;
        touch->moveTo(event.location);
        if (ending) touches_.erase(known);
    }

    dispatching_ = true;
    bool swallowed = false;
    for (Handler& handler : handlers_) {
        if (swallowed) break;
        if (handler.removed || !handler.targeted) continue;
        if (event.phase == TouchPhase::Began) {
            if (handler.targeted->touchBegan(touch.get())) {
                handler.claimed.push_back(touch.get());
                // A claim without swallowing lets the later listeners see the touch as well, so
                // several can claim the same one.
                swallowed = handler.swallows;
            }
            continue;
        }
        auto claim = std::find(handler.claimed.begin(), handler.claimed.end(), touch.get());
        if (claim == handler.claimed.end()) continue;
        if (ending) handler.claimed.erase(claim);
        swallowed = handler.swallows;
        if (event.phase == TouchPhase::Moved) handler.targeted->touchMoved(touch.get());
        if (event.phase == TouchPhase::Ended) handler.targeted->touchEnded(touch.get());
        if (event.phase == TouchPhase::Cancelled) handler.targeted->touchCancelled(touch.get());
    }
    // A touch swallowed by a listener that has gone since stays swallowed.
    if (event.phase == TouchPhase::Began && swallowed) swallowedTouches_.push_back(touch.get());
    // The claims go when their listener is removed, so the loop above would find nobody
    // swallowing; this list still keeps the standard listeners out. The entry goes with the
    // ending, since a later Touch could be given the same address.
    auto wasSwallowed = std::find(swallowedTouches_.begin(), swallowedTouches_.end(), touch.get());
    if (wasSwallowed != swallowedTouches_.end()) {
        swallowed = true;
        if (ending) swallowedTouches_.erase(wasSwallowed);
    }
    if (!swallowed) {
        // Standard listeners take a set, but each event brings just one touch.
        TouchSet set{touch.get()};
        for (Handler& handler : handlers_) {
            if (handler.removed || !handler.standard) continue;
            switch (event.phase) {
                case TouchPhase::Began:
                    handler.standard->touchesBegan(set);
                    break;
                case TouchPhase::Moved:
                    handler.standard->touchesMoved(set);
                    break;
                case TouchPhase::Ended:
                    handler.standard->touchesEnded(set);
                    break;
                case TouchPhase::Cancelled:
                    handler.standard->touchesCancelled(set);
                    break;
            }
        }
    }
    dispatching_ = false;
    finishPass();
}

// Works on a copy, since dispatch erases from touches_. The gate is set aside so that the
// cancellations get through even when it is closed, and put back afterwards.
void TouchDispatcher::cancelAll() {
    std::vector<Ref<Touch>> touches = touches_;
    auto gate = std::move(gate_);
    gate_ = nullptr;
    for (const Ref<Touch>& touch : touches) {
        dispatch({TouchPhase::Cancelled, touch->getID(), touch->getLocation()});
        // Has to follow the dispatch: an id already in dropped_ would make dispatch discard the
        // cancellation itself. From here on the finger's remaining moves and its end are ignored.
        dropped_.push_back(touch->getID());
    }
    gate_ = std::move(gate);
}

}  // namespace engine
