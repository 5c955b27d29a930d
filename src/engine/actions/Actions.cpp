/*
 * Turns time into changes on a node: moves, scales, turns, fades, frames, callbacks and groups of
 * these. An interval action reads the node's state in startWithTarget, and update(t) then works
 * out its value from that start rather than from the last frame, so skipped frames add no drift.
 * Groups pass the same calls on to their members: start, update with the member's own share of the
 * time, then stop. Endless members have no share to work out and are driven through step instead.
 * The functions at the end build the actions.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// With t at 1, a + (b - a) may miss b by a rounding error, so callers that must land exactly use
// their end value instead.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

std::uint8_t lerpByte(int a, int b, float t) {
    // Ease may hand on a t above 1, so the clamp is needed: from 0 to 255 at t 1.04 gives 265,
    // which a bare cast to a byte would wrap round to 9.
    return static_cast<std::uint8_t>(
        std::clamp(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)), 0L, 255L));
}

}  // namespace

// Moves.

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not when the action is built, so that a move in a sequence sets out
    // from where the one before it ended.
    from_ = target->getPosition();
}

void MoveTo::update(float t) {
    target_->setPosition(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

void MoveBy::startWithTarget(Node* target) {
    // The base call must come first, since it fills from_. The end is worked out anew at each
    // start, so a repeated move goes on: from 10 by 5 ends at 15, and the next round ends at 20.
    MoveTo::startWithTarget(target);
    to_ = from_ + by_;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getPosition();
    end_ = from_ + by_;
}

void JumpBy::update(float t) {
    if (t >= 1) {
        target_->setPosition(end_);
        return;
    }
    // The phase runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) is a parabola that
    // is 0 at both ends and 1 in the middle. With two jumps, t 0.25 gives phase 0.5 and the full
    // height, and t 0.5 is back on the ground. Zero jumps give a plain move.
    float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float y = height_ * 4 * phase * (1 - phase);
    target_->setPosition(from_ + by_ * t + Vec2(0, y));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // The base call has just set end_ from the by_ of an earlier start, so both are replaced here,
    // once from_ is known.
    by_ = to_ - from_;
    end_ = to_;  // from + (to - from) need not be to in floats
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (t >= 1) {
        target_->setPosition(to_);
        return;
    }
    float u = 1 - t;
    // The four weights add up to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve touches
    // both ends, while the control points only pull it towards them.
    Vec2 p = from_ * (u * u * u) + c1_ * (3 * u * u * t) + c2_ * (3 * u * t * t) + to_ * (t * t * t);
    target_->setPosition(p);
}

// Scale, rotation, colour.

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScaleX(t >= 1 ? toX_ : lerp(fromX_, toX_, t));
    target_->setScaleY(t >= 1 ? toY_ : lerp(fromY_, toY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The constructor left the bare factors in toX_ and toY_. They become real end values here, so
    // each restart multiplies again: by 2 from scale 1 ends at 2, then at 4.
    toX_ = fromX_ * byX_;
    toY_ = fromY_ * byY_;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // From 350 to 10 the plain difference is -340, which becomes +20, so the node turns on to 370,
    // the same angle as 10. The final rotation can therefore differ from to_ by whole turns. A
    // half turn keeps its sign.
    from_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = std::fmod(to_ - from_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    target_->setRotation(from_ + delta_ * t);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Unlike RotateTo, nothing is reduced to one turn, so a by_ of 720 makes two full turns.
    from_ = target->getRotation();
}

void RotateBy::update(float t) {
    target_->setRotation(from_ + by_ * t);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Zero counts as a fixed start, which fadeIn relies on; only a negative value takes the node's
    // own opacity.
    from_ = fixedFrom_ >= 0 ? fixedFrom_ : target->getOpacity();
}

void FadeTo::update(float t) {
    target_->setOpacity(lerpByte(from_, to_, t));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept so that a node hidden before the blinking is hidden again after it.
    wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1) {
        target_->setVisible(wasVisible_);
        return;
    }
    // One slice is one blink, hidden in its first half and shown in its second. With two blinks a
    // slice is 0.5: t 0.1 is hidden, 0.3 is shown and 0.6 is hidden again. The max keeps a count
    // of zero from dividing by zero.
    float slice = 1.0f / static_cast<float>(std::max(blinks_, 1));
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // An action cut short in the hidden half of a blink would otherwise leave the node invisible.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

// Groups.

namespace {

// Stops at the first endless action, as the constructor below does, so that the duration is the
// moment when the last finite action ends.
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        if (action->isEndless()) break;
        total += action->getDuration();
    }
    return total;
}

}  // namespace

Sequence::Sequence(std::vector<FiniteTimeAction*> actions) : ActionInterval(totalDuration(actions)) {
    float at = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        if (action->isEndless()) {
            endless_ = action;  // nothing after it would ever run
            break;
        }
        actions_.emplace_back(action);
        // Durations of 1, 0 and 2 give starts of 0, 1 and 1 and a total of 3. starts_ and actions_
        // share their indices.
        starts_.push_back(at);
        at += action->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    started_ = false;
    inEndless_ = false;
}

void Sequence::update(float t) {
    // The target may be removed by an action on the way; the calls of this moment still run on it.
    Node* target = target_;
    float now = t * duration_;
    // One call may pass several actions: each one passed still gets its start, an update at 1 and
    // its stop before the next begins. With durations 1, 0 and 2 and now at 1.2, the first two
    // finish and the third is updated at 0.1. current_ only goes forward until the next start, so
    // a finished action is not updated again if t falls.
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        float start = starts_[current_], length = action->getDuration();
        if (now + 1e-6f < start && t < 1) break;
        if (!started_) {
            action->startWithTarget(target);
            started_ = true;
        }
        // The small margin absorbs rounding in t * duration_. At t 1 everything left is finished
        // whatever the sums say, so no action is lost at the end.
        bool ends = t >= 1 || now + 1e-6f >= start + length;
        action->update(ends || length <= 0 ? 1.0f : (now - start) / length);
        if (!ends) break;
        action->stop();
        ++current_;
        started_ = false;
    }
}

void Sequence::step(float dt) {
    if (inEndless_) {
        endless_->step(dt);
        return;
    }
    Node* target = target_;
    ActionInterval::step(dt);
    // The endless action takes over only once the finite ones have all run. From then on step goes
    // straight to it and the sequence's own clock no longer matters.
    if (endless_ && ActionInterval::isDone() && current_ >= actions_.size()) {
        inEndless_ = true;
        endless_->startWithTarget(target);
        endless_->step(0);
    }
}

bool Sequence::isDone() const {
    // With an endless last action the sequence's own clock runs out while there is still work, so
    // it must not count as done.
    return !endless_ && ActionInterval::isDone();
}

void Sequence::stop() {
    if (inEndless_) {
        endless_->stop();
    } else if (started_ && current_ < actions_.size()) {
        // Only the action in progress needs this; the ones before it were stopped by update, and
        // the later ones never started.
        actions_[current_]->stop();
        started_ = false;
    }
    ActionInterval::stop();
}

namespace {

// Endless members are left out, so a group made only of them has a duration of 0 and relies on
// isEndless to keep running.
float longestFinite(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (action && !action->isEndless()) longest = std::max(longest, action->getDuration());
    }
    return longest;
}

}  // namespace

Spawn::Spawn(std::vector<FiniteTimeAction*> actions) : ActionInterval(longestFinite(actions)) {
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        (action->isEndless() ? endless_ : finite_).emplace_back(action);
    }
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A restarted group must forget which members had finished, and the clock of the endless ones
    // goes back to unset.
    done_.assign(finite_.size(), false);
    endlessAt_ = -1;
    for (auto& action : finite_) action->startWithTarget(target);
    for (auto& action : endless_) action->startWithTarget(target);
}

void Spawn::step(float dt) {
    // With a finite member present, the base class turns time into update, which also steps the
    // endless members. Without one there is no duration to divide by, so they are stepped
    // directly.
    if (!isEndless()) {
        ActionInterval::step(dt);
        return;
    }
    for (auto& action : endless_) action->step(dt);
}

void Spawn::update(float t) {
    float now = t * duration_;
    // Endless members step on the group's own clock, so that they run also where a sequence drives the group.
    float dt = endlessAt_ < 0 ? 0 : std::max(now - endlessAt_, 0.0f);
    // Updates at 0, 0.25 and 0.5 seconds give the endless members steps of 0, 0.25 and 0.25. If an
    // ease turns time back, the step is 0, never negative.
    endlessAt_ = now;
    for (auto& action : endless_) action->step(dt);
    for (size_t i = 0; i < finite_.size(); ++i) {
        if (done_[i]) continue;
        float length = finite_[i]->getDuration();
        // A member shorter than the group gets one last update at 1 and its stop, and done_ then
        // keeps it out. With members of 1 and 2 seconds, t 0.5 ends the first and puts the second
        // at 0.5.
        bool ends = t >= 1 || now + 1e-6f >= length;
        finite_[i]->update(ends || length <= 0 ? 1.0f : now / length);
        if (ends) {
            done_[i] = true;
            finite_[i]->stop();
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < finite_.size(); ++i) {
        // Before the first start done_ is empty, and the size check keeps stop from reading past
        // it.
        if (i < done_.size() && !done_[i]) finite_[i]->stop();
    }
    for (auto& action : endless_) action->stop();
    ActionInterval::stop();
}

// The action must not be null, since its duration is read here.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    if (times_ == 0) return;
    Node* target = target_;
    // The whole part counts finished rounds and the rest is the place in the current one. Three
    // rounds at t 0.5 give 1.5: one round is finished and the next is updated at 0.5. The margin
    // before floor keeps a round from ending a frame late through rounding.
    float loops = t * static_cast<float>(times_);
    auto finished = t >= 1 ? times_ : static_cast<unsigned>(std::floor(loops + 1e-5f));
    while (completed_ < finished) {
        inner_->update(1);
        inner_->stop();
        // Each round is a fresh start, so relative actions take the node's present state as their
        // origin. No start follows the last round, which is why stop below compares the counts.
        if (++completed_ < times_) inner_->startWithTarget(target);
    }
    if (completed_ < times_) inner_->update(loops - static_cast<float>(completed_));
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    ActionInterval::stop();
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : ActionInterval(0), inner_(action) {}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A step may end with this action itself stopped, for instance by a callback, and without a
    // target there is nothing to start again.
    if (!inner_->isDone() || !target_) return;
    Node* target = target_;
    auto* interval = dynamic_cast<ActionInterval*>(inner_.get());
    // With rounds of 1 second, an inner clock at 1.05 leaves 0.05 for the next round. It is read
    // before the restart, while the clock still belongs to the old round. One call restarts at
    // most one round.
    float beyond = interval ? interval->getElapsed() - interval->getDuration() : 0;
    inner_->stop();
    inner_->startWithTarget(target);
    // The next round starts as the last one ends, with the time left over, so that rounds follow without a gap.
    // A round of no length runs once a tick.
    if (inner_->getDuration() <= 0) return;
    inner_->step(0);
    if (beyond > 0) inner_->step(beyond);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

Ease::Ease(FiniteTimeAction* action, std::function<float(float)> curve)
    : ActionInterval(action->getDuration()), inner_(action), curve_(std::move(curve)) {}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::update(float t) {
    // The inner action is driven by update alone; its own step is not called. The end is passed as
    // an exact 1, so a curve that rounds to just below it cannot leave the action unfinished.
    inner_->update(t >= 1 ? 1 : curve_(t));
}

void Ease::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Frames.

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    // The frame is remembered only if the animation asks for it and the target is a sprite;
    // otherwise original_ stays null and stop restores nothing.
    original_ = animation_->getRestoreOriginalFrame() && sprite ? sprite->displayFrame() : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    auto count = static_cast<int>(frames.size());
    int loops = static_cast<int>(animation_->getLoops());
    int index = count - 1;
    if (t < 1 && loops > 0) {
        // Each frame gets an equal share of the time. Four frames in two loops make 8 slots: t 0.6
        // gives slot 4, the first frame of the second loop.
        auto slot = static_cast<int>(std::floor(t * static_cast<float>(count * loops) + 1e-4f));
        index = slot % count;
    }
    // The sprite is touched only when the frame changes, not on every tick.
    if (index != shown_) {
        sprite->setDisplayFrame(frames[static_cast<size_t>(index)].get());
        shown_ = index;
    }
}

void Animate::stop() {
    if (original_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(original_.get());
    }
    ActionInterval::stop();
}

// Following.

Follow::Follow(Node* followed, Rect boundary) {
    initWithTarget(followed, boundary);
}

Follow* Follow::create(Node* followed, Rect boundary) {
    return followed ? autoreleased<Follow>(followed, boundary) : nullptr;
}

bool Follow::initWithTarget(Node* followed, Rect boundary) {
    if (!followed) return false;
    followed_ = followed;
    boundary_ = boundary;
    // One positive side is enough for a boundary to count.
    bounded_ = boundary.size.width > 0 || boundary.size.height > 0;
    fullyCovered_ = false;
    Size win = Director::instance().getWinSize();
    halfScreen_ = Vec2(win.width / 2, win.height / 2);
    if (bounded_) {
        // These are limits for the moving node's position, not for the followed one. With a window
        // 480 wide, a boundary from 0 to 1000 allows -520 to 0. One from 0 to 400 gives 80 and 0,
        // crossed over, so both become 40, which centres it. They are worked out once, so a change
        // of window size needs another call.
        left_ = -(boundary_.maxX() - win.width);
        right_ = -boundary_.minX();
        bottom_ = -(boundary_.maxY() - win.height);
        top_ = -boundary_.minY();
        // A boundary narrower than the screen centres it.
        if (right_ < left_) left_ = right_ = (left_ + right_) / 2;
        if (top_ < bottom_) top_ = bottom_ = (top_ + bottom_) / 2;
        fullyCovered_ = left_ == right_ && top_ == bottom_;
    }
    return true;
}

Vec2 Follow::placeFor(Vec2 screenPoint) const {
    // With the point at 240, a followed node at 300 asks for -60, and one at 100 asks for 140,
    // which a right limit of 0 cuts to 0. std::clamp needs its limits in order, which
    // initWithTarget ensures.
    Vec2 at = screenPoint - followed_->getPosition();
    if (!bounded_) return at;
    return Vec2(std::clamp(at.x, left_, right_), std::clamp(at.y, bottom_, top_));
}

void Follow::step(float) {
    if (fullyCovered_) return;
    target_->setPosition(placeFor(halfScreen_));
}

bool Follow::isDone() const {
    // The Ref keeps the followed node alive, so it can still be asked after it has left the stage.
    return !followed_->isRunning();
}

// Instants.

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action without a callback does nothing.
    if (callback_) callback_();
}

void CallFuncN::update(float) {
    if (callback_) callback_(target_);
}

void SetVisible::update(float) {
    target_->setVisible(visible_ < 0 ? !target_->isVisible() : visible_ > 0);
}

void Place::update(float) {
    target_->setPosition(at_);
}

void RemoveSelf::update(float) {
    target_->removeFromParentAndCleanup(cleanup_);
}

// Sentences.

MoveTo* moveTo(float duration, Vec2 to) {
    return autoreleased<MoveTo>(duration, to);
}
MoveBy* moveBy(float duration, Vec2 by) {
    return autoreleased<MoveBy>(duration, by);
}
JumpTo* jumpTo(float duration, Vec2 to, float height, int jumps) {
    return autoreleased<JumpTo>(duration, to, height, jumps);
}
JumpBy* jumpBy(float duration, Vec2 by, float height, int jumps) {
    return autoreleased<JumpBy>(duration, by, height, jumps);
}
BezierTo* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 to) {
    return autoreleased<BezierTo>(duration, control1, control2, to);
}
ScaleTo* scaleTo(float duration, float scale) {
    return autoreleased<ScaleTo>(duration, scale, scale);
}
ScaleTo* scaleTo(float duration, float sx, float sy) {
    return autoreleased<ScaleTo>(duration, sx, sy);
}
ScaleBy* scaleBy(float duration, float scale) {
    return autoreleased<ScaleBy>(duration, scale, scale);
}
RotateTo* rotateTo(float duration, float degrees) {
    return autoreleased<RotateTo>(duration, degrees);
}
RotateBy* rotateBy(float duration, float degrees) {
    return autoreleased<RotateBy>(duration, degrees);
}
FadeTo* fadeIn(float duration) {
    // The end comes before the start in these arguments: to 255, from 0.
    return autoreleased<FadeTo>(duration, 255, 0);
}
FadeTo* fadeOut(float duration) {
    return autoreleased<FadeTo>(duration, 0, 255);
}
FadeTo* fadeTo(float duration, int opacity) {
    return autoreleased<FadeTo>(duration, opacity);
}
TintTo* tintTo(float duration, Color3B color) {
    return autoreleased<TintTo>(duration, color);
}
Blink* blink(float duration, int blinks) {
    return autoreleased<Blink>(duration, blinks);
}
DelayTime* delay(float duration) {
    return autoreleased<DelayTime>(duration);
}
Sequence* sequenceOf(std::vector<FiniteTimeAction*> actions) {
    return autoreleased<Sequence>(std::move(actions));
}
Repeat* repeat(FiniteTimeAction* action, unsigned times) {
    return autoreleased<Repeat>(action, times);
}
RepeatForever* forever(FiniteTimeAction* action) {
    return autoreleased<RepeatForever>(action);
}
Ease* easeIn(FiniteTimeAction* action, float rate) {
    return autoreleased<Ease>(action, [rate](float t) { return std::pow(t, rate); });
}
Ease* easeOut(FiniteTimeAction* action, float rate) {
    // At rate 2 the middle of the time is at 0.71 of the way, where easeIn is at 0.25. The rate
    // must not be 0.
    return autoreleased<Ease>(action, [rate](float t) { return std::pow(t, 1 / rate); });
}
Ease* easeInOut(FiniteTimeAction* action, float rate) {
    return autoreleased<Ease>(action, [rate](float t) {
        // Doubling the time gives each half its own curve, and they meet at 0.5. At rate 2, t 0.25
        // gives 0.125 and t 0.75 gives 0.875.
        t *= 2;
        return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    });
}
Ease* easeSineOut(FiniteTimeAction* action) {
    return autoreleased<Ease>(action, [](float t) { return std::sin(t * kPi / 2); });
}
Ease* easeBackOut(FiniteTimeAction* action) {
    return autoreleased<Ease>(action, [](float t) {
        constexpr float overshoot = 1.70158f;
        t -= 1;
        // Starts at 0, rises past 1 and settles back on it: t 0.5 already gives about 1.09.
        return t * t * ((overshoot + 1) * t + overshoot) + 1;
    });
}
Animate* animate(Animation* animation) {
    return autoreleased<Animate>(animation);
}
Follow* follow(Node* followed, Rect boundary) {
    return Follow::create(followed, boundary);
}
CallFunc* call(std::function<void()> callback) {
    return autoreleased<CallFunc>(std::move(callback));
}
CallFuncN* callWithNode(std::function<void(Node*)> callback) {
    return autoreleased<CallFuncN>(std::move(callback));
}
SetVisible* show() {
    return autoreleased<SetVisible>(1);
}
SetVisible* hide() {
    return autoreleased<SetVisible>(0);
}
SetVisible* toggleVisibility() {
    return autoreleased<SetVisible>(-1);
}
Place* place(Vec2 at) {
    return autoreleased<Place>(at);
}
RemoveSelf* removeSelf(bool cleanup) {
    return autoreleased<RemoveSelf>(cleanup);
}

}  // namespace engine
