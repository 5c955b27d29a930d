/*
 * Turns the touches of one finger and a scheduled tick into positions of a container node. While
 * the finger is down, its moves shift the container at once and are summed, and the tick turns the
 * sums into a velocity. Once it lifts, the tick runs a glide with that velocity, then a settling
 * back inside the edges. Drag and glide go through moveContainer, which limits the offset;
 * settling goes straight to placeContainer, which tells the delegate.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Menu.h"

namespace engine {

namespace {

// Replaces a tick's length when that is zero, and is the unit in which the glide's slowing is
// counted.
constexpr float kFrame = 1.0f / 60;

// Quick at first and slow at the end: at half the time, 1 - 0.5 * 0.5 = 0.75 of the way is done.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return createNode<ScrollView>(viewSize, container);
}

bool ScrollView::init() {
    return init(Director::instance().getWinSize(), nullptr);
}

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    schedule(&ScrollView::tick);
    return true;
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    // The base class's removeChild is named here because this class's own would answer the removal
    // of its container by calling setContainer again.
    if (container_) Layer::removeChild(container_, true);
    // Set before the container is added, so that the three-argument addChild would know it and not
    // try to put it into itself.
    container_ = container;
    container->ignoreAnchorPointForPosition(false);
    // With the anchor in the corner, position and content offset are the same value, which all the
    // edge arithmetic relies on.
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    Layer::addChild(container);
    // A running glide or settling was aimed at the old container's offsets.
    gliding_ = settling_ = false;
}

// Children go into the container.

void ScrollView::addChild(Node* child) {
    // The shorter overloads fill in the child's own z order and tag; the three-argument one picks
    // the parent.
    if (child) addChild(child, child->getZOrder());
}

void ScrollView::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->getTag());
}

void ScrollView::addChild(Node* child, int z, int tag) {
    if (child == container_) {
        Layer::addChild(child, z, tag);
    } else {
        container_->addChild(child, z, tag);
    }
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == container_) {
        container_->removeChild(child, cleanup);
    } else if (child == container_) {
        // The view always has a container: an empty one takes the place of the old.
        setContainer(Layer::create());
    } else {
        Layer::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    container_->removeAllChildrenWithCleanup(cleanup);
}

// Offsets.

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

// In a 300 x 200 view, content of 500 x 600 gives (-200, -400) here and (0, 0) as the maximum.
// Content of 100 x 50 gives (0, 150) for both, which pins it to the top left.
Vec2 ScrollView::minContainerOffset() const {
    Size content = container_->getContentSize();
    float width = content.width * container_->getScaleX(), height = content.height * container_->getScaleY();
    return {std::min(0.0f, viewSize_.width - width), viewSize_.height - height};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, std::max(0.0f, minContainerOffset().y)};
}

// The minimum never exceeds the maximum on either axis, as std::clamp requires.
Vec2 ScrollView::clampInside(Vec2 offset) const {
    Vec2 low = minContainerOffset(), high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

Vec2 ScrollView::alongDirection(Vec2 delta) const {
    if (direction_ == ScrollDirection::Horizontal) return {delta.x, 0};
    if (direction_ == ScrollDirection::Vertical) return {0, delta.y};
    return delta;
}

// An unchanged offset returns early, so the delegate hears of real moves only.
void ScrollView::placeContainer(Vec2 offset) {
    if (offset == container_->getPosition()) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::moveContainer(Vec2 offset) {
    Vec2 low = minContainerOffset(), high = maxContainerOffset();
    if (bounceable_) {
        // Not further past an edge than a part of the view.
        Vec2 reach(viewSize_.width * kOverscroll, viewSize_.height * kOverscroll);
        // A view 200 high lets the content go 200 * 0.25 = 50 points past its upper and lower
        // limits.
        low -= reach;
        high += reach;
    }
    placeContainer({std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)});
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    // Cleared first, because animateTo may set settling_ again.
    gliding_ = settling_ = false;
    if (!bounceable_) offset = clampInside(offset);
    if (animated) {
        animateTo(offset, kSettleDuration);
    } else {
        placeContainer(offset);
    }
}

// Only records the journey; tick moves the container step by step through settle.
void ScrollView::animateTo(Vec2 offset, float duration) {
    settleFrom_ = getContentOffset();
    settleTo_ = offset;
    settleTime_ = 0;
    settleDuration_ = duration;
    settling_ = settleFrom_ != settleTo_;
}

void ScrollView::settleInside() {
    gliding_ = false;
    Vec2 inside = clampInside(getContentOffset());
    if (inside != getContentOffset()) animateTo(inside, kSettleDuration);
}

// Motion with no finger on it.

void ScrollView::tick(float dt) {
    // A resting finger is measured too: its empty frames push the old moves out, so that a drag
    // held still before lifting does not glide.
    if (dragging_) {
        measureSpeed(dt > 0 ? dt : kFrame);
    } else if (gliding_) {
        glide(dt);
    } else if (settling_) {
        settle(dt);
    }
}

void ScrollView::measureSpeed(float dt) {
    movedLately_[static_cast<size_t>(nextFrame_)] = movedThisFrame_;
    nextFrame_ = (nextFrame_ + 1) % kSpeedFrames;
    movedThisFrame_ = {};
    Vec2 moved;
    for (Vec2 frame : movedLately_) moved += frame;
    velocity_ = moved / (dt * kSpeedFrames);
}

void ScrollView::glide(float dt) {
    Vec2 offset = getContentOffset() + velocity_ * dt;
    float frames = dt / kFrame;
    Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // Raising to the number of frames makes the slowing independent of the frame rate: a tick of
    // 1/30 s keeps 0.95 * 0.95 = 0.9025 of the speed.
    float keep = std::pow(kDeceleration, frames), keepPast = std::pow(kOverscrollDeceleration, frames);
    velocity_.x *= offset.x < low.x || offset.x > high.x ? keepPast : keep;
    velocity_.y *= offset.y < low.y || offset.y > high.y ? keepPast : keep;
    Vec2 before = getContentOffset();
    moveContainer(offset);
    // Held by an edge, or slowed down: the glide is over.
    bool stuck = getContentOffset() == before;
    if (stuck || velocity_.length() < kStopSpeed) settleInside();
}

void ScrollView::settle(float dt) {
    settleTime_ += dt;
    float t = settleDuration_ > 0 ? std::min(1.0f, settleTime_ / settleDuration_) : 1;
    // The last step takes the target itself, free of rounding from the interpolation.
    placeContainer(t >= 1 ? settleTo_ : settleFrom_ + (settleTo_ - settleFrom_) * easeOut(t));
    if (t >= 1) settling_ = false;
}

// The finger.

bool ScrollView::touchBegan(Touch* touch) {
    if (tracking_ || !isVisibleOnStage()) return false;
    if (!widgets::hits(*this, touch->getLocation(), Rect(0, 0, viewSize_.width, viewSize_.height))) return false;
    tracking_ = touch;
    dragging_ = true;
    touchMoved_ = false;
    gliding_ = settling_ = false;
    // Measured in the view's space, not the container's, which moves under the finger.
    touchStart_ = convertToNodeSpace(touch->getLocation());
    movedThisFrame_ = velocity_ = {};
    movedLately_ = {};
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch != tracking_) return;
    Vec2 at = convertToNodeSpace(touch->getLocation());
    if (!touchMoved_) {
        // Only the distance along the allowed direction counts: a sideways swipe never starts a
        // vertical view.
        if (alongDirection(at - touchStart_).length() < kDragThreshold) return;
        touchMoved_ = true;
        takeTouchFromMenus(container_, touch);
    }
    Vec2 delta = alongDirection(at - convertToNodeSpace(touch->getPreviousLocation()));
    // The finger's full move is summed, before resistance shortens it.
    movedThisFrame_ += delta;
    // Past an edge the content follows the finger only part of the way.
    Vec2 offset = getContentOffset(), low = minContainerOffset(), high = maxContainerOffset();
    // With the content at its upper limit, a further 10 points outward move it 5, while a move
    // back inward counts in full.
    auto resisted = [](float d, float at, float lo, float hi) {
        bool outward = (at + d < lo && d < 0) || (at + d > hi && d > 0);
        return outward ? d * kOverscrollResistance : d;
    };
    delta = {resisted(delta.x, offset.x, low.x, high.x), resisted(delta.y, offset.y, low.y, high.y)};
    moveContainer(offset + delta);
}

void ScrollView::letGo(bool keepSpeed) {
    tracking_ = nullptr;
    dragging_ = false;
    bool moved = touchMoved_;
    touchMoved_ = false;
    if (keepSpeed && moved) {
        // Moves of this very frame count too.
        if (movedThisFrame_ != Vec2()) measureSpeed(kFrame);
        if (velocity_.length() >= kStopSpeed) {
            gliding_ = true;
            return;
        }
    }
    // A tap or a cancelled touch ends here. touchBegan may have stopped a settling halfway, so the
    // content is brought inside again.
    velocity_ = movedThisFrame_ = {};
    settleInside();
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch == tracking_) letGo(true);
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch == tracking_) letGo(false);
}

void ScrollView::onExit() {
    // Left set, tracking_ would make touchBegan refuse every later touch.
    if (tracking_) letGo(false);
    Layer::onExit();
}

void ScrollView::takeTouchFromMenus(Node* node, Touch* touch) {
    if (auto* menu = dynamic_cast<Menu*>(node)) menu->abandonTouch(touch);
    for (Node* child : node->getChildren()) takeTouchFromMenus(child, touch);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parent) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(renderer, parent);
        return;
    }
    // The clip needs this node's own transform, while Layer::visit is still given the parent's.
    AffineTransform world = nodeToParentTransform().then(parent);
    renderer.pushClip(world.apply(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(renderer, parent);
    renderer.popClip();
}

}  // namespace engine
