// A knob turned by dragging a finger around it.
#pragma once

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

class WVRotateSprite;

class WVRotateSpriteDelegate {
public:
    virtual ~WVRotateSpriteDelegate() = default;
    virtual void didStartRotateSprite(WVRotateSprite* sprite) = 0;
    // Called after the new rotation is set, so getRotation() already includes the step. A move
    // across the vertical through the centre brings no call.
    virtual void didRotateSprite(WVRotateSprite* sprite) = 0;
    virtual void didEndRotateSprite(WVRotateSprite* sprite) = 0;
};

class WVRotateSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 1;

    [[nodiscard]] static WVRotateSprite* spriteWithFileName(const std::string& file);

    // Puts the fields back to their defaults, which also drops the delegate: set the delegate
    // after this, not before.
    virtual void initSprite();
    virtual void setTouchEnabled(bool enabled);
    [[nodiscard]] virtual WVRotateSpriteDelegate* getDelegate() const { return delegate_; }
    // A bare pointer that the sprite does not own: it must stay valid while set. Null turns the
    // reports off.
    virtual void setDelegate(WVRotateSpriteDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);

    /// Claims every touch, wherever it lands, and swallows none.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

private:
    WVRotateSpriteDelegate* delegate_ = nullptr;
    // The finger's previous point, in the parent's space.
    engine::Vec2 lastPoint_;
    // The wanted state, kept off stage too, where nothing is registered.
    bool touchEnabled_ = true;
};
