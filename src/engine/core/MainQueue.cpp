/*
 * Collects tasks from any thread under a mutex and runs them in order on whichever thread drains
 * the queue.
 */
#include "engine/core/MainQueue.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Queue& queue() {
    static Queue instance;
    return instance;
}

}  // namespace

void runOnMainThread(std::function<void()> task) {
    Queue& main = queue();
    std::lock_guard lock(main.mutex);
    main.tasks.push_back(std::move(task));
}

void drainMainThreadQueue() {
    Queue& main = queue();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(main.mutex);
        // Taking the whole batch lets the tasks run unlocked, so a task may queue another without
        // deadlock.
        due.swap(main.tasks);
    }
    for (auto& task : due) task();
}

std::size_t pendingMainThreadTasks() {
    Queue& main = queue();
    std::lock_guard lock(main.mutex);
    return main.tasks.size();
}

}  // namespace engine
