// Actions change a node over time. A finite action runs update(t) for t from 0 to 1; an instant one runs once,
// on the tick after it starts.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    /// Called when the action ends or is stopped. The target is forgotten.
    virtual void stop() { target_ = nullptr; }
    [[nodiscard]] virtual bool isDone() const { return true; }
    virtual void step(float dt) = 0;
    /// `t` runs from 0 to 1 over the action's duration.
    virtual void update(float t) { (void)t; }

    [[nodiscard]] Node* getTarget() const { return target_; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return duration_; }
    /// An endless action (forever) has no duration; groups end with their finite members.
    [[nodiscard]] virtual bool isEndless() const { return false; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return elapsed_ >= duration_; }
    [[nodiscard]] float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration > 0 ? duration : 0) {}

private:
    // Counted in doubles, so that a long action ends on its frame.
    double elapsed_ = 0;
    bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}

private:
    bool done_ = false;
};

}  // namespace engine
