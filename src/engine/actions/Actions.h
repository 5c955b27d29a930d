// The actions that scenes run, and short functions that build them, so that motion reads as a sentence:
//     arrow->runAction(forever(sequence(delay(0.1f), fadeIn(0.2f), fadeOut(0.2f))));
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Animation;
class SpriteFrame;

// Moves and jumps work from where they started and end exactly on their target.

class MoveTo : public ActionInterval {
public:
    MoveTo(float duration, Vec2 to) : ActionInterval(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 from_, to_;
};

class MoveBy : public MoveTo {
public:
    MoveBy(float duration, Vec2 by) : MoveTo(duration, {}), by_(by) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 by_;
};

class JumpBy : public ActionInterval {
public:
    JumpBy(float duration, Vec2 by, float height, int jumps)
        : ActionInterval(duration), by_(by), height_(height), jumps_(jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 from_, by_, end_;
    float height_;
    int jumps_;
};

class JumpTo : public JumpBy {
public:
    JumpTo(float duration, Vec2 to, float height, int jumps) : JumpBy(duration, {}, height, jumps), to_(to) {}
    void startWithTarget(Node* target) override;

private:
    Vec2 to_;
};

/// A quadratic curve through two control points, as the cubic Bézier curve they form with both ends.
class BezierTo : public ActionInterval {
public:
    BezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 to)
        : ActionInterval(duration), c1_(control1), c2_(control2), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 from_, c1_, c2_, to_;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), toX_(sx), toY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class ScaleBy : public ScaleTo {
public:
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
    void startWithTarget(Node* target) override;

private:
    float byX_, byY_;
};

/// Takes the shorter way round.
class RotateTo : public ActionInterval {
public:
    RotateTo(float duration, float degrees) : ActionInterval(duration), to_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0, to_, delta_ = 0;
};

class RotateBy : public ActionInterval {
public:
    RotateBy(float duration, float degrees) : ActionInterval(duration), by_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0, by_;
};

/// Opacity from `from` (or the node's own when negative) to `to`.
class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, int to, int from = -1) : ActionInterval(duration), to_(to), fixedFrom_(from) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int from_ = 255, to_, fixedFrom_;
};

class TintTo : public ActionInterval {
public:
    TintTo(float duration, Color3B to) : ActionInterval(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_, to_;
};

class Blink : public ActionInterval {
public:
    Blink(float duration, int blinks) : ActionInterval(duration), blinks_(blinks) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int blinks_;
    bool wasVisible_ = true;
};

class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

/// Runs its actions one after another. The instant ones that fall on one moment all run, even if an earlier one
/// removes the node. An endless last action runs for ever.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] bool isEndless() const override { return endless_ != nullptr; }

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    std::vector<float> starts_;
    Ref<FiniteTimeAction> endless_;
    size_t current_ = 0;
    bool started_ = false;
    bool inEndless_ = false;
};

/// Runs its actions together and ends with its finite members; one of endless members only is endless itself.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return !isEndless() && ActionInterval::isDone(); }
    [[nodiscard]] bool isEndless() const override { return finite_.empty() && !endless_.empty(); }

private:
    std::vector<Ref<FiniteTimeAction>> finite_, endless_;
    std::vector<bool> done_;
    /// The group's time at the endless members' last step; negative before their first.
    float endlessAt_ = -1;
};

class Repeat : public ActionInterval {
public:
    Repeat(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Ref<FiniteTimeAction> inner_;
    unsigned times_, completed_ = 0;
};

class RepeatForever : public ActionInterval {
public:
    explicit RepeatForever(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] bool isEndless() const override { return true; }

private:
    Ref<FiniteTimeAction> inner_;
};

/// Eases the time of another action.
class Ease : public ActionInterval {
public:
    Ease(FiniteTimeAction* action, std::function<float(float)> curve);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Ref<FiniteTimeAction> inner_;
    std::function<float(float)> curve_;
};

/// Shows the frames of an animation; an animation of zero loops shows its last frame.
class Animate : public ActionInterval {
public:
    explicit Animate(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Ref<Animation> animation_;
    Ref<SpriteFrame> original_;
    int shown_ = -1;
};

/// Keeps a followed node in the middle of the screen by moving the node that runs it, so that the screen stays
/// within a boundary in that node's space (none when it is empty). It ends when the followed node leaves the stage.
/// A camera of its own derives from it, sets `halfScreen_` after `initWithTarget` and overrides `step`.
class Follow : public Action {
public:
    Follow(Node* followed, Rect boundary);
    static Follow* create(Node* followed, Rect boundary = {});
    /// Takes the followed node and the boundary, and works out the limits for the window's size.
    bool initWithTarget(Node* followed, Rect boundary = {});
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] Node* getFollowedNode() const { return followed_.get(); }
    [[nodiscard]] bool isBoundarySet() const { return bounded_; }
    /// The boundary is no larger than the screen: the node stays where it is.
    [[nodiscard]] bool isBoundaryFullyCovered() const { return fullyCovered_; }

protected:
    Follow() = default;
    /// Where the node must stand so that the followed node appears at `screenPoint`, within the limits.
    [[nodiscard]] Vec2 placeFor(Vec2 screenPoint) const;

    Ref<Node> followed_;
    Rect boundary_;
    bool bounded_ = false;
    bool fullyCovered_ = false;
    /// The point of the screen where the followed node stands; the middle unless a camera moves it.
    Vec2 halfScreen_;
    /// The positions that the node may take.
    float left_ = 0, right_ = 0, bottom_ = 0, top_ = 0;
};

// Instants.

class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
    void update(float t) override;

private:
    std::function<void()> callback_;
};

class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(std::function<void(Node*)> callback) : callback_(std::move(callback)) {}
    void update(float t) override;

private:
    std::function<void(Node*)> callback_;
};

class SetVisible : public ActionInstant {
public:
    explicit SetVisible(int visible) : visible_(visible) {}  // 1 show, 0 hide, -1 toggle
    void update(float t) override;

private:
    int visible_;
};

class Place : public ActionInstant {
public:
    explicit Place(Vec2 at) : at_(at) {}
    void update(float t) override;

private:
    Vec2 at_;
};

class RemoveSelf : public ActionInstant {
public:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}
    void update(float t) override;

private:
    bool cleanup_;
};

// Sentences.

MoveTo* moveTo(float duration, Vec2 to);
MoveBy* moveBy(float duration, Vec2 by);
JumpTo* jumpTo(float duration, Vec2 to, float height, int jumps);
JumpBy* jumpBy(float duration, Vec2 by, float height, int jumps);
BezierTo* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 to);
ScaleTo* scaleTo(float duration, float scale);
ScaleTo* scaleTo(float duration, float sx, float sy);
ScaleBy* scaleBy(float duration, float scale);
RotateTo* rotateTo(float duration, float degrees);
RotateBy* rotateBy(float duration, float degrees);
/// From 0, whatever the opacity was.
FadeTo* fadeIn(float duration);
/// From 255, whatever the opacity was.
FadeTo* fadeOut(float duration);
FadeTo* fadeTo(float duration, int opacity);
TintTo* tintTo(float duration, Color3B color);
Blink* blink(float duration, int blinks);
DelayTime* delay(float duration);
template <class... A>
Sequence* sequence(A*... actions) {
    return autoreleased<Sequence>(std::vector<FiniteTimeAction*>{actions...});
}
Sequence* sequenceOf(std::vector<FiniteTimeAction*> actions);
template <class... A>
Spawn* together(A*... actions) {
    return autoreleased<Spawn>(std::vector<FiniteTimeAction*>{actions...});
}
Repeat* repeat(FiniteTimeAction* action, unsigned times);
RepeatForever* forever(FiniteTimeAction* action);
Ease* easeIn(FiniteTimeAction* action, float rate);
Ease* easeOut(FiniteTimeAction* action, float rate);
Ease* easeInOut(FiniteTimeAction* action, float rate);
Ease* easeSineOut(FiniteTimeAction* action);
Ease* easeBackOut(FiniteTimeAction* action);
Animate* animate(Animation* animation);
Follow* follow(Node* followed, Rect boundary = {});
CallFunc* call(std::function<void()> callback);
CallFuncN* callWithNode(std::function<void(Node*)> callback);
SetVisible* show();
SetVisible* hide();
SetVisible* toggleVisibility();
Place* place(Vec2 at);
RemoveSelf* removeSelf(bool cleanup = true);

}  // namespace engine
