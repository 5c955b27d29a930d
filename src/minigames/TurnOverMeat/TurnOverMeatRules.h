// The rules of the steak-flipping game that need no screen: where a toss goes and how a jump climbs and falls.
#pragma once

namespace turnovermeat {

inline constexpr int kPans = 4;
/// A jump is 13 steps, one every 6 frames (78 frames, as long as its flip-book); a rest is 24 frames.
inline constexpr int kSteps = 13, kFramesPerStep = 6, kRestFrames = 24;
inline constexpr int kPointsForAToss = 10;

/// What the steak does next: hop where it lies, turn over on its pan, or jump to a pan on the right or the left.
enum class Move { Hop = 0, Flip = 1, Right = 2, Left = 3 };

/// The move that takes the steak from `pan` to `target` (pans 1 to 4).
[[nodiscard]] constexpr Move moveTo(int pan, int target) {
    return target == pan ? Move::Flip : target > pan ? Move::Right : Move::Left;
}

/// The first step's rise and the loss of rise a step, in design points, of a jump over `n` pans (0 and 1: a hop
/// in place, 2 a turn over in place): higher for longer jumps, and back at its starting height after 13 steps.
struct Jump {
    float rise, gravity;
};
[[nodiscard]] constexpr Jump jumpOver(int n) {
    const int m = n < 0 ? -n : n;
    return {12.0f * static_cast<float>(m + 1), -2.0f * static_cast<float>(m + 1)};
}
/// The height of a jump after `steps` steps.
[[nodiscard]] constexpr float heightAfter(Jump jump, int steps) {
    float height = 0;
    for (int i = 0; i < steps; ++i) {
        height += jump.rise;
        jump.rise += jump.gravity;
    }
    return height;
}

/// The word of praise for a draw r in 0 to 90: one time in three "cool".
[[nodiscard]] constexpr const char* praiseFor(int r) {
    return r < 30 ? "cool.png" : "Perfect.png";
}

}  // namespace turnovermeat
