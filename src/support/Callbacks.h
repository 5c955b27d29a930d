// Listeners of the network library are called with no lock held, so that they may call back in. Cancelling waits
// for a call in progress on another thread, so that a cancelled listener may be destroyed at once; from inside a
// call it cannot wait (the other call might be waiting for this one) and does not.
#pragma once

namespace QZSupports::callbacks {

/// Marks the calling thread as inside a listener's call for its lifetime.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

/// Whether the calling thread is inside a listener's call, where waiting for other calls could deadlock.
[[nodiscard]] bool inside();

}  // namespace QZSupports::callbacks
