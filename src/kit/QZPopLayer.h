// The main game's modal pop-up: the cutting game's and the pizza race's panels, the mixture level's hint and the
// dim backdrop of the grid chooser.
#pragma once

#include "kit/ModalLayer.h"

class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~PopLayerCloseDelegate() = default;
};

namespace QZUI {

class QZPopLayer : public kit::PopUp<QZPopLayer>, public PopLayerCloseDelegate {
public:
    [[nodiscard]] static engine::Size popDesign() { return kit::kDesignSize; }
    void closeView(engine::Node* node) override;
};

}  // namespace QZUI
