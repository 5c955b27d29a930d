// The two ways a game starts: a 3-2-1-GO count-down, or a hand that waits for the player's first tap. Both cover
// the game and take every touch until they call the game's goStart.
#pragma once

#include "engine/scene/Layer.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameCountDownLayer : public engine::Layer {
public:
    /// A node holding a new count-down that reports to `delegate`; the game puts it on its scene at z 10.
    [[nodiscard]] static engine::Node* scene(MiniGameCountDownFinishedDelegate* delegate);
    [[nodiscard]] static MiniGameCountDownLayer* create();
    bool init() override;
    void close();

private:
    /// Shows the count-down's picture `step` (3, 2, 1, then 0 for GO) and the step after it.
    void count(int step);

    MINIGAMEUI::MiniGamePopLayer* dimming_ = nullptr;
    engine::Sprite* number_ = nullptr;
    MiniGameCountDownFinishedDelegate* delegate_ = nullptr;
};

class MiniGameTapLayer : public engine::Layer {
public:
    [[nodiscard]] static engine::Node* scene(MiniGameTapLayerFinishedDelegate* delegate);
    [[nodiscard]] static MiniGameTapLayer* create();
    bool init() override;
    void update(float dt) override;
    void close();

private:
    MINIGAMEUI::MiniGamePopLayer* dimming_ = nullptr;
    MiniGameTapLayerFinishedDelegate* delegate_ = nullptr;
    bool started_ = false;
};
