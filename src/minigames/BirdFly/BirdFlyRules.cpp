/*
 * Picks the kind of the next group, tests for contact and aligns a repeating strip, all from the
 * arguments alone.
 */
#include "minigames/BirdFly/BirdFlyRules.h"

#include <cmath>

namespace birdfly {

Kind groupFor(float birdX, const Thresholds& at, int draw) {
    if (birdX > at.darkClouds) {
        // Draws of 1 to 99 split into 39 for dark clouds and 20 for each of the others.
        return draw > 60   ? Kind::DarkCloud
               : draw > 40 ? Kind::BlackBalloon
               : draw > 20 ? Kind::WhiteBalloon
                           : Kind::Heart;
    }
    if (birdX > at.blackBalloons) return draw > 50 ? Kind::BlackBalloon : draw > 25 ? Kind::WhiteBalloon : Kind::Heart;
    if (birdX > at.balloons) return draw > 40 ? Kind::WhiteBalloon : Kind::Heart;
    return Kind::Heart;
}

bool touches(Kind kind, engine::Vec2 bird, engine::Size birdSize, engine::Vec2 thing, engine::Size thingSize) {
    float reach = kind == Kind::Heart ? 1.0f : 0.7f;
    float hx = (thingSize.width + birdSize.width) / 2, hy = (thingSize.height + birdSize.height) / 2;
    return std::abs(bird.x - thing.x) < reach * hx && std::abs(bird.y - thing.y) < reach * hy;
}

float stripStart(float viewLeft, float period) {
    // A view from 250 with period 100 starts at 200. floor also rounds negative values to the
    // left: -10 gives -100.
    return std::floor(viewLeft / period) * period;
}

}  // namespace birdfly
