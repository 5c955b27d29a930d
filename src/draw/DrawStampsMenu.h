// The stamps menu: the 24 stamps on a titled panel. Choosing one closes it at once.
#pragma once

#include "draw/VQPanelMenu.h"

namespace TavrelDraw {

class DrawStampsListLayer;

class DrawStampsMenu : public VQPanelMenu {
public:
    [[nodiscard]] static DrawStampsMenu* create();
    bool init() override;

    [[nodiscard]] virtual const Selector& getStampChangedSelector() const { return stampChangedSelector; }
    virtual void setStampChangedSelector(Selector selector) { stampChangedSelector = std::move(selector); }
    [[nodiscard]] virtual int getSelectedIndex() const { return selectedIndex; }
    /// Marks stamp `index` in the list.
    virtual void setSelectedIndex(int index);
    [[nodiscard]] virtual DrawStampsListLayer* getDrawStampsListLayer() const { return drawStampsListLayer; }
    virtual void setDrawStampsListLayer(DrawStampsListLayer* list) { drawStampsListLayer = list; }

    void drawStampsListLayerValueChangedCallback(engine::Object* sender);

private:
    Selector stampChangedSelector;
    int selectedIndex = 0;
    DrawStampsListLayer* drawStampsListLayer = nullptr;
};

}  // namespace TavrelDraw
