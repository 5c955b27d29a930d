/*
 * Turns height, tilt and view position into plain numbers, with the dice passed in, so that the
 * same draws give the same climb.
 */
#include "minigames/Jump/JumpRules.h"

#include <algorithm>
#include <cmath>

namespace jump {

int patternFor(float top, const Draw& draw) {
    if (top < kMiddleHeight) return draw(0, 5);
    if (top < kHighHeight) {
        int type = draw(5, 11);
        // The lowest draw steps back a tier: a 5 here, one of seven values, draws again from 0 to
        // 5.
        return type == 5 ? draw(0, 5) : type;
    }
    int type = draw(11, 20);
    return type == 11 ? draw(6, 11) : type;
}

float gapAbove(float top, const Draw& draw) {
    if (top < kMiddleHeight) return draw(0, 10) <= 4 ? 40 : 80;
    if (top < kHighHeight) return draw(0, 10) <= 4 ? 100 : 80;
    int g = draw(0, 11);
    return g <= 3 ? 110 : g <= 7 ? 100 : 120;
}

float steer(float accelerationX, bool largePictures) {
    return std::clamp(accelerationX, -0.6f, 0.6f) * 25 * (largePictures ? 1.0f : 0.5f);
}

float stripStart(float viewBottom, float period) {
    return std::floor(viewBottom / period) * period;
}

}  // namespace jump
