// A tool that the player drags: it follows the finger that picked it up and tells its listener when the drag
// starts, at every step and when it ends.
#pragma once

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

class WVTouchableSprite;

class WVTouchableSpriteDelegate {
public:
    virtual void didStartMovingSprite(WVTouchableSprite* sprite) = 0;
    virtual void didMoveSprite(WVTouchableSprite* sprite) = 0;
    virtual void didEndMovingSprite(WVTouchableSprite* sprite) = 0;

protected:
    ~WVTouchableSpriteDelegate() = default;
};

class WVTouchableSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 1;
    /// The smallest box, in points of the sprite's own space, that picks the tool up.
    static constexpr float kMinimumHitSide = 50;

    [[nodiscard]] static WVTouchableSprite* spriteWithFileName(const std::string& file);

    virtual void initSprite();
    [[nodiscard]] virtual WVTouchableSpriteDelegate* getDelegate() const { return delegate_; }
    /// Not retained. Without a delegate the sprite takes no touch.
    virtual void setDelegate(WVTouchableSpriteDelegate* delegate) { delegate_ = delegate; }

    /// Switching off drops a drag under way without telling the delegate.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    [[nodiscard]] bool isDragging() const { return dragging_; }
    /// A hit box of its own, in the sprite's space, from now on.
    void setRect(const engine::Rect& rect);
    [[nodiscard]] engine::Rect getRect() const;
    [[nodiscard]] static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void onEnter() override;
    /// A drag cut short by leaving the stage is reported as ended.
    void onExit() override;

private:
    [[nodiscard]] bool isDragTouch(const engine::Touch* touch) const;
    void endDrag();

    WVTouchableSpriteDelegate* delegate_ = nullptr;
    engine::Vec2 lastPoint_;
    engine::Rect customRect_;
    bool usesCustomRect_ = false;
    bool dragging_ = false;
    bool touchEnabled_ = true;
    /// The finger that picked the tool up owns the drag; the others pass by.
    int dragTouchId_ = -1;
};
