// The one way for other threads (the host, downloads) to reach the main thread, where the scenes live.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Queues `task` for the main thread. Safe from any thread.
void runOnMainThread(std::function<void()> task);

/// Runs, in order, the tasks queued before it began; those they queue run at the next drain. The director calls
/// it once a frame on the main thread.
void drainMainThreadQueue();

[[nodiscard]] std::size_t pendingMainThreadTasks();

}  // namespace engine
