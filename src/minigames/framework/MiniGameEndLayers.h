// How a game ends: the game-over overlay, whose OK button asks the game for its result, and the result overlay with
// the score and the best score, whose Done button goes back to the main page.
#pragma once

#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameGameOver : public MiniGameBaseLayer {
public:
    /// A node holding a new overlay that reports to `delegate`; the game puts it on its scene at z 10.
    [[nodiscard]] static engine::Node* scene(MiniGameGameOverDelegate* delegate);
    [[nodiscard]] static MiniGameGameOver* create();
    bool init() override;

    /// The OK button.
    void actionEndCallback(engine::Object* sender);
    void close();
    void loadADInterstitial();

private:
    MINIGAMEUI::MiniGamePopLayer* dimming_ = nullptr;
    MiniGameGameOverDelegate* delegate_ = nullptr;
    bool answered_ = false;
};

class MiniGameResult : public engine::Layer {
public:
    /// The ready delay: Done does nothing until the counter has passed this.
    static constexpr int kReadyFrame = 29, kFirstDoneFrame = 31;

    /// A node holding the result of a game of `globle_GameId`; the game puts it on its scene at z 10.
    [[nodiscard]] static engine::Node* scene(int score, int coins, int highScore);
    [[nodiscard]] static MiniGameResult* create();
    bool init() override;
    void initResultLayer();
    void update(float dt) override;

    /// The Done button.
    void Quit(engine::Object* sender);
    /// Adds the coins to the player's balance; nothing calls it, so games credit no coins.
    void upLoadData();
    void initGameOver();
    void loadADInterstitial() {}

    [[nodiscard]] int score() const { return score_; }
    [[nodiscard]] int coins() const { return coins_; }
    [[nodiscard]] int highScore() const { return highScore_; }
    [[nodiscard]] bool isReady() const { return ready_ && counter_ >= kFirstDoneFrame; }

private:
    int gameId_ = 0;
    int score_ = 0, coins_ = 0, highScore_ = 0;
    MINIGAMEUI::MiniGamePopLayer* dimming_ = nullptr;
    int counter_ = 0;
    bool ready_ = false;
    bool done_ = false;
    engine::Sprite* title_ = nullptr;
};
