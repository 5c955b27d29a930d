/*
 * Fades a picture out with a repeating timer that stops itself at opacity 0.
 */
#include "kit/Element.h"

namespace {
constexpr float kFadeStep = 0.01f;
}

void Element::startFadeout() {
    schedule(&Element::reduceOpacity, kFadeStep);
}

void Element::pauseFadeout() {
    unschedule(&Element::reduceOpacity);
}

// 255 steps take a full fade to nothing.
void Element::reduceOpacity(float dt) {
    (void)dt;
    if (getOpacity() > 0) setOpacity(getOpacity() - 1);
    if (getOpacity() > 0) return;
    unschedule(&Element::reduceOpacity);
    // Comes last, since losing its parent may free the element.
    removeFromParentAndCleanup(true);
}
