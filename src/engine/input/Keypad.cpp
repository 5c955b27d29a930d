/*
 * Queues keys and accelerometer readings until dispatchQueued delivers them. Removing a key
 * listener only empties its slot, so a running loop keeps its indexes; the slots are compacted at
 * the end.
 */
#include "engine/input/Keypad.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto at = std::find(delegates_.begin(), delegates_.end(), delegate);
    if (at != delegates_.end()) *at = nullptr;  // compacted after the keys are served
}

void KeypadDispatcher::dispatchQueued(const std::function<bool()>& open) {
    // Keys queued by a listener wait for the next call. Keys met while open() is false are
    // discarded, not requeued.
    std::vector<Key> keys;
    keys.swap(keys_);
    for (Key key : keys) {
        // Listeners that arrive while a key is served hear the next key.
        size_t count = delegates_.size();
        for (size_t i = 0; i < count && open(); ++i) {
            KeypadDelegate* delegate = delegates_[i];
            if (!delegate) continue;
            if (key == Key::Back) delegate->keyBackClicked();
            if (key == Key::Menu) delegate->keyMenuClicked();
        }
    }
    std::erase(delegates_, nullptr);
}

void Accelerometer::dispatchQueued() {
    // Only the newest reading is kept, and without a delegate it stays pending.
    if (!hasReading_ || !delegate_) return;
    hasReading_ = false;
    delegate_->didAccelerate(pending_);
}

}  // namespace engine
