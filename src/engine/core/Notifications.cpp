/*
 * Keeps a list of observers in the order they were added and calls those whose name matches a
 * post. Each post works from its own list of shared pointers, so callbacks can change the main
 * list during the loop. Removal therefore both erases an entry and marks it inactive, which
 * reaches posts already under way.
 */
#include "engine/core/Notifications.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, std::string name, std::function<void(Object*)> callback) {
    bool known = std::any_of(observers_.begin(), observers_.end(),
                             [&](const auto& observer) { return observer->owner == owner && observer->name == name; });
    if (known) return;
    observers_.push_back(std::make_shared<Observer>(Observer{owner, std::move(name), std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* owner, std::string_view name) {
    std::erase_if(observers_, [&](const auto& observer) {
        bool match = observer->owner == owner && observer->name == name;
        // A running post may still hold this observer; clearing the flag stops it from being
        // called there.
        if (match) observer->active = false;
        return match;
    });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const auto& observer) {
        bool match = observer->owner == owner;
        if (match) observer->active = false;
        return match;
    });
}

void NotificationCenter::postNotification(std::string_view name, Object* object) {
    // The observers and the object stay alive until the post ends, whatever the callbacks remove or release.
    std::vector<std::shared_ptr<Observer>> called;
    for (const auto& observer : observers_) {
        if (observer->name == name) called.push_back(observer);
    }
    Ref<Object> held(object);
    for (const auto& observer : called) {
        // Checked right before each call, since an earlier callback may have removed this
        // observer.
        if (observer->active) observer->callback(object);
    }
}

int NotificationCenter::observerCount(std::string_view name) const {
    return static_cast<int>(std::count_if(observers_.begin(), observers_.end(),
                                          [&](const auto& observer) { return observer->name == name; }));
}

}  // namespace engine
