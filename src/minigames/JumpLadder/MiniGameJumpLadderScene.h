// The cloud ladder: a little jumper climbs a diagonal stair of clouds, one or two clouds a jump, scoring 1 or 2.
// Clouds with a bomb blow up under the jumper and end the game. After the first jump the jumper stays in place and
// the clouds, the far decorations and the hills slide down and left.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGamePlayLayer.h"

namespace engine {
class MenuItemImage;
}

/// One cloud of the ladder, plain, with a fruit, or with a bomb.
class LadderProp : public engine::Sprite {
public:
    static constexpr int kPlain = 0, kBomb = 11;

    /// A bomb cloud, or a plain one that carries a fruit when `itemFlag` is negative.
    [[nodiscard]] static LadderProp* create(bool isBomb, int itemFlag);
    /// The fruit fades and the cloud gives under the jumper's feet.
    void propFadeOut();

    [[nodiscard]] int kind() const { return kind_; }
    [[nodiscard]] bool isBomb() const { return kind_ == kBomb; }
    [[nodiscard]] engine::Sprite* cloud() const { return cloud_; }
    [[nodiscard]] engine::Sprite* item() const { return item_; }

private:
    engine::Sprite* item_ = nullptr;
    engine::Sprite* cloud_ = nullptr;
    int kind_ = kPlain;
};

class MiniGameJumpLadderScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// Frames from landing on a bomb to the end of the game.
    static constexpr int kBombFrames = 18;

    MiniGameJumpLadderScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameJumpLadderScene* create();
    void update(float dt) override;

    void oneGridItemClick();
    void twoGridItemClick();
    void jumpOneGridEndCallBack();
    void jumpTwoGridEndCallBack();
    void moveBg(int k);
    void updateBeiJingDaoju(int k);
    void ChangePropArray(int k);
    void addPropActor();
    void SortInitOneActor(int i);
    void InitPropArray();
    void initDaojuBeijing();
    void propBombRunAction();
    void hitBombProcess();
    void GameTimeUpdate();

    [[nodiscard]] const std::vector<engine::Ref<LadderProp>>& clouds() const { return clouds_; }
    [[nodiscard]] const std::vector<engine::Ref<engine::Sprite>>& decorations() const { return decorations_; }
    [[nodiscard]] int figureCloud() const { return figureCloud_; }
    [[nodiscard]] bool isBombHit() const { return bombHit_; }
    [[nodiscard]] engine::Sprite* figure() const { return figure_; }
    [[nodiscard]] engine::MenuItemImage* oneStepButton() const { return oneStep_; }
    [[nodiscard]] engine::MenuItemImage* twoStepButton() const { return twoStep_; }

protected:
    bool buildField() override;
    void addLayersTo(engine::Scene* scene) override;

private:
    void jump(int k);
    void land(int k);
    void setButtonsEnabled(bool enabled);
    [[nodiscard]] engine::Vec2 step(int k) const;
    [[nodiscard]] engine::Sprite* newDecoration();

    engine::Ref<engine::Layer> ladderLayer_, buttonLayer_, backgroundLayer_;
    std::vector<engine::Ref<LadderProp>> clouds_;
    std::vector<engine::Ref<engine::Sprite>> decorations_;
    float s_ = 1;
    engine::Sprite* figure_ = nullptr;
    bool firstJump_ = true;
    engine::MenuItemImage* oneStep_ = nullptr;
    engine::MenuItemImage* twoStep_ = nullptr;
    int figureCloud_ = 0;
    int sinceBomb_ = 0;
    engine::Sprite* middleGround_ = nullptr;
    bool bombHit_ = false;
    int bombCounter_ = 0;
};
