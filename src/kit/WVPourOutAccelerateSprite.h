// A container that the player tips over, by tilting the device to the left or by tapping it. It reports its
// angle every frame while tilting steers it, and once that it has reached the pouring angle.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Keypad.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

class WVPourOutAccelerateSprite;

class WVPourOutAccelerateSpriteDelegate {
public:
    virtual void didCheckPourOutSpriteAngle(float angle) = 0;
    virtual void startPourOut(WVPourOutAccelerateSprite* sprite) = 0;

protected:
    ~WVPourOutAccelerateSpriteDelegate() = default;
};

/// Only the upright orientation steers by tilting.
enum PourOutOrientationEnum { kPourOutOrientationUpright = 0, kPourOutOrientationOther = 1 };
enum PourOutModeEnum { kPourOutModeTilt = 0, kPourOutModeTouch = 1 };

class WVPourOutAccelerateSprite : public engine::Sprite,
                                  public engine::AccelerometerDelegate,
                                  public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 1;
    /// Degrees a second of the turn that a tap starts.
    static constexpr float kTapTurnSpeed = 100;

    [[nodiscard]] static WVPourOutAccelerateSprite* spriteWithFileName(const std::string& file);

    virtual void initSprite();
    [[nodiscard]] virtual WVPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(WVPourOutAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }

    /// Upright only: turns the container to `start` and keeps the pouring angle `minimum` and the upright limit
    /// `maximum` (degrees, clockwise).
    void setPourOutAngleRange(float start, float minimum, float maximum);
    /// Tilt mode turns tilting on, touch mode off; both switch the tap off.
    void setSpritePourOutMode(PourOutModeEnum mode);
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { orientation_ = orientation; }
    [[nodiscard]] bool getAccelerometerStatu() const { return tiltEnabled_; }
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setAccelerometerEnabled(bool enabled);

    /// The rocking arrow beside the container that invites a tilt.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    [[nodiscard]] engine::Sprite* tipArrow() const { return tipArrow_.get(); }

    [[nodiscard]] engine::Rect getRect() const;
    [[nodiscard]] static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);
    void startSpritePourOutInTouchCallFunc();
    void tipSpriteRemoveCallFunc(engine::Node* node);

    bool touchBegan(engine::Touch* touch) override;
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

private:
    /// Where the pour stands; it happens once, whichever way it was started.
    enum class Pour { NotYet, TapTurnRequested, TapTurning, Done };

    void steer();
    void finishPour();
    void updateTipSpriteRotation(float dt);

    WVPourOutAccelerateSpriteDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    bool tiltEnabled_ = true;
    PourOutOrientationEnum orientation_ = kPourOutOrientationUpright;
    PourOutModeEnum mode_ = kPourOutModeTilt;
    float minimumAngle_ = 0, maximumAngle_ = 0, targetAngle_ = 0;
    float step_ = 2.0f, threshold_ = 20.0f;
    engine::Ref<engine::Sprite> tipArrow_;
    int tipMaximum_ = 40, tipAngle_ = 0;
    bool tipRising_ = true;
    Pour pour_ = Pour::NotYet;
};
