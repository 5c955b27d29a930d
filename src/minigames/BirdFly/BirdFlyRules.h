// The rules of the flying game that need no screen: which things a stretch of sky brings, how many, what touching
// each does, whether the bird touches it, the score of a distance, and where a repeating strip starts.
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace birdfly {

enum class Kind { Heart = 0, WhiteBalloon = 1, BlackBalloon = 2, DarkCloud = 3, Cloud = 4, Ground = 5 };

/// How far the bird must have flown before the sky brings more than hearts, then black balloons, then dark clouds.
struct Thresholds {
    float balloons = 2000, blackBalloons = 3000, darkClouds = 5000;
};

/// What a group of things is, for the bird's x and a draw of 1 to 99. The further, the darker the sky.
[[nodiscard]] Kind groupFor(float birdX, const Thresholds& at, int draw);

/// The least and most things of a group of `kind`.
struct Count {
    int least, most;
};
[[nodiscard]] constexpr Count countOf(Kind kind) {
    switch (kind) {
        case Kind::Heart:
            return {1, 2};
        case Kind::BlackBalloon:
            return {2, 3};
        default:
            return {2, 5};
    }
}

/// What touching a thing does: frames of play it adds (or takes), the bird's push up, the word that floats up
/// and the sound.
struct Effect {
    int frames;
    bool pushesUp;
    const char* word;
    const char* sound;
};
inline constexpr std::array<Effect, 4> kEffects{{
    {180, false, "add3.png", "WhackBoo_time.mp3"},      // heart
    {60, true, "add1.png", "WhackBoo_normal.mp3"},      // white balloon
    {-180, true, "reduce3.png", "WhackBoo_baohu.mp3"},  // black balloon
    {0, false, nullptr, "WhackBoo_boom.mp3"},           // dark cloud: lightning
}};

/// Whether the bird touches a thing: boxes about both centres, a heart by its whole box, the others by 70 % of it.
[[nodiscard]] bool touches(Kind kind, engine::Vec2 bird, engine::Size birdSize, engine::Vec2 thing,
                           engine::Size thingSize);

/// A tenth of the distance flown, doubled on the screens that show the small pictures.
[[nodiscard]] constexpr int scoreFor(float distance, bool doubled) {
    int score = static_cast<int>(distance / 10);
    return doubled ? 2 * score : score;
}

[[nodiscard]] constexpr int coinsFor(int score) {
    return score / 40;
}

/// Where a strip repeating every `period` points starts so that it covers the view from `viewLeft`: a whole number
/// of periods, so that its texture coordinates stay small however far the view has gone.
[[nodiscard]] float stripStart(float viewLeft, float period);

}  // namespace birdfly
