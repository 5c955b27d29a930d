// The cutting game, first half of level 3: for 40 seconds vegetables fly up from below and the player cuts them
// with swipes. A cut scores 10, cutting one vegetable into all its seven pieces 100 more, and 1800 points win at
// once. A won game goes on to the oven; a lost one offers the game again or the title.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/levels/level3/CutTest.h"
#include "game/levels/level3/ResultBoard.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"

namespace engine {
class Layer;
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class DrawLines;
class ProgressBar;
class VegetableSprite;

class PLV_CutVegetable : public QZGameScene {
public:
    static constexpr int kSeconds = 40;
    static constexpr int kTarget = 1800;
    static constexpr int kCutPoints = 10, kPerfectPoints = 100;
    /// Every cut a vegetable allows: itself, its two halves and their four quarters.
    static constexpr int kCutsOfAVegetable = 7;
    /// Pieces of this generation cannot be cut.
    static constexpr int kUncuttableGeneration = 3;
    static constexpr float kThrowSeconds = 0.9f, kSwordSeconds = 0.25f;

    enum class Phase {
        /// The table slides away.
        Entering,
        /// "Ready", "go".
        Ready,
        Playing,
        /// The time-up picture, or the moment after the target was reached.
        Ending,
        /// The result board is up.
        Result,
    };

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_CutVegetable* create();
    bool init() override;
    /// The table slides away, then the ready phase.
    void onEnter() override;

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    /// A cancelled touch ends the sword sound like a lifted finger.
    void touchesCancelled(const engine::TouchSet& touches) override;

    // The start.
    void moveTableToBottomCallFunc();
    void goActionCallFunc();
    void startCutVegetable();

    // The timers and the frame's cut test.
    void update(float dt) override;
    void createVegetable(float dt);
    void updateTimeLable(float dt);
    void cutSoundSchedule(float dt);

    // The clock.
    void initTimeLable();
    void computeTimeSum();

    // The score.
    void computeCodeSum(int points);
    void addCodeFroTheCut(engine::Vec2 point);
    void addPerfectCodeFroTheCut(engine::Vec2 point);

    /// Cuts `vegetable` at `point` into two pieces of the next generation; `angle` in radians turns them.
    void createDestorySprite(engine::Vec2 point, float angle, VegetableSprite* vegetable);

    // The end.
    void timeupCallFunc(engine::Node* node);
    void huiDiaoFunc(float dt = 0);
    void goResult(bool won);

    // The buttons.
    void pauseMenuCallFunc();
    void resumeGameCallBacke();
    void restartGameCallBacke();
    void xuanGuanMenuCallBack();
    void retryMenuCallBack();
    void homeMenuCallBack();
    void doneMenuCallBack();

    // The ends of the pieces' flights and of the little pictures.
    void removeVegetable(engine::Node* node);
    void removeBreakVegetableLeft(engine::Node* node);
    void removeBreakVegetableRight(engine::Node* node);
    void removeVegetableJuice(engine::Node* node);
    void removeBreakVegetableEffect(engine::Node* node);
    void removeCodeNodeCallFunc(engine::Node* node);

    // What tests, the driver and the benchmark look at.
    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] int score() const { return score_; }
    [[nodiscard]] int secondsLeft() const { return secondsLeft_; }
    [[nodiscard]] bool isPauseShown() const { return pausePopup_ != nullptr; }
    [[nodiscard]] DrawLines* trail() const { return trail_; }
    [[nodiscard]] const std::vector<engine::Ref<VegetableSprite>>& liveVegetables() const { return live_; }
    [[nodiscard]] engine::Layer* tableLayer() const { return tableLayer_.get(); }
    [[nodiscard]] float progress() const;

private:
    void addPauseButton();
    void addTable();
    void addProgress();
    void addTrail();
    /// Shows the time digits, highlighted in the last ten seconds.
    void showTime(bool warning);
    /// A little number that floats up and fades where a cut scored.
    void popUpPoints(std::initializer_list<const char*> pictures, engine::Vec2 at, int z, float scale, bool clamp);
    /// The stops at the end of play: clocks, the cut test, the throws, the sword sound and the blade.
    void stopPlay();
    void endByTarget();
    void endByTime();
    /// Takes the vegetables that left the game out of the live list.
    void sweepRemoved();
    /// Hides a piece that has finished its flight and marks it gone.
    void hideAndDelete(engine::Node* node);
    void playSword();

    // The layers: the banner, the clock and pause button, the flying vegetables, the table, the pop-ups and the
    // progress bar; the level layer itself only listens for the sword sound.
    engine::Ref<engine::Layer> bannerLayer_, hudLayer_, vegetableLayer_, tableLayer_, popupLayer_, progressLayer_;
    engine::Size designSize_ = kit::kDesignSize;
    Phase phase_ = Phase::Entering;
    bool entered_ = false;
    bool endStarted_ = false;
    int secondsLeft_ = kSeconds;
    int score_ = 0;
    int kind_ = 1;
    float digitScale_ = 1;
    int tabletShift_ = 0;
    int minutes_ = 0, tens_ = 0, ones_ = 0;

    std::vector<engine::Ref<VegetableSprite>> live_, removal_;
    DrawLines* trail_ = nullptr;
    engine::Node* timeDisplay_ = nullptr;
    engine::Sprite* clockIcon_ = nullptr;
    engine::Sprite* table_ = nullptr;
    engine::Sprite* character_ = nullptr;
    engine::Sprite* progressFrame_ = nullptr;
    engine::Sprite* progressFigure_ = nullptr;
    ProgressBar* progressBar_ = nullptr;
    engine::Node* pausePopup_ = nullptr;
    float tableHeight_ = 0;
    float bannerHeight_ = 0;
    levels::ResultBoard result_;
};
