// Per-frame updates and timers. Each frame runs the updates in the order they were scheduled, then the timers.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Names a timer of a target: a member function, or a string.
class TimerKey {
public:
    TimerKey() = default;
    TimerKey(std::string name) : name_(std::move(name)) {}
    TimerKey(const char* name) : name_(name) {}
    template <class T, class R, class... A>
    TimerKey(R (T::*method)(A...)) {
        static_assert(sizeof method <= sizeof bytes_);
        std::memcpy(bytes_.data(), &method, sizeof method);
    }
    bool operator==(const TimerKey&) const = default;

private:
    std::array<unsigned char, 16> bytes_{};
    std::string name_;
};

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = ~0u;

    /// Runs `callback` every frame, after the updates scheduled before it. Scheduling again changes nothing.
    void scheduleUpdate(const void* target, Callback callback, bool paused);
    void unscheduleUpdate(const void* target);

    /// Runs `callback` first after `delay` (or one interval), then every `interval`, `repeat` more times, and at most
    /// once a frame. A timer that exists already only takes the new interval: it neither doubles nor restarts.
    void schedule(const void* target, const TimerKey& key, Callback callback, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(const void* target, const TimerKey& key);
    void unscheduleAll(const void* target);
    [[nodiscard]] bool isScheduled(const void* target, const TimerKey& key) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    void tick(float dt);

private:
    struct Update {
        const void* target;
        std::shared_ptr<Callback> callback;
        bool paused;
        bool dead = false;
    };
    struct Timer {
        const void* target;
        TimerKey key;
        std::shared_ptr<Callback> callback;
        double interval, delay, elapsed = 0;
        unsigned repeat, fired = 0;
        bool paused;
        bool dead = false;
    };
    Timer* find(const void* target, const TimerKey& key);

    std::vector<Update> updates_;
    std::vector<Timer> timers_;
    int passes_ = 0;
};

}  // namespace engine
