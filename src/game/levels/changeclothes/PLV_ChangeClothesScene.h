// Level 1: the little cook gets dressed for work. Four tools lie on the table: the apron goes onto her body, the
// hat onto her head, the spatula into her left hand and the knife into her right. Each counts the moment it reaches
// its place, in any order; the fourth ends the level.
#pragma once

#include <array>

#include "game/levels/LevelScene.h"

class PLV_ChangeClothesScene : public PLV_LevelScene {
public:
    enum Tool { kApron, kHat, kSpatula, kKnife, kTools };

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_ChangeClothesScene* create();
    bool init() override;
    void initTool();

    void didStartMovingSprite(WVTouchableSprite* sprite) override;
    void didMoveSprite(WVTouchableSprite* sprite) override;
    void didEndMovingSprite(WVTouchableSprite* sprite) override;

    void disappearIconPicture(WVTouchableSprite* sprite);
    void showPromptWeiQun();
    void showPromptMaoZi();
    void showPromptChanZi();
    void showPromptDaoZi();

    void setAllToolsTouchEnableWithOut(bool enabled, WVTouchableSprite* except) override;
    [[nodiscard]] engine::Node* contentNode() const override { return roomLayer_.get(); }
    /// The picture that a tool puts on the girl, shown once it has been used.
    [[nodiscard]] engine::Sprite* worn(Tool tool) const { return worn_[tool]; }
    /// Where `tool` counts, in window points.
    [[nodiscard]] engine::Rect zoneOnScreen(Tool tool) const;

private:
    [[nodiscard]] levels::BookPlan bookPlan() const override;
    void reopenAfterBook() override;
    void addGirl();
    void showPrompt(Tool tool);
    /// The zone of `tool`, in the space of the node it belongs to.
    [[nodiscard]] engine::Rect zone(Tool tool) const;
    [[nodiscard]] engine::Node* zoneNode(Tool tool) const;
    void use(Tool tool, WVTouchableSprite* sprite);

    engine::Sprite* body_ = nullptr;
    engine::Sprite* leftHand_ = nullptr;
    engine::Sprite* rightHand_ = nullptr;
    std::array<engine::Sprite*, kTools> worn_{};
};
