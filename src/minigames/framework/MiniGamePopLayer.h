// The mini-games' modal dimming layer under every overlay: it takes every touch before the game below, may remove
// itself on a tap, and remembers that it was tapped.
#pragma once

#include <cstdint>

#include "kit/ModalLayer.h"

class MiniGamePopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~MiniGamePopLayerCloseDelegate() = default;
};

namespace MINIGAMEUI {

class MiniGamePopLayer : public kit::PopUp<MiniGamePopLayer>, public MiniGamePopLayerCloseDelegate {
public:
    [[nodiscard]] static engine::Size popDesign();
    void closeView(engine::Node* node) override;

    /// Whether the layer has claimed a touch yet; it never forgets.
    [[nodiscard]] bool isTouched() const { return wasTouched(); }
};

}  // namespace MINIGAMEUI

namespace minigames {

/// The dimming layer of an overlay: self-dismissing off, pinned to the window's lower left at the design's fit scale
/// and dimming the whole window whatever its shape, black at `opacity`.
[[nodiscard]] MINIGAMEUI::MiniGamePopLayer* overlayDimming(std::uint8_t opacity);

}  // namespace minigames
