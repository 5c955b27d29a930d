// The title: the lettering drops in, the buttons slide in from the edges, and the promotion button pops up last.
// The start button opens the level map, the music switch stops and restarts the tune, and the mini-games button
// opens the mini-games over the title.
#pragma once

#include "engine/core/Ref.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"

namespace engine {
class ControlButton;
class Layer;
class MenuItemImage;
class Scene;
}  // namespace engine

class PLV_StartScene : public QZGameScene {
public:
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_StartScene* create();
    bool init() override;

    void toStartMenuItem();
    void toMusicMenuItem();
    void toMini();
    void open3904kClick();
    void addToScreen();

    [[nodiscard]] engine::ControlButton* promotionButton() const { return promotion_; }

private:
    void addTitle();
    void addMusicSwitch();
    void addCook();
    void addStartButton();
    void addMiniGamesButton();
    void addPromotionButton();
    void showMusicState(bool on);

    // Three full-design layers, pinned to the window's bottom left, bottom middle and top left.
    engine::Ref<engine::Layer> bottomLayer_, middleBottomLayer_, topLayer_;
    engine::Size designSize_ = kit::kDesignSize;
    engine::MenuItemImage* startItem_ = nullptr;
    engine::MenuItemImage* musicItem_ = nullptr;
    engine::ControlButton* promotion_ = nullptr;
};
