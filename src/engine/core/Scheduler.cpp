/*
 * Keeps updates and timers in two vectors that tick walks by index. Scheduling appends and
 * unscheduling only marks an entry dead, so callbacks may do both without shifting the entries
 * being walked. Dead entries are swept when the outermost tick ends.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

/// Time counts in doubles and a hair of slack, so that 72 frames of 1/60 s are 1.2 s.
constexpr double kSlack = 1e-6;

}  // namespace

void Scheduler::scheduleUpdate(const void* target, Callback callback, bool paused) {
    for (Update& update : updates_) {
        // A dead entry does not count, so an update removed during a pass can be scheduled anew
        // before the sweep.
        if (update.target == target && !update.dead) return;
    }
    updates_.push_back({target, std::make_shared<Callback>(std::move(callback)), paused});
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (Update& update : updates_) {
        if (update.target == target) update.dead = true;
    }
}

Scheduler::Timer* Scheduler::find(const void* target, const TimerKey& key) {
    for (Timer& timer : timers_) {
        if (timer.target == target && !timer.dead && timer.key == key) return &timer;
    }
    return nullptr;
}

void Scheduler::schedule(const void* target, const TimerKey& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    // For an existing timer the other arguments, the new callback included, are ignored.
    if (Timer* timer = find(target, key)) {
        timer->interval = interval;
        return;
    }
    timers_.push_back(
        {target, key, std::make_shared<Callback>(std::move(callback)), interval, delay, 0, repeat, 0, paused});
}

void Scheduler::unschedule(const void* target, const TimerKey& key) {
    if (Timer* timer = find(target, key)) timer->dead = true;
}

void Scheduler::unscheduleAll(const void* target) {
    unscheduleUpdate(target);
    for (Timer& timer : timers_) {
        if (timer.target == target) timer.dead = true;
    }
}

bool Scheduler::isScheduled(const void* target, const TimerKey& key) const {
    return const_cast<Scheduler*>(this)->find(target, key) != nullptr;
}

// Reaches only entries that exist now; later ones start with the flag they are given. A paused
// timer gathers no time.
void Scheduler::pauseTarget(const void* target) {
    for (Update& update : updates_) update.paused |= update.target == target;
    for (Timer& timer : timers_) timer.paused |= timer.target == target;
}

void Scheduler::resumeTarget(const void* target) {
    for (Update& update : updates_) update.paused &= update.target != target;
    for (Timer& timer : timers_) timer.paused &= timer.target != target;
}

void Scheduler::tick(float dt) {
    ++passes_;
    // What is scheduled during the pass starts with the next one. Entries are found by index: callbacks may add.
    size_t updates = updates_.size();
    size_t timers = timers_.size();
    for (size_t i = 0; i < updates; ++i) {
        if (updates_[i].dead || updates_[i].paused) continue;
        auto callback = updates_[i].callback;  // the entry may move while it runs
        (*callback)(dt);
    }
    for (size_t i = 0; i < timers; ++i) {
        Timer* timer = &timers_[i];
        if (timer->dead || timer->paused) continue;
        timer->elapsed += dt;
        double due = timer->fired == 0 && timer->delay > 0 ? timer->delay : timer->interval;
        // A long frame leaves at most one interval over: with interval 0.1, a frame of 0.35 fires
        // once and keeps 0.1, so the next frame fires again.
        if (timer->elapsed + kSlack < due) continue;
        // At most once a frame: a short interval does not catch up.
        timer->elapsed = std::min(timer->elapsed - due, timer->interval);
        // The slack can let a timer fire just before it is due, which leaves a tiny negative rest.
        if (timer->elapsed < 0) timer->elapsed = 0;
        // `fired` still excludes this call: repeat 2 ends at fired 2, the third call.
        bool last = timer->repeat != kRepeatForever && timer->fired >= timer->repeat;
        ++timer->fired;
        if (last) timer->dead = true;
        // The state is settled before the call, so a callback can schedule its own finished timer
        // afresh. `timer` may dangle afterwards.
        auto callback = timer->callback;
        (*callback)(dt);
    }
    --passes_;
    if (passes_ == 0) {
        std::erase_if(updates_, [](const Update& update) { return update.dead; });
        std::erase_if(timers_, [](const Timer& timer) { return timer.dead; });
    }
}

}  // namespace engine
