// Level 6: a child in dirty, torn clothes with flies buzzing round her. Five steps put her right: the spray brings
// the flies down, the cloth wipes the mud off, the pick tool takes the paper scrap from her collar, a plaster goes
// on each scrape, and the needle sews up the three holes, running its stitches over each hole by itself.
#pragma once

#include <array>

#include "game/levels/LevelScene.h"

class PLV_Element;
class PLV_FlySprite;

class PLV_CleanClothScene : public PLV_LevelScene {
public:
    enum Tool { kInsecticide, kCloth, kPick, kPlaster, kNeedle, kTools };
    enum Tag { kHole1 = 2011, kStain1 = 2031, kFly1 = 2041, kScrape1 = 2051 };

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_CleanClothScene* create();
    bool init() override;
    void onEnter() override;
    void initTool();
    void initBody();
    void initDirt();

    void didStartMovingSprite(WVTouchableSprite* sprite) override;
    void didMoveSprite(WVTouchableSprite* sprite) override;
    void didEndMovingSprite(WVTouchableSprite* sprite) override;
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void touchesCancelled(const engine::TouchSet& touches) override;

    void moveInsecticideSp();
    void moveWipe();
    void moveWoundPaste();
    void moveNeedle();
    void penYaoEffect();
    void soundPenShuiSchedule(float dt);
    void displayXiJunYe(PLV_FlySprite* fly);
    void XiJunYeFadeOutFinish(PLV_FlySprite* fly);
    void afterMoveWoundPasteCallBack(PLV_Element* copy, PLV_Element* scrape);
    void afterMoveWoundPaste();
    void afterMovePaper();
    void afterMoveWipe();
    void afterNeedleMoveCallBack();
    void readyFengyiAction(PLV_Element* hole);
    void endFengyiAction(engine::Node* needle, PLV_Element* hole);
    void removeSp(engine::Node* node);
    void showPrompt(int step);

    [[nodiscard]] engine::Node* contentNode() const override { return body_; }
    /// A piece of dirt or a fly by its tag, or null.
    [[nodiscard]] engine::Sprite* target(int tag) const;
    [[nodiscard]] PLV_Element* paper() const { return paper_; }
    [[nodiscard]] engine::Sprite* pickTool() const { return tools_[kPick]; }
    [[nodiscard]] engine::Sprite* carriedPickTool() const { return carried_; }
    [[nodiscard]] bool isSewing() const { return sewing_; }
    [[nodiscard]] int sewn() const { return sewnCount_; }

private:
    [[nodiscard]] levels::BookPlan bookPlan() const override;
    [[nodiscard]] bool isStepComplete(int step) const override;
    void stepCounted(int step) override;
    [[nodiscard]] bool mayReopen(int step) const override;
    void endOwnDrags() override;
    [[nodiscard]] engine::Vec2 actingPointInBody(const engine::Node* tool) const;
    void putPickToolDown();
    void bringFreshPlaster();

    engine::Node* body_ = nullptr;
    engine::Sprite* bodySprite_ = nullptr;
    PLV_Element* paper_ = nullptr;
    engine::Sprite* carried_ = nullptr;
    engine::Sprite* spray_ = nullptr;
    unsigned spraySound_ = 0;
    int sewnCount_ = 0;
    PLV_Element* currentHole_ = nullptr;
    bool sewing_ = false;
};
