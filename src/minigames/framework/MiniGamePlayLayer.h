// The life of every mini-game, written once: its scene (background, game layer, top bar, start overlay), the
// state of play, the frame clock, the best score, the game-over overlay and the result. A game derives from it,
// gives its values in a `MiniGameSetup` and builds and plays its field; everything around the play is here.
#pragma once

#include <functional>

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameUtil.h"

namespace engine {
class Scene;
}
class MiniGameCommomBgLayer;

/// How a game is started.
enum class MiniGameStart { CountDown, Tap, None };
/// When a score becomes the best score.
enum class MiniGameBestScore { WhenGreater, WhenGreaterOrEqual };

/// The values by which one game's scene differs from another's.
struct MiniGameSetup {
    /// The background picture in `folder`, or none.
    const char* background = nullptr;
    MiniGamePath folder = &MiniGameUtil::getUICommonPath;
    int backgroundZ = -2;
    int layerZ = 0;
    bool hasTimer = true;
    int seconds = 45;
    int topBarZ = 3;
    MiniGameStart start = MiniGameStart::CountDown;
    const char* highScoreKey = "";
    MiniGameBestScore bestScore = MiniGameBestScore::WhenGreater;
};

/// The state of play, as the common pattern keeps it. Games with more phases keep those of their own.
enum class MiniGameState { Starting = -1, Playing = 0, Over = 1 };

class MiniGamePlayLayer : public MiniGameBaseLayer,
                          public MiniGameGameOverDelegate,
                          public MiniGameCountDownFinishedDelegate,
                          public MiniGameTapLayerFinishedDelegate {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kOverlayZ = 10;

    /// Builds, then plays, the field; schedules the frame update and takes touches.
    bool init() override;

    /// The start overlay is gone: play begins.
    void goStart() override;
    /// The game-over overlay's OK: the best score is kept and the result shown.
    void ToResult() override;
    void initCountDownLayer();
    void initTapLayer();

    [[nodiscard]] MiniGameState state() const { return state_; }
    [[nodiscard]] bool isPlaying() const { return state_ == MiniGameState::Playing; }
    [[nodiscard]] int score() const { return score_; }
    [[nodiscard]] int highScore() const { return highScore_; }
    /// Frames of play counted by the clock, and the frame at which time is up.
    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] int timeLimit() const { return timeLimit_; }
    [[nodiscard]] bool isGameOverShown() const { return gameOverShown_; }
    [[nodiscard]] MiniGameCommomBgLayer* topBar() const { return topBar_; }
    void setTopBar(MiniGameCommomBgLayer* bar) { topBar_ = bar; }
    /// The mini-games' design, 320 x 480.
    [[nodiscard]] engine::Size designSize() const { return design_; }

    // What the pieces of a game do to it.
    void addScore(int points) { score_ += points; }
    /// Play stops; the game shows the game-over overlay when it is ready to.
    void stopPlay() { state_ = MiniGameState::Over; }
    /// The game ends: play stops and the game-over overlay comes, once however many ways of ending meet.
    void endGame();

protected:
    explicit MiniGamePlayLayer(const MiniGameSetup& setup) : setup_(setup) {}

    /// The game's scene by the common pattern; `create` makes the game layer.
    [[nodiscard]] static engine::Scene* sceneOf(const MiniGameSetup& setup,
                                                const std::function<MiniGamePlayLayer*()>& create);

    /// The game's own field, built by init; false fails the init.
    virtual bool buildField() = 0;
    /// Layers of the game that stand on the scene beside the game layer.
    virtual void addLayersTo(engine::Scene* scene) { (void)scene; }
    /// Called as play begins, after the state has become playing.
    virtual void started() {}
    /// The coins the result shows for the score.
    [[nodiscard]] virtual int coins() const { return 0; }

    /// One frame of the clock: counts it and shows the seconds left and the score. True on the frame time runs out.
    bool tickClock();
    /// Shows the score on a bar without a clock.
    void showScore();
    /// Moves the end of the game by `frames` (negative: sooner).
    void extendTime(int frames) { timeLimit_ += frames; }

    engine::Size design_;

private:
    const MiniGameSetup& setup_;
    MiniGameCommomBgLayer* topBar_ = nullptr;
    MiniGameState state_ = MiniGameState::Playing;
    int frames_ = 0;
    int timeLimit_ = 0;
    int score_ = 0;
    int highScore_ = 0;
    bool gameOverShown_ = false;
    bool resultShown_ = false;
};
