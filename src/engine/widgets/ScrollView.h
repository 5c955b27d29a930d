// A window onto a larger container that a finger drags about. Let go, the container glides on and slows down, and
// when it has gone past an edge it springs back. What lies outside the view is not drawn.
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView;

/// Hears every change of a scroll view's offset.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

/// The view stands on its lower left corner and is as large as its view size. Its container's lower left corner
/// lies at the content offset; children added to the view go into the container. It listens to one finger at
/// priority 0 without swallowing it, so that the menus in the container take taps too: a touch that drags the
/// content is taken from them.
class ScrollView : public Layer {
public:
    /// How far a finger moves, in points, before the content follows it.
    static constexpr float kDragThreshold = 6;
    /// What is left of the speed after each sixtieth of a second of gliding.
    static constexpr float kDeceleration = 0.95f;
    /// Past an edge the speed falls much faster.
    static constexpr float kOverscrollDeceleration = 0.6f;
    /// Points a second below which gliding ends.
    static constexpr float kStopSpeed = 30;
    /// How far past an edge the content goes, as a part of the view, and how much of a drag it follows there.
    static constexpr float kOverscroll = 0.25f;
    static constexpr float kOverscrollResistance = 0.5f;
    /// Seconds of springing back, and of an animated change of offset.
    static constexpr float kSettleDuration = 0.2f;
    /// The frames over which the finger's speed is measured: a finger cannot stop dead within one.
    static constexpr int kSpeedFrames = 3;

    /// `container` null: a plain layer as large as the window.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init() override;
    bool init(Size viewSize, Node* container);

    void setViewSize(Size size);
    [[nodiscard]] Size getViewSize() const { return viewSize_; }
    /// The old container leaves with clean-up; the new one comes at the offset (0, 0).
    void setContainer(Node* container);
    [[nodiscard]] Node* getContainer() const { return container_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    [[nodiscard]] ScrollDirection getDirection() const { return direction_; }
    /// Whether the content may go past its edges and spring back; otherwise it stops at them.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    [[nodiscard]] bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    [[nodiscard]] bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] ScrollViewDelegate* getDelegate() const { return delegate_; }

    /// Where the container's lower left corner lies in the view. Set without animation, it is taken as it is, past
    /// the edges too, and stops any gliding.
    void setContentOffset(Vec2 offset, bool animated = false);
    [[nodiscard]] Vec2 getContentOffset() const;
    /// The offsets between which the content rests: its top left corner shows first when it is smaller than the view.
    [[nodiscard]] Vec2 minContainerOffset() const;
    [[nodiscard]] Vec2 maxContainerOffset() const;
    /// From a finger's touching down in the view to its lifting.
    [[nodiscard]] bool isDragging() const { return dragging_; }
    /// Whether the finger has moved the content since it touched down.
    [[nodiscard]] bool isTouchMoved() const { return touchMoved_; }
    /// Whether the content glides or springs back, with no finger on it.
    [[nodiscard]] bool isMoving() const { return gliding_ || settling_; }

    using Layer::addChild;
    void addChild(Node* child) override;
    void addChild(Node* child, int z) override;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    /// Empties the container.
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parent) override;

private:
    void tick(float dt);
    /// Ends a frame of dragging: the finger's speed over the last frames.
    void measureSpeed(float dt);
    void glide(float dt);
    void settle(float dt);
    /// Springs back inside the edges, if the content lies past one.
    void settleInside();
    void animateTo(Vec2 offset, float duration);
    /// Moves the container, no further past the edges than they allow.
    void moveContainer(Vec2 offset);
    void placeContainer(Vec2 offset);
    void letGo(bool keepSpeed);
    [[nodiscard]] Vec2 clampInside(Vec2 offset) const;
    [[nodiscard]] Vec2 alongDirection(Vec2 delta) const;
    /// Takes the touch from the menus in the container: a drag is not a tap.
    void takeTouchFromMenus(Node* node, Touch* touch);

    Node* container_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Size viewSize_;
    ScrollDirection direction_ = ScrollDirection::Both;
    Touch* tracking_ = nullptr;
    Vec2 touchStart_;
    Vec2 movedThisFrame_;
    std::array<Vec2, kSpeedFrames> movedLately_{};
    int nextFrame_ = 0;
    Vec2 velocity_;  // points a second
    Vec2 settleFrom_, settleTo_;
    float settleTime_ = 0, settleDuration_ = 0;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool gliding_ = false;
    bool settling_ = false;
};

}  // namespace engine
