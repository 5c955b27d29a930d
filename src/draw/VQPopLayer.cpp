/*
 * Lays a black mask under one content node and takes the touches that reach it. show and hide fade
 * the mask, and hide can take the layer off its parent at the end of the fade. The drop-down
 * variant keeps that mask handling and adds the movement of the content node. The node is set
 * first with setSubNode, then show is called, then hide. While the animating flag is set, animated
 * fades of the mask are not started.
 */
#include "draw/VQPopLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr int kMaskZ = -999;
// Far larger than the priorities used here: a layer at -128 moves to -10128.
constexpr int kHandlerShift = 10000;

// The drop-down's bounce: a little too far, back, and settle; each step 2/15 s, 0.4 s in all.
constexpr float kBounceStep = 2.0f / 15;
// The same rate shapes the first and the last step of both the squash and the fall.
constexpr float kBounceRate = 1.5f;
// Offsets from the resting height, in the order they are reached.
constexpr float kOvershoot = -60, kRebound = 40;
constexpr float kSquash = 0.8f, kStretch = 1.1f, kRecoil = 0.9f;
constexpr float kLeaveDuration = 0.4f;
constexpr float kLeaveRate = 1.8f;

}  // namespace

VQPopLayer* VQPopLayer::create(float width, float height) {
    return engine::createNodeWith<VQPopLayer>(&VQPopLayer::initWithWidthAndHeight, width, height);
}

bool VQPopLayer::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setContentSize({width, height});
    mask_ = LayerColor::create({0, 0, 0, 255}, width, height);
    if (!mask_) return false;
    mask_->setPosition(0, 0);
    // The mask starts invisible, and show brings it up to kMaskOpacity.
    mask_->setOpacity(0);
    addChild(mask_, kMaskZ);
    return true;
}

VQPopLayer::~VQPopLayer() {
    TextureCache::instance().removeUnusedTextures();
}

void VQPopLayer::show(bool animated) {
    if (!animated) {
        mask_->setOpacity(kMaskOpacity);
        return;
    }
    if (animating_) return;
    // Clears a fade still under way, so that two don't pull at the opacity together. A removal
    // queued behind a running hide goes with it, so an animated show keeps the layer on its
    // parent.
    mask_->stopAllActions();
    mask_->runAction(fadeTo(kFadeDuration, kMaskOpacity));
}

void VQPopLayer::hide(bool animated, bool remove) {
    if (!animated) {
        mask_->setOpacity(0);
        if (remove) removeFromParentAndCleanup(true);
        return;
    }
    if (animating_) return;
    mask_->stopAllActions();
    if (remove) {
        // The removal is part of the mask's own action sequence, so it waits for the fade to end
        // and is lost if the mask's actions are stopped before that.
        mask_->runAction(sequence(fadeTo(kFadeDuration, 0), call([this] { hiddenAnimationDone(); })));
    } else {
        mask_->runAction(fadeTo(kFadeDuration, 0));
    }
}

void VQPopLayer::hiddenAnimationDone() {
    removeFromParentAndCleanup(true);
}

void VQPopLayer::setSubNode(Node* node) {
    // Setting the same node again does nothing, so it keeps its place and its running actions. A
    // null node just takes the old one out.
    if (node == subNode_) return;
    if (subNode_) removeChild(subNode_, true);
    subNode_ = node;
    if (!node) return;
    const Size& size = getContentSize();
    const Size& own = node->getContentSize();
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition((size.width - own.width) / 2, (size.height - own.height) / 2);
    addChild(node, 0);
}

void VQPopLayer::registerWithTouchDispatcher() {
    Director::instance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool VQPopLayer::touchBegan(Touch* touch) {
    (void)touch;
    // Claiming each touch, together with the swallowing registration, keeps it from handlers that
    // come later.
    return true;
}

void VQPopLayer::changeNodeHandlerPriority(Node* node) {
    if (!node) return;
    if (auto* layer = dynamic_cast<Layer*>(node); layer && layer->isTouchEnabled()) {
        // The shift is relative, so a second call on the same tree moves its layers another 10000.
        // Nodes that are no layers, or have touch off, are passed over, but their children are
        // still visited.
        layer->setTouchPriority(layer->getTouchPriority() - kHandlerShift);
    }
    for (Node* child : node->getChildren()) changeNodeHandlerPriority(child);
}

VQDropDownPopLayer* VQDropDownPopLayer::create(float width, float height) {
    return engine::createNodeWith<VQDropDownPopLayer>(&VQDropDownPopLayer::initWithWidthAndHeight, width, height);
}

void VQDropDownPopLayer::setWillHideTarget(Object* target, Selector selector) {
    willHideTarget_ = target;
    willHideSelector_ = std::move(selector);
}

void VQDropDownPopLayer::setSubNode(Node* node) {
    VQPopLayer::setSubNode(node);
    // Keeps the x given by the base method and lifts the node to the layer's top edge, where the
    // fall in show begins.
    if (node) node->setPosition(node->getPositionX(), getContentSize().height);
}

// Needs a content node; show checks for one before it calls this.
Vec2 VQDropDownPopLayer::restingPosition() const {
    Node* node = getSubNode();
    return {node->getPositionX(), (getContentSize().height - node->getContentSize().height) / 2};
}

void VQDropDownPopLayer::show(bool animated) {
    VQPopLayer::show(animated);
    Node* node = getSubNode();
    if (!node) return;
    Vec2 rest = restingPosition();
    if (!animated) {
        node->setPosition(rest);
        return;
    }
    node->setScaleY(kSquash);
    // Height goes from 0.8 to 1.1, 0.9 and 1, in three steps timed like those of the fall, so that
    // both end together.
    auto* squash = sequence(easeIn(scaleTo(kBounceStep, 1, kStretch), kBounceRate), scaleTo(kBounceStep, 1, kRecoil),
                            easeOut(scaleTo(kBounceStep, 1, 1), kBounceRate));
    // In a layer 480 high, a node 200 high rests at y 140: it falls to 80, springs up to 180 and
    // settles at 140.
    auto* fall =
        sequence(easeIn(moveTo(kBounceStep, {rest.x, rest.y + kOvershoot}), kBounceRate),
                 moveTo(kBounceStep, {rest.x, rest.y + kRebound}), easeOut(moveTo(kBounceStep, rest), kBounceRate));
    node->runAction(together(squash, fall));
}

void VQDropDownPopLayer::hide(bool animated, bool remove) {
    // The target hears of the hide before the mask or the content changes and before the layer can
    // leave its parent.
    if (willHideTarget_ && willHideSelector_) willHideSelector_(this);
    VQPopLayer::hide(animated, remove);
    Node* node = getSubNode();
    if (!node) return;
    Vec2 above(node->getPositionX(), getContentSize().height);
    if (animated) {
        // The way up lasts 0.4 s, as long as the mask's fade, so a removal at the end of the fade
        // doesn't cut it short by design.
        node->runAction(easeInOut(moveTo(kLeaveDuration, above), kLeaveRate));
    } else {
        node->setPosition(above);
    }
}

}  // namespace TavrelDraw
