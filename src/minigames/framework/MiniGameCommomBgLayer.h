// The bar over every game: the pause button, the time left and the score, fed by the game once a frame.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}
class MiniGameImageLabelSprite;

class MiniGameCommomBgLayer : public engine::Layer {
public:
    /// A bar with the clock when `hasTimer`, starting at `seconds`.
    [[nodiscard]] static MiniGameCommomBgLayer* creatUILayer(bool hasTimer, int seconds);
    [[nodiscard]] static engine::Scene* scene();

    bool init() override;
    void update(float dt) override;

    /// The game's time left in whole seconds and its score, shown on the next frame.
    void getScoreAndTimer(int seconds, int score);
    /// The pause button: the pause page goes over the game.
    void Pause(engine::Object* sender);

    [[nodiscard]] bool hasTimer() const { return hasTimer_; }
    [[nodiscard]] int seconds() const { return seconds_; }
    [[nodiscard]] int score() const { return score_; }

    /// Set when the pause page was opened; a game that wants to know clears it.
    bool isPaused = false;

private:
    void addTimeElements();

    engine::Size design_;
    engine::Ref<engine::Layer> barLayer_;
    bool hasTimer_ = false;
    int seconds_ = 0;
    int lastCountedSecond_ = 11;
    int score_ = 0;
    MiniGameImageLabelSprite* minutesLabel_ = nullptr;
    MiniGameImageLabelSprite* secondsLabel_ = nullptr;
    MiniGameImageLabelSprite* scoreLabel_ = nullptr;
};
