/*
 * Keeps the list of running actions with their targets and steps them on each tick. Removing an
 * action only clears the target of its entry; the entry itself is erased at the end of the
 * outermost tick. This lets actions add and remove others while the list is being walked.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    entries_.push_back({target, Ref<Action>(action), paused});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : entries_) {
        // An entry with a cleared target is already removed and waits only to be erased, so it is
        // passed over.
        if (entry.action == action && entry.target) {
            entry.target = nullptr;
            break;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& entry : entries_) {
        // Only the first match goes; other actions with the same tag on that target keep running.
        if (entry.target == target && entry.action->getTag() == tag) {
            entry.target = nullptr;
            break;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target) entry.target = nullptr;
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    for (const Entry& entry : entries_) {
        if (entry.target == target && entry.action->getTag() == tag) return entry.action.get();
    }
    return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [target](const Entry& entry) { return entry.target == target; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Sets the flag on the target's entries and leaves the others as they were. Actions added
    // later follow their own paused argument.
    for (Entry& entry : entries_) entry.paused |= entry.target == target;
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& entry : entries_) entry.paused &= entry.target != target;
}

void ActionManager::tick(float dt) {
    // Counts nested ticks, since a step may lead to another tick.
    ++passes_;
    // Actions started during the pass take their first step in the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].target || entries_[i].paused) continue;
        // Both stay alive while the action steps, even if it lets go of the last reference to its node.
        Ref<Action> action = entries_[i].action;
        Ref<Node> target = entries_[i].target;
        action->step(dt);
        // Looked up again after the step, because an action added meanwhile may have made the list
        // move in memory.
        Entry& entry = entries_[i];
        // A cleared target means that the step removed its own action, so it isn't ended a second
        // time.
        if (entry.target && action->isDone()) {
            entry.target = nullptr;
            action->stop();
        }
    }
    --passes_;
    // Erasing shifts the entries, which would upset the index of an outer pass, so it waits until
    // no pass is left.
    if (passes_ == 0) std::erase_if(entries_, [](const Entry& entry) { return !entry.target; });
}

}  // namespace engine
