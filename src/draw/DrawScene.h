// The free-drawing layer, pushed over the scene that shows a finished level. It borrows that scene's picture to
// draw on and the drawing of an earlier visit, shows them under a canvas with the top bar above, and on leaving
// paints the canvas into a new drawing node that it hands back before it pops itself.
#pragma once

#include "draw/DrawPensMenu.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace TavrelDraw {

class DrawPenCanvas;
class DrawScene;
class DrawTopBar;
class VQDropDownPopLayer;

/// The scene that lends the drawing layer its picture and takes back the picture and the new drawing.
class DrawSceneDelegate {
public:
    /// The picture to draw on, or null.
    virtual engine::Node* backgroundNode(DrawScene* layer) = 0;
    /// The drawing of an earlier visit, or null on the first.
    virtual engine::Node* coverDoodleNode(DrawScene* layer) = 0;
    /// The picture back, and the new drawing.
    virtual void didDoodleFinish(engine::Node* background, engine::Node* doodle) = 0;

protected:
    ~DrawSceneDelegate() = default;
};

class DrawScene : public engine::Layer {
public:
    /// The height of the top bar, in design points.
    static constexpr float kTopBarHeight = 57;
    static constexpr int kTopBarZ = 3, kCanvasZ = 2, kBackgroundZ = 1, kMenuZ = 9999;
    static constexpr float kEraserScale = 3.0f;

    [[nodiscard]] static engine::Scene* scene(DrawSceneDelegate* delegate);
    [[nodiscard]] static DrawScene* create(DrawSceneDelegate* delegate);
    bool initWithDelegate(DrawSceneDelegate* delegate);
    bool init() override;
    ~DrawScene() override;

    [[nodiscard]] virtual DrawTopBar* getDrawTopBar() const { return drawTopBar; }
    virtual void setDrawTopBar(DrawTopBar* bar) { drawTopBar = bar; }
    [[nodiscard]] virtual DrawSceneDelegate* getDrawDelegate() const { return drawDelegate; }
    virtual void setDrawDelegate(DrawSceneDelegate* delegate) { drawDelegate = delegate; }
    [[nodiscard]] virtual engine::Node* getBackgroundNode() const { return backgroundNode; }
    virtual void setBackgroundNode(engine::Node* node);
    [[nodiscard]] virtual engine::Node* getDoodleCoverNode() const { return doodleCoverNode.get(); }
    virtual void setDoodleCoverNode(engine::Node* node);
    [[nodiscard]] virtual DrawPenCanvas* getDrawPenCanvas() const { return drawPenCanvas; }
    virtual void setDrawPenCanvas(DrawPenCanvas* canvas) { drawPenCanvas = canvas; }

    void loadBackground();
    /// Hands the canvas the brush of the current tool and settings.
    void loadBursh();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    /// Paints the canvas into a new drawing node of the window's size.
    void saveCanvas();

    void backButtonPressedCallback(engine::Object* sender);
    void penButtonPressedCallback(engine::Object* sender);
    void stampButtonPressedCallback(engine::Object* sender);
    void eraserButtonPressedCallback(engine::Object* sender);
    void pensMenuPenStypeChangedCallback(engine::Object* menu);
    void pensMenuClosedCallback(engine::Object* menu);
    void stampsMenuPenStypeChangedCallback(engine::Object* menu);
    void stampsMenuClosedCallback(engine::Object* menu);
    void hidePopLayerCallback();

    /// The tool mode, the pen type and the settings now.
    [[nodiscard]] int getSelectedButtonType() const { return selectedButtonType; }
    [[nodiscard]] const DrawPensMenu::DataControl& getPenSettings() const { return pens; }
    [[nodiscard]] int getStampIndex() const { return stampIndex; }
    [[nodiscard]] float getEraserScale() const { return eraserScale; }
    /// The drop-down of the open menu, or null.
    [[nodiscard]] VQDropDownPopLayer* getPopLayer() const { return popLayer; }

    void registerWithTouchDispatcher() override;
    void onExit() override;
    void keyBackClicked() override;

private:
    /// Opens `menu` in a drop-down layer over everything.
    void dropDown(engine::Node* menu);
    /// The canvas's size: the window below the top bar, in whole points.
    [[nodiscard]] engine::Size canvasSize() const;
    /// Paper wherever the picture leaves the window uncovered.
    void layPaper();

    DrawTopBar* drawTopBar = nullptr;
    DrawSceneDelegate* drawDelegate = nullptr;
    engine::Node* backgroundNode = nullptr;
    engine::Ref<engine::Node> doodleCoverNode;
    DrawPenCanvas* drawPenCanvas = nullptr;
    int selectedButtonType = 0;
    /// The pen type, the colour indices and the pen scales, as the pens menu takes them.
    DrawPensMenu::DataControl pens;
    int stampIndex = 0;
    float eraserScale = kEraserScale;
    VQDropDownPopLayer* popLayer = nullptr;
    /// Leaving happens once, however many back presses arrive before the scene is gone.
    bool left_ = false;
};

}  // namespace TavrelDraw
