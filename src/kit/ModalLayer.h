// A window-covering colour layer that takes every touch before the scene's own buttons do, and may remove itself
// on a tap. Pop-ups of the main game and of the mini-games are built on it; each names it its own way.
#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/Layer.h"
#include "kit/Layout.h"

namespace engine {
class Sprite;
}

namespace kit {

/// The parts of a ready-made panel; each null part is left out.
struct PanelFiles {
    const char* background = nullptr;
    /// When given, the background covers this scene instead of sitting in the panel.
    engine::Node* scene = nullptr;
    const char* titleBackground = nullptr;
    const char* backNormal = nullptr;
    const char* backSelected = nullptr;
    const char* closeNormal = nullptr;
    const char* closeSelected = nullptr;
    const char* icon = nullptr;
};

class ModalLayer : public engine::LayerColor {
public:
    static constexpr int kTouchPriority = -128;
    using NodeCallback = std::function<void(engine::Node*)>;

    using engine::LayerColor::init;
    /// Transparent over the window, self-dismissing, with `children` added in order.
    bool initWithChildren(engine::Size design, std::initializer_list<engine::Node*> children = {});

    /// Leaves the parent, and takes the panel picture with it wherever it was put.
    void dismiss();
    /// Hides the node's own removal, so that a pop-up never leaves its panel picture behind.
    void removeFromParent() { dismiss(); }

    [[nodiscard]] engine::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    void setBackgroundSprite(engine::Sprite* sprite) { backgroundSprite_ = sprite; }
    [[nodiscard]] engine::Rect getTouchFrame() const { return touchFrame; }
    void setTouchFrame(const engine::Rect& frame) { touchFrame = frame; }
    [[nodiscard]] engine::Rect getUnTouchFrame() const { return unTouchFrame; }
    void setUnTouchFrame(const engine::Rect& frame) { unTouchFrame = frame; }
    [[nodiscard]] bool getIsSelfDismiss() const { return isSelfDismiss; }
    void setIsSelfDismiss(bool selfDismiss) { isSelfDismiss = selfDismiss; }
    /// The receiver of the enter and exit callbacks; not retained.
    [[nodiscard]] engine::Object* getTarget() const { return target_; }
    void setTarget(engine::Object* target) { target_ = target; }
    [[nodiscard]] const NodeCallback& getOnExitSelector() const { return onExitSelector; }
    void setOnExitSelector(NodeCallback callback) { onExitSelector = std::move(callback); }
    [[nodiscard]] const NodeCallback& getOnEnterSelector() const { return onEnterSelector; }
    void setOnEnterSelector(NodeCallback callback) { onEnterSelector = std::move(callback); }
    /// Whether the layer has claimed a touch yet.
    [[nodiscard]] bool wasTouched() const { return touched_; }

    /// A title strip at the top left of the design; it replaces the one there.
    engine::Sprite* setTitleBackground(const char* file);
    /// A picture in the middle of the title strip; ignored without one.
    void setIcon(const char* file);
    /// The panel's back and close buttons.
    void goBackCallBack(engine::Object* sender);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    /// Adds the panel's parts to a layer fresh from init.
    void buildPanel(const PanelFiles& files);

private:
    engine::Size design_ = kDesignSize;
    engine::Sprite* icon_ = nullptr;
    engine::Sprite* titleBackground_ = nullptr;
    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Rect touchFrame, unTouchFrame;
    bool isSelfDismiss = true;
    bool touched_ = false;
    engine::Object* target_ = nullptr;
    NodeCallback onExitSelector, onEnterSelector;
};

/// What every pop-up class offers over a modal layer: its factories and initialisers, on the design that
/// `Self::popDesign()` gives.
template <class Self>
class PopUp : public ModalLayer {
public:
    /// An empty pop-up.
    [[nodiscard]] static Self* create() { return engine::createNode<Self>(); }
    /// A pop-up holding `children`.
    [[nodiscard]] static Self* create(std::initializer_list<engine::Node*> children) {
        return engine::createNodeWith<Self>(&PopUp::initWithChildren, children);
    }
    [[nodiscard]] static Self* create(engine::Node* child) { return create({child}); }
    /// A panel: each null file leaves its part out. Back and close buttons turn self-dismissing off.
    [[nodiscard]] static Self* create(const char* backgroundFile, engine::Node* scene, const char* titleBackgroundFile,
                                      const char* backNormal, const char* backSelected, const char* closeNormal,
                                      const char* closeSelected, const char* iconFile) {
        Self* layer = create();
        if (!layer) return nullptr;
        layer->buildPanel({backgroundFile, scene, titleBackgroundFile, backNormal, backSelected, closeNormal,
                           closeSelected, iconFile});
        return layer;
    }

    bool init() override { return initWithChildren({}); }
    bool initWithChildren(std::initializer_list<engine::Node*> children) {
        return ModalLayer::initWithChildren(Self::popDesign(), children);
    }
};

}  // namespace kit
