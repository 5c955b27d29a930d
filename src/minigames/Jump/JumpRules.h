// The rules of the climbing game that need no screen: the patterns its items are laid in, which pattern comes at
// which height and the gap above it, the steering by tilt, the wrap at the edges, and the coins.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace jump {

inline constexpr int kPatternTypes = 21, kMostRows = 24;

/// A group of items: the spacing of its cells (x, y, in half design points), the range of its random left edge,
/// how far each row leans sideways, and its grid as it stands on the screen, top row first (# an item).
struct Pattern {
    int disX, disY, randomMax;
    float disOffX;
    std::array<std::string_view, kMostRows> grid;

    [[nodiscard]] constexpr int rows() const {
        int n = 0;
        while (n < kMostRows && !grid[n].empty()) ++n;
        return n;
    }
    [[nodiscard]] constexpr int cells() const { return static_cast<int>(grid[0].size()); }
    /// Whether cell j of row i, counted from the bottom, holds an item.
    [[nodiscard]] constexpr bool at(int i, int j) const {
        return i >= 0 && i < rows() && j >= 0 && j < cells() && grid[rows() - 1 - i][j] == '#';
    }
};

// clang-format off
inline constexpr std::array<Pattern, kPatternTypes> kPatterns{{
    // 0
    {10, 10, 90, 0,
     {"######..",
      "#####...",
      "####....",
      "###.....",
      "##......",
      "#.......",
      ".......#",
      "......##",
      ".....###",
      "....####",
      "...#####",
      "..######",
      ".#######",
      "########"}},
    // 1
    {20, 25, 340, 0,
     {"####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####",
      "####"}},
    // 2
    {5, 200, 4, 0,
     {"....##....",
      "...####...",
      "..######..",
      ".########.",
      "##########"}},
    // 3
    {50, 50, 360, 0,
     {"#.#",
      ".#.",
      "#.#"}},
    // 4
    {5, 50, 320, 0,
     {"##...",
      ".##..",
      "..##.",
      "...##",
      "..##.",
      ".##..",
      "##...",
      ".##..",
      "..##.",
      "...##",
      "..##.",
      ".##..",
      "##..."}},
    // 5
    {5, 50, 320, 0,
     {"...##",
      "..##.",
      ".##..",
      "##...",
      ".##..",
      "..##.",
      "...##",
      "..##.",
      ".##..",
      "##...",
      ".##..",
      "..##.",
      "...##"}},
    // 6
    {5, 5, 190, 0,
     {"...#...",
      "..###..",
      ".#####.",
      "#######",
      ".#####.",
      "..###..",
      "...#..."}},
    // 7
    {0, 40, 10, 0.5f,
     {"#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#"}},
    // 8
    {0, 40, 10, -0.5f,
     {"#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#",
      "#"}},
    // 9
    {200, 160, 60, 0,
     {"..#",
      "..#",
      "..#",
      "..#",
      "..#",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      "#..",
      "#..",
      "#..",
      "#..",
      "#.."}},
    // 10
    {200, 160, 60, 0,
     {"#..",
      "#..",
      "#..",
      "#..",
      "#..",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      "..#",
      "..#",
      "..#",
      "..#",
      "..#"}},
    // 11
    {300, 200, 220, 0,
     {".#",
      "#.",
      ".#",
      "#.",
      ".#",
      "#.",
      ".#",
      "#."}},
    // 12
    {0, 0, 580, 0,
     {"#"}},
    // 13
    {120, 0, 40, 0,
     {"#..#"}},
    // 14
    {20, 200, 100, 0,
     {"#.....#",
      ".#...#.",
      "..#.#..",
      "...#..."}},
    // 15
    {35, 200, 10, 0,
     {"##.....",
      ".....##",
      "..##...",
      "....##.",
      ".##...."}},
    // 16
    {350, 0, 170, 0,
     {"##"}},
    // 17
    {230, 200, 0, 0,
     {"#..",
      "#..",
      "#..",
      "#..",
      ".#.",
      "..#",
      ".#.",
      "#..",
      "#..",
      "#..",
      "#..",
      ".#.",
      "..#"}},
    // 18
    {40, 200, 30, 0,
     {"....#.",
      "#.....",
      ".....#",
      ".#...."}},
    // 19
    {225, 0, 10, 0,
     {"..#",
      "..#",
      "..#",
      "..#",
      "..#",
      "..#",
      "...",
      "...",
      "...",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "...",
      "...",
      "...",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      ".#."}},
    // 20
    {225, 0, 10, 0,
     {"#..",
      "#..",
      "#..",
      "#..",
      "#..",
      "#..",
      "...",
      "...",
      "...",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "#.#",
      "...",
      "...",
      "...",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      ".#.",
      ".#."}},
}};
// clang-format on

/// A random integer in [a, b], as the game draws them.
using Draw = std::function<int(int a, int b)>;

/// The heights at which the groups grow harder.
inline constexpr float kMiddleHeight = 3840, kHighHeight = 8640;

/// The pattern of the next group laid at height `top`: the easy ones low, then mostly 6 to 11, then 12 to 20.
[[nodiscard]] int patternFor(float top, const Draw& draw);
/// The gap above a group whose top is `top`, in design points before `dynamicValue`.
[[nodiscard]] float gapAbove(float top, const Draw& draw);

/// The sideways speed for the device's tilt across, in g: at most 0.6 g counts.
[[nodiscard]] float steer(float accelerationX, bool largePictures);

/// Past one edge of the 320 points wide field, the other.
[[nodiscard]] constexpr float wrapAcross(float x, float width = 320) {
    return x > width ? 0 : x < 0 ? width : x;
}

[[nodiscard]] constexpr int coinsFor(int score) {
    return static_cast<int>(score * 0.002);
}

/// Where a picture repeating every `period` points starts so that it covers the view from `viewBottom`: a whole
/// number of periods, so that its texture coordinates stay small however high the view has gone.
[[nodiscard]] float stripStart(float viewBottom, float period);

}  // namespace jump
