// The main game's modal pop-up: the cutting game's and the pizza race's panels, the mixture level's hint and the
// dim backdrop of the grid chooser.
#pragma once

#include <initializer_list>

#include "kit/ModalLayer.h"

class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~PopLayerCloseDelegate() = default;
};

namespace QZUI {

class QZPopLayer : public kit::ModalLayer, public PopLayerCloseDelegate {
public:
    /// An empty pop-up, as every caller in the game makes it.
    [[nodiscard]] static QZPopLayer* create();
    /// A pop-up holding `children`.
    [[nodiscard]] static QZPopLayer* create(std::initializer_list<engine::Node*> children);
    [[nodiscard]] static QZPopLayer* create(engine::Node* child);
    /// A panel: each null file leaves its part out. Back and close buttons turn self-dismissing off.
    [[nodiscard]] static QZPopLayer* create(const char* backgroundFile, engine::Node* scene,
                                            const char* titleBackgroundFile, const char* backNormal,
                                            const char* backSelected, const char* closeNormal,
                                            const char* closeSelected, const char* iconFile);

    bool init() override;
    bool initWithChildren(std::initializer_list<engine::Node*> children);
    void closeView(engine::Node* node) override;
};

}  // namespace QZUI
