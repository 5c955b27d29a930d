// A shaker that reports when the device is shaken hard or the shaker is tapped.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Keypad.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

class WVShakeAccelerateSprite;

class WVShakeAccelerateSpriteDelegate {
public:
    virtual void startOrResumeShakeOutFlour(WVShakeAccelerateSprite* sprite) = 0;

protected:
    ~WVShakeAccelerateSpriteDelegate() = default;
};

class WVShakeAccelerateSprite : public engine::Sprite,
                                public engine::AccelerometerDelegate,
                                public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 1;
    /// Hundredths of g on any one axis: gravity alone (100) does not shake.
    static constexpr float kShakeThreshold = 150;

    [[nodiscard]] static WVShakeAccelerateSprite* spriteWithFileName(const std::string& file);

    virtual void initSprite();
    [[nodiscard]] virtual WVShakeAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(WVShakeAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }

    /// The tap; off until the level switches it on.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setAccelerometerEnabled(bool enabled);
    [[nodiscard]] bool getAccelerometerStatu() const { return tiltEnabled_; }

    /// Two bobbing arrows either side of the shaker that invite a shake.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    [[nodiscard]] engine::Sprite* leftArrow() const { return leftArrow_.get(); }
    [[nodiscard]] engine::Sprite* rightArrow() const { return rightArrow_.get(); }

    [[nodiscard]] engine::Rect getRect() const;
    [[nodiscard]] static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);

    bool touchBegan(engine::Touch* touch) override;
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    void updateTipSpritePosition(float dt);

    WVShakeAccelerateSpriteDelegate* delegate_ = nullptr;
    bool touchEnabled_ = false;
    bool tiltEnabled_ = true;
    float x_ = 0, y_ = 0, z_ = 0;
    float xThreshold_ = kShakeThreshold, yThreshold_ = kShakeThreshold, zThreshold_ = kShakeThreshold;
    engine::Ref<engine::Sprite> leftArrow_, rightArrow_;
    engine::Vec2 leftBase_, rightBase_;
    int tipMaximum_ = 30, tipOffset_ = 0;
    bool tipFalling_ = true;
};
