// Layers take touches, keys and the accelerometer while they are on stage. They are as large as the window.
#pragma once

#include "engine/input/Keypad.h"
#include "engine/input/Touch.h"
#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate,
              public AccelerometerDelegate {
public:
    static Layer* create();
    bool init() override;

    /// Multi-touch at priority 0 unless set otherwise.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    void setTouchPriority(int priority);
    [[nodiscard]] int getTouchPriority() const { return priority_; }
    void setSwallowsTouches(bool swallows);
    /// Registers with the dispatcher as the layer's mode says; override to register otherwise.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    [[nodiscard]] bool isKeypadEnabled() const { return keypadEnabled_; }
    void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    bool touchBegan(Touch* touch) override {
        (void)touch;
        return false;
    }
    void didAccelerate(const Acceleration& acceleration) override { (void)acceleration; }

    void onEnter() override;
    void onExit() override;

private:
    void reregister();

    TouchMode mode_ = TouchMode::AllAtOnce;
    int priority_ = 0;
    bool swallows_ = true;
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;
};

/// A layer of one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    BlendFunc blend_ = blend::kNormal;
};

}  // namespace engine
