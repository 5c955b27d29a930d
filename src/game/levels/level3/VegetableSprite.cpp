/*
 * Keeps a vegetable's state and its cutting pause: switching cutting off starts a timer that
 * switches it back on.
 */
#include "game/levels/level3/VegetableSprite.h"

#include "kit/SpriteFactory.h"

VegetableSprite* VegetableSprite::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<VegetableSprite>(file);
}

void VegetableSprite::onEnter() {
    cuttable_ = true;
    deleted_ = false;
    generation = 0;
    kind = 0;
    whole = false;
    parentVegetable_ = nullptr;
    schedule(&VegetableSprite::canCutVegetable, kCutPause);
    Sprite::onEnter();
}

void VegetableSprite::canCutVegetable(float) {
    if (!cuttable_) cuttable_ = true;
}

void VegetableSprite::setEnableCutTheVegetable(bool cuttable) {
    cuttable_ = cuttable;
    if (cuttable) return;
    // Starting afresh gives the full 0.3 seconds from this call; a timer already partly run could
    // end the pause early.
    unschedule(&VegetableSprite::canCutVegetable);
    schedule(&VegetableSprite::canCutVegetable, kCutPause);
}
