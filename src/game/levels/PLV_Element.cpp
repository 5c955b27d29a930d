/*
 * Makes a target from a picture and fades it by one opacity unit per timer tick, from 255 in 255
 * ticks, then stops the timer and removes the element.
 */
#include "game/levels/PLV_Element.h"

#include "kit/SpriteFactory.h"

PLV_Element* PLV_Element::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<PLV_Element>(file);
}

void PLV_Element::startFadeout() {
    schedule(&PLV_Element::reduceOpacity, 0.01f);
}

void PLV_Element::reduceOpacity(float) {
    if (getOpacity() > 0) {
        setOpacity(static_cast<std::uint8_t>(getOpacity() - 1));
        return;
    }
    pauseFadeout();
    removeFromParentAndCleanup(true);
}

void PLV_Element::pauseFadeout() {
    unschedule(engine::TimerKey(&PLV_Element::reduceOpacity));
}
