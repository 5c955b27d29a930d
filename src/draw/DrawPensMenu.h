// The pens menu: the pen type row, the colours of that pen and a width slider with a preview dab, on a titled panel.
// Choosing a colour closes it at once; the width reaches the drawing when the menu closes.
#pragma once

#include "draw/VQPanelMenu.h"

namespace engine {
class ControlSlider;
class Sprite;
}  // namespace engine

namespace TavrelDraw {

class DrawPenTypeSegmentedControl;
class DrawPensListLayer;
class VQSticker;

class DrawPensMenu : public VQPanelMenu {
public:
    /// The pen settings that the drawing layer hands in and takes back.
    struct DataControl {
        int penType = 0;
        int normalPenColorIndex = 3;
        int lightPenColorIndex = 6;
        int doubleColorPenColorIndex = 3;
        int chalkPenColorIndex = 1;
        float normalPenScale = 1.0f;
        float lightPenScale = 0.5f;
        float doubleColorPenScale = 0.5f;
        float chalkPenScale = 1.0f;
        float randomColorPenScale = 1.0f;

        /// The colour index of pen `type`; 0 for the colour pen, which has one cell.
        [[nodiscard]] int colorIndexOf(int type) const;
        [[nodiscard]] float& scaleOf(int type);
        [[nodiscard]] float scaleOf(int type) const;
        constexpr bool operator==(const DataControl&) const = default;
    };

    /// The slider runs over this range of brush scales (half of it for the highlighter and the two-colour pen).
    static constexpr float kThinnest = 0.5f, kWidestStep = 2.0f;

    [[nodiscard]] static DrawPensMenu* create();
    bool init() override;

    [[nodiscard]] virtual const Selector& getPenStyleChangedSelector() const { return penStyleChangedSelector; }
    virtual void setPenStyleChangedSelector(Selector selector) { penStyleChangedSelector = std::move(selector); }
    [[nodiscard]] virtual DrawPenTypeSegmentedControl* getPenTypeSegmentedControl() const {
        return penTypeSegmentedControl;
    }
    virtual void setPenTypeSegmentedControl(DrawPenTypeSegmentedControl* control) { penTypeSegmentedControl = control; }
    [[nodiscard]] virtual engine::ControlSlider* getPenWidthSlider() const { return penWidthSlider; }
    virtual void setPenWidthSlider(engine::ControlSlider* slider) { penWidthSlider = slider; }
    [[nodiscard]] virtual engine::Sprite* getPenWidthIndicator() const { return penWidthIndicator; }
    virtual void setPenWidthIndicator(engine::Sprite* sprite) { penWidthIndicator = sprite; }
    [[nodiscard]] virtual DrawPensListLayer* getDrawPensListLayer() const { return drawPensListLayer; }
    virtual void setDrawPensListLayer(DrawPensListLayer* list) { drawPensListLayer = list; }
    [[nodiscard]] virtual VQSticker* getTitleSticker() const { return titleSticker; }
    virtual void setTitleSticker(VQSticker* sticker) { titleSticker = sticker; }

    /// Shows the settings.
    void setDataControl(const DataControl& data);
    [[nodiscard]] const DataControl& getDataControl() const { return dataControl; }

    void penWidthSliderValueChangedCallback(engine::Object* sender);
    void penTypeSegmentedControlValueChangedCallback(engine::Object* sender);
    void drawPensListLayerValueChangedCallback(engine::Object* sender);

    /// The brush scale of pen `type` at slider value `value`, and back.
    [[nodiscard]] static float scaleAt(int type, float value);
    [[nodiscard]] static float valueFor(int type, float scale);

private:
    /// Puts the list on pen type's colours and the slider on its width.
    void showPen(int type);
    void showWidth(int type);

    Selector penStyleChangedSelector;
    DrawPenTypeSegmentedControl* penTypeSegmentedControl = nullptr;
    engine::ControlSlider* penWidthSlider = nullptr;
    engine::Sprite* penWidthIndicator = nullptr;
    DrawPensListLayer* drawPensListLayer = nullptr;
    VQSticker* titleSticker = nullptr;
    DataControl dataControl;
};

}  // namespace TavrelDraw
