// The strip across the top of the drawing layer: a back button, and the pen, stamp and eraser buttons with the
// chosen tool marked. The pen button shows the current pen in its colour, the stamp button the current stamp. The
// bar knows nothing of the canvas; the drawing layer tells it what to show and hangs its actions on the buttons.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"

namespace TavrelDraw {

/// A tool button: it keeps its selected look while held and only changes when it is told to.
class DrawTopBarButton : public engine::ControlButton {
public:
    [[nodiscard]] static DrawTopBarButton* create();
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
};

class DrawTopBar : public engine::Layer {
public:
    enum SelectedButtonType { None = -1, Pen = 0, Stamp = 1, Eraser = 2 };

    [[nodiscard]] static DrawTopBar* create(float width, float height);
    using engine::Layer::init;
    bool initWithWidthAndHeight(float width, float height);

    [[nodiscard]] virtual engine::ControlButton* getBackButton() const { return backButton; }
    virtual void setBackButton(engine::ControlButton* button) { backButton = button; }
    [[nodiscard]] virtual DrawTopBarButton* getPenButton() const { return penButton; }
    virtual void setPenButton(DrawTopBarButton* button) { penButton = button; }
    [[nodiscard]] virtual DrawTopBarButton* getStampButton() const { return stampButton; }
    virtual void setStampButton(DrawTopBarButton* button) { stampButton = button; }
    [[nodiscard]] virtual DrawTopBarButton* getEraserButton() const { return eraserButton; }
    virtual void setEraserButton(DrawTopBarButton* button) { eraserButton = button; }
    [[nodiscard]] virtual int getSelectedButtonType() const { return selectedButtonType; }
    /// Marks the tool's button and unmarks the one before.
    virtual void setSelectedButtonType(int type);
    [[nodiscard]] virtual int getPenTypeSelectedIndex() const { return penTypeSelectedIndex; }
    virtual void setPenTypeSelectedIndex(int index) { penTypeSelectedIndex = index; }
    [[nodiscard]] virtual int getPenColorSelectedIndex() const { return penColorSelectedIndex; }
    virtual void setPenColorSelectedIndex(int index) { penColorSelectedIndex = index; }
    [[nodiscard]] virtual int getStampSelectedIndex() const { return stampSelectedIndex; }
    virtual void setStampSelectedIndex(int index) { stampSelectedIndex = index; }

    /// Each builds its button anew; actions hung on the old one go with it.
    void reloadBackButton();
    void reloadPenButton();
    void reloadStampButton();
    void reloadEraserButton();

private:
    [[nodiscard]] DrawTopBarButton* toolButton(SelectedButtonType type);
    [[nodiscard]] engine::Scale9Sprite* penPicture(const char* background, float scale) const;
    void place(engine::ControlButton* button, float x);

    engine::ControlButton* backButton = nullptr;
    DrawTopBarButton* penButton = nullptr;
    DrawTopBarButton* stampButton = nullptr;
    DrawTopBarButton* eraserButton = nullptr;
    int selectedButtonType = None;
    int penTypeSelectedIndex = 0;
    int penColorSelectedIndex = 0;
    int stampSelectedIndex = 0;
};

}  // namespace TavrelDraw
