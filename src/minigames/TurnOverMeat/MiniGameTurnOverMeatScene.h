// The steak-flipping game: four pans on four fires, an arrow under each, and a steak hopping on one pan. A tap on
// the arrow under its pan while it rests between hops tosses it: it turns over higher in place, or jumps to another
// pan, and scores ten. The game lasts 45 seconds.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "minigames/TurnOverMeat/TurnOverMeatRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameTurnOverMeatScene;

/// One pan on its fire; it shakes when its steak is tossed.
class Pan : public engine::Sprite {
public:
    bool init(MiniGameTurnOverMeatScene* game, int index);
    void update(float dt) override;
    void shake() { shaking_ = true; }
    [[nodiscard]] engine::Sprite* pan() const { return pan_; }
    [[nodiscard]] bool isShaking() const { return shaking_; }

private:
    MiniGameTurnOverMeatScene* game_ = nullptr;
    engine::Sprite* fire_ = nullptr;
    engine::Sprite* pan_ = nullptr;
    bool shaking_ = false;
    int shakeFrames_ = 0;
};

/// The steak: it rests, then hops, turns over or jumps in 13 steps along a falling curve.
class Meat : public engine::Sprite {
public:
    using Move = turnovermeat::Move;

    bool init(MiniGameTurnOverMeatScene* game, int pan);
    void update(float dt) override;

    void ChangeMetToJump();
    void MeatChangePostion();
    void ChangeMetToJumpProcess(float distance, int n);
    void MeatRunJumpAction(int kind);

    /// The tap's toss: the next move, started on the next frame.
    void toss(Move move) {
        move_ = move;
        armed_ = true;
    }
    [[nodiscard]] int pan() const { return pan_; }
    [[nodiscard]] bool isResting() const { return resting_; }
    [[nodiscard]] Move move() const { return move_; }

private:
    MiniGameTurnOverMeatScene* game_ = nullptr;
    Move move_ = Move::Hop;
    int pan_ = 1;
    int steps_ = 0, totalSteps_ = turnovermeat::kSteps;
    bool armed_ = false;
    float dx_ = 0, dy_ = 0, gravity_ = 0;
    int divider_ = 0;
    bool resting_ = true;
    int restFrames_ = 0;
};

class MiniGameTurnOverMeatScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    static constexpr int kFirstPanTag = 11;

    MiniGameTurnOverMeatScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameTurnOverMeatScene* create();
    void update(float dt) override;

    void AddPanToScene();
    void AddMeatToScene();
    void TouchTurnOverArrow(engine::Object* sender);
    void AddEffectToScene(engine::Vec2 point);
    void EffectProcess();
    void GameTimeUpdate();

    /// The pan the steak flies to; when it has landed, that pan becomes `pan`.
    [[nodiscard]] int targetPan() const { return target_; }
    void landed(int& pan);
    [[nodiscard]] Meat* meat() const { return meat_; }
    [[nodiscard]] Pan* pan(int number) const;
    [[nodiscard]] engine::MenuItem* arrow(int number) const;
    [[nodiscard]] engine::Node* buttonLayer() const { return buttons_; }
    [[nodiscard]] engine::Node* kitchen() const { return kitchen_; }
    [[nodiscard]] engine::Sprite* tenPoints() const { return ten_; }
    [[nodiscard]] engine::Sprite* praise() const { return praise_; }
    [[nodiscard]] engine::Size panSize() const { return panSize_; }
    [[nodiscard]] engine::Vec2 basePoint() const { return base_; }

protected:
    bool buildField() override;
    void addLayersTo(engine::Scene* scene) override;
    [[nodiscard]] int coins() const override { return score(); }

private:
    engine::Ref<engine::Layer> buttons_;
    engine::Ref<engine::Layer> kitchen_;
    engine::Menu* arrows_ = nullptr;
    Meat* meat_ = nullptr;
    engine::Sprite* ten_ = nullptr;
    engine::Sprite* praise_ = nullptr;
    int target_ = 0;
    bool targetPending_ = false;
    engine::Size panSize_;
    engine::Vec2 base_;
    bool effectRunning_ = false;
    int effectFrames_ = 0;
};
