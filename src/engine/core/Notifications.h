// Named notifications from anywhere in the game to whoever listens, such as the return to the foreground.
// Used on the main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& instance();

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    /// `owner` only identifies the observer for removal. An owner observes a name once: a second add is ignored.
    void addObserver(const void* owner, std::string name, std::function<void(Object*)> callback);
    void removeObserver(const void* owner, std::string_view name);
    void removeAllObservers(const void* owner);
    /// Calls the observers of `name` that were there when the post began and are still there when their turn
    /// comes: observers may remove themselves or others, or add new ones, while it runs.
    void postNotification(std::string_view name, Object* object = nullptr);
    [[nodiscard]] int observerCount(std::string_view name) const;

private:
    NotificationCenter() = default;

    struct Observer {
        const void* owner;
        std::string name;
        std::function<void(Object*)> callback;
        bool active = true;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
