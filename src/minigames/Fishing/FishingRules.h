// The rules of the fishing game that need no screen: the swing of the line, where the hook hangs, how fish swim
// and what a catch is worth.
#pragma once

#include "engine/core/Geometry.h"

namespace fishing {

/// The line swings between -60 and 60 degrees, a degree a frame; a tap casts the hook, which then reels in.
enum class Hook { SwingRight = 0, SwingLeft = 1, Casting = 2, Reeling = 3 };
inline constexpr float kSwingLimit = 60;
/// The line hangs 25 of its pictures long at rest.
inline constexpr float kRestLength = 25;

struct Swing {
    Hook hook;
    float angle;
};
/// One frame of the swing: the angle moves a degree and turns back at the limits. Other states stay as they are.
[[nodiscard]] Swing swingOnce(Swing swing);

/// Where the hook hangs at the end of a line `length` points long from `anchor`, turned `angle` degrees clockwise.
[[nodiscard]] engine::Vec2 hookAt(engine::Vec2 anchor, float angle, float length);
/// Whether a cast hook has left the sea: beyond the left or right edge or below the bottom.
[[nodiscard]] constexpr bool outOfSea(engine::Vec2 hook, float width) {
    return hook.x < 0 || hook.x > width || hook.y < 0;
}

/// The sea's top: 150 points below the design's top, 100 on tall phones.
[[nodiscard]] constexpr float seaLevel(int k, bool tallPhone) {
    return 480.0f - (tallPhone ? 100.0f : 150.0f) * static_cast<float>(k);
}

/// Kinds 1 to 5 are the small fish, 6 to 16 the large ones.
[[nodiscard]] constexpr bool isLarge(int kind) {
    return kind >= 6;
}
/// Points for a fish landed in the boat; a shell is worth 10.
[[nodiscard]] constexpr int pointsFor(int kind) {
    return isLarge(kind) ? 5 : 2;
}
inline constexpr int kShellPoints = 10;
/// Large fish reel in at half speed.
[[nodiscard]] constexpr float reelSpeed(int kind, int k) {
    return isLarge(kind) ? 0.5f * static_cast<float>(k) : static_cast<float>(k);
}
/// A fish's speed in points a frame from the draws d in 0 to 9 (above 4: to the right) and c in 0 to 10.
[[nodiscard]] constexpr float fishSpeed(int d, int c, int k) {
    const float speed = (static_cast<float>(c) / 10 + 1) * static_cast<float>(k);
    return d > 4 ? speed : -speed;
}
/// Where a new fish starts, just off the side it swims from, f in 0 to 5.
[[nodiscard]] constexpr float startX(bool right, int f, float fishWidth, float width) {
    const float off = (static_cast<float>(f) / 10 + 1) * fishWidth;
    return right ? -off : width + off;
}
/// Whether a swimming fish has gone beyond two of its widths off either side.
[[nodiscard]] constexpr bool swamAway(float x, float fishWidth, float width) {
    return x < -2 * fishWidth || x > width + 2 * fishWidth;
}

/// A bonus fish gives five seconds.
inline constexpr int kBonusFrames = 300;

/// The result's coins: half the score.
[[nodiscard]] constexpr int coinsFor(int score) {
    return static_cast<int>(static_cast<float>(score) * 0.5f);
}

}  // namespace fishing
