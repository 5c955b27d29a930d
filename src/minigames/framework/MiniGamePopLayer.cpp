#include "minigames/framework/MiniGamePopLayer.h"

#include "app/services/DesignSize.h"
#include "engine/core/Director.h"
#include "minigames/framework/MiniGameUtil.h"

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create() {
    return engine::createNode<MiniGamePopLayer>();
}

MiniGamePopLayer* MiniGamePopLayer::create(std::initializer_list<engine::Node*> children) {
    return engine::createNodeWith<MiniGamePopLayer>(&MiniGamePopLayer::initWithChildren, children);
}

MiniGamePopLayer* MiniGamePopLayer::create(engine::Node* child) {
    return create({child});
}

MiniGamePopLayer* MiniGamePopLayer::create(const char* backgroundFile, engine::Node* scene,
                                           const char* titleBackgroundFile, const char* backNormal,
                                           const char* backSelected, const char* closeNormal, const char* closeSelected,
                                           const char* iconFile) {
    MiniGamePopLayer* layer = create();
    if (!layer) return nullptr;
    layer->buildPanel(
        {backgroundFile, scene, titleBackgroundFile, backNormal, backSelected, closeNormal, closeSelected, iconFile});
    return layer;
}

bool MiniGamePopLayer::init() {
    return initWithChildren({});
}

bool MiniGamePopLayer::initWithChildren(std::initializer_list<engine::Node*> children) {
    return ModalLayer::initWithChildren(kMiniGameSizeDevice, children);
}

void MiniGamePopLayer::closeView(engine::Node*) {
    dismiss();
}

}  // namespace MINIGAMEUI

namespace minigames {

MINIGAMEUI::MiniGamePopLayer* overlayDimming(std::uint8_t opacity) {
    MINIGAMEUI::MiniGamePopLayer* dimming = MINIGAMEUI::MiniGamePopLayer::create();
    dimming->setIsSelfDismiss(false);
    dimming->setColor({0, 0, 0});
    dimming->setOpacity(opacity);
    MiniGameUtil::scaleLayerToLeftbottom(dimming, kMiniGameSizeDevice);
    // Scaled to fit a window shorter than the design, the colour still reaches its top and right edges.
    dimming->setContentSize(engine::Director::instance().getWinSize() / dimming->getScale());
    return dimming;
}

}  // namespace minigames
