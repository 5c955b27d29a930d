// The scene graph's element. A node has a place in its parent, children drawn by z and then in order of adding,
// actions and timers that run while it is on stage, and a colour and opacity that only what it draws itself uses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Renderer;
class Touch;

class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    Node();
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // The tree.
    /// Keeps the z that the child has.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    /// The child stays alive until the frame ends. Clean-up stops its actions and timers for good.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    [[nodiscard]] Node* getChildByTag(int tag) const;
    /// Children in drawing order.
    [[nodiscard]] const std::vector<Node*>& getChildren() const;
    [[nodiscard]] int getChildrenCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int z);
    [[nodiscard]] int getZOrder() const { return z_; }
    void setZOrder(int z);

    // Place and shape.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    [[nodiscard]] const Vec2& getPosition() const { return position_; }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return anchor_; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    [[nodiscard]] const Size& getContentSize() const { return size_; }
    virtual void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    /// Degrees, clockwise.
    virtual void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    /// Whether the node and all its ancestors are visible.
    [[nodiscard]] bool isVisibleOnStage() const;
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    /// Scenes, layers and menus stand on their lower left corner whatever their anchor.
    void ignoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setUserData(void* data) { userData_ = data; }
    [[nodiscard]] void* getUserData() const { return userData_; }
    void setUserObject(Object* object) { userObject_ = object; }
    [[nodiscard]] Object* getUserObject() const { return userObject_.get(); }

    // Colour and opacity, used by what the node draws itself.
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    [[nodiscard]] virtual std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    [[nodiscard]] virtual const Color3B& getColor() const { return color_; }

    // Spaces.
    [[nodiscard]] AffineTransform nodeToParentTransform() const;
    [[nodiscard]] AffineTransform nodeToWorldTransform() const;
    [[nodiscard]] AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }
    [[nodiscard]] Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    [[nodiscard]] Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    [[nodiscard]] Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    [[nodiscard]] Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    /// The content box in the parent's space, with scale and rotation.
    [[nodiscard]] Rect boundingBox() const;
    /// The content box in the world (window points).
    [[nodiscard]] Rect worldBoundingBox() const;

    // Life on stage.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops actions and timers for good, here and below.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return running_; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] int numberOfRunningActions() const;

    // Timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(const TimerKey& key, std::function<void(float)> callback, float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    /// Schedules a member function of the node's own class.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(
            TimerKey(method), [self, method](float dt) { (self->*method)(dt); }, interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    void scheduleOnce(const TimerKey& key, std::function<void(float)> callback, float delay) {
        schedule(key, std::move(callback), 0, 0, delay);
    }
    void unschedule(const TimerKey& key);
    [[nodiscard]] bool isScheduled(const TimerKey& key) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing.
    /// Draws the node and its children, `parent` being the parent's node-to-world transform.
    virtual void visit(Renderer& renderer, const AffineTransform& parent);
    /// Draws what the node itself shows, `world` being its node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& world) {
        (void)renderer;
        (void)world;
    }
    /// Calls `visitor` for the node and everything below it that is visible, in drawing order.
    void forEachVisible(const std::function<void(Node&, const AffineTransform&)>& visitor,
                        const AffineTransform& parent = {});
    /// The packaged path or frame name of the picture that the node shows over its content box, for tools that
    /// list what is on screen; empty for a node that shows none of its own.
    [[nodiscard]] virtual const std::string& describePicture() const;

protected:
    void sortChildren() const;

    std::uint8_t opacity_ = 255;
    Color3B color_;

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    mutable std::vector<Node*> children_;
    mutable bool childrenSorted_ = true;
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    int z_ = 0;
    unsigned arrival_ = 0;
    int tag_ = kInvalidTag;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    void* userData_ = nullptr;
    Ref<Object> userObject_;
};

/// Makes a node of type T, runs `init` on it with `args` (a member function of T, or any callable taking the T*
/// first) and hands it to the frame's pool, or gives null when init fails.
template <class T, class Init, class... Args>
T* createNodeWith(Init&& init, Args&&... args) {
    T* node = new T();
    if (!std::invoke(std::forward<Init>(init), node, std::forward<Args>(args)...)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

/// Makes a node of type T, runs its init and hands it to the frame's pool, or gives null when init fails.
template <class T, class... Args>
T* createNode(Args&&... args) {
    return createNodeWith<T>([](T* node, auto&&... a) { return node->init(std::forward<decltype(a)>(a)...); },
                             std::forward<Args>(args)...);
}

}  // namespace engine
