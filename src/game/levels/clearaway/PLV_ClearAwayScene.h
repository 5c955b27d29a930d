// Level 5: a messy kitchen, cleared in five steps. Detergent on the three stains leaves foam; the sprayer washes the
// foam away and leaves a drop where each stain was; the rag wipes the drops; the tongs carry three pieces of rubbish
// into a bin that slides in from the left; the glove carries five stray utensils into a box.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/levels/LevelScene.h"

namespace engine {
class ParticleSystem;
}

class PLV_Element;

class PLV_ClearAwayScene : public PLV_LevelScene {
public:
    enum Tool { kDetergent, kSprayer, kRag, kTongs, kGlove, kTools };
    enum Tag {
        kStain1 = 1021,
        kRubbish1 = 1031,
        kSundry1 = 1041,
        kCup = 1045,
        kFirstDrop = 110,
    };

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_ClearAwayScene* create();
    bool init() override;
    void onEnter() override;
    void initSunDries();
    void initTool();

    void didStartMovingSprite(WVTouchableSprite* sprite) override;
    void didMoveSprite(WVTouchableSprite* sprite) override;
    void didEndMovingSprite(WVTouchableSprite* sprite) override;

    void moveDetergent();
    void moveSpawer();
    void moveWipe();
    void wipeDrops();
    void moveClip();
    void moveGlove();

    void penwuEffect(float dt);
    void waterEffect();
    void soundPenShuiSchedule(float dt);
    void scheduleShowerMusic(float dt);
    void dropsAppears();
    void dropsDisAppear();

    void moveInRubbish();
    void moveOutRubbish();
    void moveInBox();
    void moveOutBox();
    void showBoxPrompt(engine::Node* receiver);
    void showPrompt(int step);

    void afterMoveDetergent();
    void afterMoveSpawerCallBack();
    void afterMoveWipeCallBack();
    void afterMoveClipCallBack();
    void afterMoveGloveCallBack();

    void removeSp(engine::Node* node);

    [[nodiscard]] engine::Node* contentNode() const override { return roomLayer_.get(); }
    [[nodiscard]] engine::Sprite* room() const { return room_; }
    /// A target by its tag under the room, or null once it has gone.
    [[nodiscard]] engine::Sprite* target(int tag) const;
    [[nodiscard]] const std::vector<engine::Ref<PLV_Element>>& bubbles() const { return allBubbles_; }
    [[nodiscard]] engine::Sprite* bin() const { return bin_; }
    [[nodiscard]] engine::Sprite* box() const { return box_; }
    [[nodiscard]] bool isCarrying() const { return carryingRubbish_ || carryingSundry_; }

private:
    [[nodiscard]] levels::BookPlan bookPlan() const override;
    [[nodiscard]] bool isStepComplete(int step) const override;
    void stepCounted(int step) override;
    [[nodiscard]] bool mayReopen(int step) const override;
    [[nodiscard]] engine::Vec2 actingPointInRoom(const WVTouchableSprite* tool) const;
    void addBubbles(int stain);
    /// A receiver (bin or box) slides in from the left, then shows its arrow.
    void slideIn(engine::Sprite* receiver);
    void stopEffects();

    engine::Sprite* room_ = nullptr;
    std::array<engine::Sprite*, 5> sundries_{};
    engine::Ref<engine::ParticleSystem> sprayEffect_, waterEffect_;
    unsigned spraySound_ = 0, showerSound_ = 0;
    int dropTagBase_ = 0;
    std::vector<engine::Ref<PLV_Element>> allBubbles_;
    std::array<std::vector<engine::Ref<PLV_Element>>, 3> stainBubbles_;
    engine::Sprite* bin_ = nullptr;
    engine::Sprite* box_ = nullptr;
    bool carryingRubbish_ = false, carryingSundry_ = false;
    bool receiverReady_ = false;
    std::array<bool, 3> dropShown_{};
};
