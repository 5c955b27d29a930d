/*
 * Keeps the tree of nodes and carries stage life, transforms and drawing down through it. A parent
 * holds a reference to each child and a child points back with a plain pointer; insertChild and
 * detachChild make and break that link, and call the enter and exit callbacks when the parent is
 * running. Timers and actions live in the Director's scheduler and action manager, keyed by the
 * node, paused while it is off stage and removed by cleanup or the destructor. Children are sorted
 * lazily, just before someone needs their order.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {

// One counter for all parents is enough, since only the relative order of siblings is compared.
unsigned nextArrival = 0;

Scheduler& scheduler() {
    return Director::instance().getScheduler();
}

ActionManager& actions() {
    return Director::instance().getActionManager();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A node can die without clean-up (removed without it, then dropped): nothing may call it afterwards.
    scheduler().unscheduleAll(this);
    actions().removeAllActionsFromTarget(this);
    // A child may outlive this node if someone else holds it, so its back pointer is cleared
    // before the reference is given up.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    return createNode<Node>();
}

// The tree.

void Node::addChild(Node* child) {
    // The check is needed here because z_ is read before the other overload can test for null.
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    child->tag_ = tag;
    insertChild(child, z);
}

void Node::insertChild(Node* child, int z) {
    if (child->parent_) return;  // a node has one parent
    // This is the tree's own reference; detachChild gives it back through autorelease, the
    // destructor through release.
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = nextArrival++;
    children_.push_back(child);
    childrenSorted_ = false;
    // The parent's own onEnter has already run, so a late child gets both callbacks here. Under a
    // parent that is not running, it enters when the parent does.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    // Ignoring strangers also guards the erase in detachChild, which must find the child in the
    // list.
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit callbacks and clean-up run while the child is still linked, so they can reach its
    // parent and siblings. Unlinking comes after them.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(std::find(children_.begin(), children_.end(), child));
    // Callbacks often remove their own node and go on: it lives until the frame ends.
    child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Takes children from the back, so nothing has to shift, and looks at the list afresh each time,
// as callbacks may change it. It calls detachChild directly: an override of removeChild is not
// told.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    // The result refers to the live list. Copy it before calling anything that may add, remove or
    // reorder children.
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (childrenSorted_) return;
    // A total order, so std::sort keeps the order of adding among equal z without allocating.
    std::sort(children_.begin(), children_.end(),
              [](const Node* a, const Node* b) { return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_; });
    childrenSorted_ = true;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    // arrival_ stays as it was, so a child moved to the z of a sibling is placed by when it was
    // added, not by when it was moved.
    child->z_ = z;
    childrenSorted_ = false;
}

void Node::setZOrder(int z) {
    // Goes through the parent because its list must be marked unsorted. Without a parent the z is
    // only remembered, and addChild without a z uses it later.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        z_ = z;
    }
}

// Place and shape.

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * size_.width, anchor_.y * size_.height};
}

void Node::setContentSize(const Size& size) {
    size_ = size;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
}

// Looks at visibility flags only; a node that is not running can still give true.
bool Node::isVisibleOnStage() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

// Spaces.

AffineTransform Node::nodeToParentTransform() const {
    float c = 1, s = 0;
    // Unrotated nodes skip the trigonometry and keep an exact 1 and 0.
    if (rotation_ != 0) {
        float radians = degreesToRadians(rotation_);
        c = std::cos(radians), s = std::sin(radians);
    }
    // Clockwise rotation in a space whose y points up.
    AffineTransform t{c * scaleX_, -s * scaleX_, s * scaleY_, c * scaleY_, 0, 0};
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 at = ignoreAnchor_ ? position_ + anchor : position_;
    // Moves the result so that the anchor lands on `at`. Size 100 x 50, anchor (0.5, 0.5), scale 2
    // and position (200, 100) give an anchor of (50, 25) and a translation of (100, 50). With the
    // anchor ignored, `at` is (250, 125) and the translation (150, 75).
    t.tx = at.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = at.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Applies the node's own transform first, then each ancestor's up to the root. Nothing is
    // cached, so each call costs the depth of the tree.
    for (const Node* node = parent_; node; node = node->parent_) t = t.then(node->nodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    // Measured from the anchor instead of the lower left corner: a world point on the anchor gives
    // (0, 0).
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Vec2{}, size_));
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect(Vec2{}, size_));
}

// Life on stage.

void Node::onEnter() {
    // Set before the children enter, so a child, timer or action added by their callbacks starts
    // live at once.
    running_ = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    // Children may leave or arrive while entering: walk a copy.
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        // A child removed and added again during the walk has already entered through insertChild;
        // the running check keeps it from entering twice. One that has left is skipped.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Timers and actions are paused, not removed, so that entering again goes on where they
    // stopped. Only cleanup ends them.
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    // Cleared before the walk, so a child added by an exit callback does not enter a parent that
    // is leaving.
    running_ = false;
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    // Cleans the whole subtree, running or not, and leaves the links between the nodes as they
    // are.
    std::vector<Node*> children = getChildren();
    for (Node* child : children) child->cleanup();
}

// Actions.

Action* Node::runAction(Action* action) {
    // An action given to a node off stage starts paused, and onEnter resumes it. The timers below
    // follow the same rule.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, const_cast<Node*>(this));
}

int Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// Timers.

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(const TimerKey& key, std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay) {
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::unschedule(const TimerKey& key) {
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(const TimerKey& key) const {
    return scheduler().isScheduled(this, key);
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// Drawing.

void Node::visit(Renderer& renderer, const AffineTransform& parent) {
    // Hiding a node hides everything below it, whatever the children's own flags say.
    if (!visible_) return;
    AffineTransform world = nodeToParentTransform().then(parent);
    sortChildren();
    size_t i = 0;
    // Children with negative z go behind the node and the rest on top: with z of -1, 0 and 2 the
    // order is -1, the node itself, 0, 2. One index serves both loops, which works only because
    // the list is sorted.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::forEachVisible(const std::function<void(Node&, const AffineTransform&)>& visitor,
                          const AffineTransform& parent) {
    if (!visible_) return;
    AffineTransform world = nodeToParentTransform().then(parent);
    // Repeats the walk of visit and has to keep the same order. It does not call visit, so what an
    // override of that does is not reflected here.
    sortChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->forEachVisible(visitor, world);
    visitor(*this, world);
    for (; i < children_.size(); ++i) children_[i]->forEachVisible(visitor, world);
}

const std::string& Node::describePicture() const {
    // Static, so the reference returned stays valid after the call.
    static const std::string none;
    return none;
}

}  // namespace engine
