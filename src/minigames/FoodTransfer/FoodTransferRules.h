// The rules of the food belt that need no screen: which plates of a pattern are loaded, what a loaded plate
// carries, and when the belts speed up.
#pragma once

#include <array>

namespace foodtransfer {

/// Four patterns of three plates, 1 for a loaded plate: all three, the first two, the last two, the outer two.
inline constexpr std::array<int, 12> plateArray{1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1};
inline constexpr int kPlatesInPattern = 3;

/// The pattern for a draw r in 0..99, a quarter each.
[[nodiscard]] constexpr int patternFor(int r) {
    return r <= 24 ? 0 : r <= 49 ? 1 : r <= 74 ? 2 : 3;
}

/// What a loaded plate carries.
enum class Load { Food, Bomb };

/// For a draw a in 0..100: a bomb in the lower half, while the period still allows one and three foods have passed.
[[nodiscard]] constexpr Load loadFor(int a, int bombsPlaced, int bombCap, int foodsSinceBomb) {
    return a <= 49 && bombsPlaced < bombCap && foodsSinceBomb > 2 ? Load::Bomb : Load::Food;
}

/// The food picture's number, 1 to 5, for a draw a in 0..100: by tens in each half, the last one taking 100 too.
[[nodiscard]] constexpr int foodFor(int a) {
    int tens = (a >= 50 ? a - 50 : a) / 10;
    return tens > 4 ? 5 : tens + 1;
}

/// How much faster the belts get at frame `frames` of play before the random part: 0 when they keep their speed.
[[nodiscard]] constexpr float speedUpAt(int frames) {
    if (frames % 90 != 0 || frames <= 0) return 0;
    if (frames <= 900) return 0.05f;
    if (frames <= 1800) return 0.2f;
    return 0;
}

}  // namespace foodtransfer
