// Steps every running action once a frame. Actions of a node that is not on stage wait until it enters.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    [[nodiscard]] Action* getActionByTag(int tag, Node* target) const;
    [[nodiscard]] int numberOfRunningActionsInTarget(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void tick(float dt);

private:
    struct Entry {
        Node* target;
        Ref<Action> action;
        bool paused;
    };
    std::vector<Entry> entries_;
    int passes_ = 0;
};

}  // namespace engine
