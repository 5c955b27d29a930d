// The coin pop-up: the player's coins and a price; spending them, or going to the mini-games to earn more.
#pragma once

#include "engine/scene/Layer.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class MenuItemImage;
class Node;
}  // namespace engine
namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGamePurchasePopLayer : public engine::Layer {
public:
    /// A node holding the pop-up asking `price` coins; its opener puts it on its scene at z 50.
    [[nodiscard]] static engine::Node* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    [[nodiscard]] static MiniGamePurchasePopLayer* create();
    bool init() override;
    void initInfo();

    void close();
    void closeCallback(engine::Object* sender);
    /// Spends the coins, if the player has them.
    void unlockCallback(engine::Object* sender);
    /// To the mini-games, to earn coins.
    void playCallback(engine::Object* sender);

    [[nodiscard]] int price() const { return price_; }
    [[nodiscard]] int balance() const { return balance_; }
    /// Told once the coins are spent; not held.
    [[nodiscard]] MiniGamePurchaseFinishedDelegate* delegate() const { return delegate_; }

private:
    MINIGAMEUI::MiniGamePopLayer* dimming_ = nullptr;
    engine::MenuItemImage* spend_ = nullptr;
    int price_ = 0;
    int balance_ = 0;
    MiniGamePurchaseFinishedDelegate* delegate_ = nullptr;
    bool closed_ = false;
};
