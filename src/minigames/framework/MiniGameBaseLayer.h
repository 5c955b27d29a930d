// What every mini-game page and game scene stands on: the base layer with the back key, the full-window
// background, and the one-operation listeners through which the framework's overlays report to a game.
#pragma once

#include <string>

#include "kit/BackgroundLayer.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

/// The count-down has shown "GO".
class MiniGameCountDownFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameCountDownFinishedDelegate() = default;
};

/// The player has tapped the tap-to-start overlay.
class MiniGameTapLayerFinishedDelegate {
public:
    virtual void goStart() = 0;

protected:
    ~MiniGameTapLayerFinishedDelegate() = default;
};

/// The player has confirmed the game-over overlay.
class MiniGameGameOverDelegate {
public:
    virtual void ToResult() = 0;

protected:
    ~MiniGameGameOverDelegate() = default;
};

/// The coin pop-up has spent the coins.
class MiniGamePurchaseFinishedDelegate {
public:
    virtual void purchaseFinished(engine::Node* node) = 0;

protected:
    ~MiniGamePurchaseFinishedDelegate() = default;
};

/// A layer with the keypad on: the back key asks the host whether to leave the game.
class MiniGameBaseLayer : public engine::Layer {
public:
    bool init() override;
    /// Asks once a press, however many of the scene's layers hear it.
    void keyBackClicked() override;
    void keyMenuClicked() override {}
};

/// One picture covering the window, for the design of the mini-games.
class MiniGameBgLayer : public kit::BackgroundLayer {
public:
    [[nodiscard]] static MiniGameBgLayer* layerWithFile(const std::string& file);
    [[nodiscard]] static MiniGameBgLayer* layerWithTexture(engine::Texture* texture);

    void setBackground(const std::string& file);
    void setBackground(engine::Texture* texture);

protected:
    [[nodiscard]] engine::Size designSize() const override;
};
