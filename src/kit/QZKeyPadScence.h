// The layer under every main-game scene: the back key asks the host whether to leave the game.
#pragma once

#include "engine/scene/Layer.h"

class QZKeyPadScence : public engine::Layer {
public:
    bool init() override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}

private:
    int unused_ = 0;
};
