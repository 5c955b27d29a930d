// The background that each main-game scene puts first: one picture covering the window.
#pragma once

#include <string>

#include "kit/BackgroundLayer.h"

class QZBgLayer : public kit::BackgroundLayer {
public:
    [[nodiscard]] static QZBgLayer* layerWithFile(const std::string& file);
    [[nodiscard]] static QZBgLayer* layerWithTexture(engine::Texture* texture);

    /// Shows another picture at the same place and scale.
    void setBackground(const std::string& file);
    void setBackground(engine::Texture* texture);
};
