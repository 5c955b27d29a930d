#include "minigames/framework/MiniGamePopLayer.h"

#include "app/services/DesignSize.h"
#include "engine/core/Director.h"
#include "minigames/framework/MiniGameUtil.h"

namespace MINIGAMEUI {

engine::Size MiniGamePopLayer::popDesign() {
    return kMiniGameSizeDevice;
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
