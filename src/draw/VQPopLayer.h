// A modal layer: a black mask fades in under its content and every touch stops here. The drop-down variant brings
// its content in from above the top edge with a little bounce and sends it back up when it hides.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace TavrelDraw {

class VQPopLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    /// How dark the mask gets, of 255.
    static constexpr std::uint8_t kMaskOpacity = 90;
    static constexpr float kFadeDuration = 0.4f;

    [[nodiscard]] static VQPopLayer* create(float width, float height);
    using engine::Layer::init;
    virtual bool initWithWidthAndHeight(float width, float height);
    virtual void show(bool animated);
    /// With `remove`, the layer leaves its parent once hidden.
    virtual void hide(bool animated, bool remove);
    [[nodiscard]] virtual engine::Node* getSubNode() const { return subNode_; }
    /// Centres the node in the layer, in place of the one before.
    virtual void setSubNode(engine::Node* node);

    [[nodiscard]] engine::LayerColor* getMaskLayer() const { return mask_; }
    [[nodiscard]] bool getBAnimating() const { return animating_; }
    void setBAnimating(bool animating) { animating_ = animating; }
    void hiddenAnimationDone();
    /// Moves the touch handler of the node and of everything below it 10000 earlier.
    void changeNodeHandlerPriority(engine::Node* node);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    ~VQPopLayer() override;

private:
    engine::Node* subNode_ = nullptr;
    bool animating_ = false;
    engine::LayerColor* mask_ = nullptr;
};

class VQDropDownPopLayer : public VQPopLayer {
public:
    using Selector = std::function<void(engine::Object* sender)>;

    [[nodiscard]] static VQDropDownPopLayer* create(float width, float height);
    /// `selector` hears the layer when it starts to hide.
    void setWillHideTarget(engine::Object* target, Selector selector);
    void setSubNode(engine::Node* node) override;
    void show(bool animated) override;
    void hide(bool animated, bool remove) override;

private:
    [[nodiscard]] engine::Vec2 restingPosition() const;

    engine::Object* willHideTarget_ = nullptr;
    Selector willHideSelector_;
};

}  // namespace TavrelDraw
