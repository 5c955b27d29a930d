/*
 * Connects a node to touches, keys and the accelerometer for as long as it is on stage. The
 * setters record what the layer wants and reach the dispatchers only while it is running;
 * otherwise onEnter registers from the stored flags, and onExit takes the layer out again.
 * LayerColor builds on this and fills its content box with one colour.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

TouchDispatcher& dispatcher() {
    return Director::instance().getTouchDispatcher();
}

}  // namespace

Layer* Layer::create() {
    return createNode<Layer>();
}

bool Layer::init() {
    // The position places the lower left corner, while the centre anchor still serves as the
    // pivot: scaling and rotation happen about the middle of the layer.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

// Reached from onEnter, setTouchEnabled and reregister. Whether touches are swallowed matters only
// in OneByOne mode; the standard registration does not pass it on.
void Layer::registerWithTouchDispatcher() {
    if (mode_ == TouchMode::AllAtOnce) {
        dispatcher().addStandardDelegate(this, priority_);
    } else {
        dispatcher().addTargetedDelegate(this, priority_, swallows_);
    }
}

void Layer::reregister() {
    // Off stage there is nothing to redo, since onEnter will use the new values.
    if (!touchEnabled_ || !isRunning()) return;
    // Both roles are removed because mode_ may have changed already and no longer tells which one
    // was registered. The casts pick one of the layer's delegate bases for the overloaded call.
    dispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    // Stops a second enable from registering the layer twice.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        dispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        dispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    reregister();
}

void Layer::setTouchPriority(int priority) {
    if (priority_ == priority) return;
    priority_ = priority;
    reregister();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows_ == swallows) return;
    swallows_ = swallows;
    reregister();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        Director::instance().getKeypadDispatcher().addDelegate(this);
    } else {
        Director::instance().getKeypadDispatcher().removeDelegate(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerEnabled_) return;
    accelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    Accelerometer& accelerometer = Director::instance().getAccelerometer();
    if (enabled) {
        // There is one delegate at a time, so the layer that asks last takes over from the one
        // before.
        accelerometer.setDelegate(this);
    } else if (accelerometer.getDelegate() == this) {
        accelerometer.setDelegate(nullptr);
    }
}

void Layer::onEnter() {
    // The layer registers before its children, so that they hear touches first.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::instance().getKeypadDispatcher().addDelegate(this);
    if (accelerometerEnabled_) Director::instance().getAccelerometer().setDelegate(this);
    Node::onEnter();
}

// Unregisters without clearing the flags, so a layer that comes back on stage registers again in
// onEnter with the same settings.
void Layer::onExit() {
    if (touchEnabled_) {
        dispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        dispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
    }
    if (keypadEnabled_) Director::instance().getKeypadDispatcher().removeDelegate(this);
    Accelerometer& accelerometer = Director::instance().getAccelerometer();
    // Another layer may have become the delegate since, for instance by entering before this one
    // leaves; clearing it blindly would cut that layer off.
    if (accelerometer.getDelegate() == this) accelerometer.setDelegate(nullptr);
    Node::onExit();
}

LayerColor* LayerColor::create() {
    return createNode<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    return createNode<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createNode<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    // Transparent black as large as the window: with normal blending nothing is drawn until the
    // opacity is raised.
    return init({0, 0, 0, 0});
}

bool LayerColor::init(const Color4B& color) {
    Size win = Director::instance().getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // The colour is split: its alpha becomes the node's opacity, so setColor and setOpacity later
    // change one without the other.
    color_ = {color.r, color.g, color.b};
    opacity_ = color.a;
    // Replaces the window size that Layer::init has just set, so it has to come after it.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world) {
    // At opacity 0 the premultiplied quad is all zeros and adds nothing under normal blending.
    // Other blend functions may still change what lies behind, so they are drawn.
    if (opacity_ == 0 && blend_ == blend::kNormal) return;
    const Size& size = getContentSize();
    // Lower left, lower right, upper left, upper right, already in world space, so rotation and
    // scale are contained in the corners.
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}), world.apply({0, size.height}),
                       world.apply({size.width, size.height})};
    // The product is computed in int and does not overflow a byte: 200 at opacity 128 gives 25600
    // / 255 = 100.
    auto premultiply = [this](std::uint8_t c) { return static_cast<std::uint8_t>(c * opacity_ / 255); };
    renderer.drawColorQuad(blend_, corners,
                           {premultiply(color_.r), premultiply(color_.g), premultiply(color_.b), opacity_});
}

}  // namespace engine
