// The rules of the climbing game that need no screen: the patterns its items are laid in, which pattern comes at
// which height and the gap above it, the steering by tilt, the wrap at the edges, and the coins.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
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

/// Type `T`'s grid as the game reads it: cell (i, j) is entry i x `matrixHeight` + j, i counting rows from the bottom.
template <int T>
constexpr auto gridOf() {
    constexpr Pattern p = kPatterns[T];
    std::array<int, static_cast<std::size_t>(p.rows() * p.cells())> cells{};
    for (int i = 0; i < p.rows(); ++i) {
        for (int j = 0; j < p.cells(); ++j) cells[static_cast<std::size_t>(i * p.cells() + j)] = p.at(i, j) ? 1 : 0;
    }
    return cells;
}
inline constexpr auto matrix0 = gridOf<0>();
inline constexpr auto matrix1 = gridOf<1>();
inline constexpr auto matrix2 = gridOf<2>();
inline constexpr auto matrix3 = gridOf<3>();
inline constexpr auto matrix4 = gridOf<4>();
inline constexpr auto matrix5 = gridOf<5>();
inline constexpr auto matrix6 = gridOf<6>();
inline constexpr auto matrix7 = gridOf<7>();
inline constexpr auto matrix8 = gridOf<8>();
inline constexpr auto matrix9 = gridOf<9>();
inline constexpr auto matrix10 = gridOf<10>();
inline constexpr auto matrix11 = gridOf<11>();
inline constexpr auto matrix12 = gridOf<12>();
inline constexpr auto matrix13 = gridOf<13>();
inline constexpr auto matrix14 = gridOf<14>();
inline constexpr auto matrix15 = gridOf<15>();
inline constexpr auto matrix16 = gridOf<16>();
inline constexpr auto matrix17 = gridOf<17>();
inline constexpr auto matrix18 = gridOf<18>();
inline constexpr auto matrix19 = gridOf<19>();
inline constexpr auto matrix20 = gridOf<20>();
inline constexpr std::array<std::span<const int>, kPatternTypes> kMatrices{
    {matrix0,  matrix1,  matrix2,  matrix3,  matrix4,  matrix5,  matrix6,  matrix7,  matrix8,  matrix9, matrix10,
     matrix11, matrix12, matrix13, matrix14, matrix15, matrix16, matrix17, matrix18, matrix19, matrix20}};

/// One number of each pattern, by type.
template <typename F>
constexpr auto eachPattern(F number) {
    std::array<decltype(number(kPatterns[0])), kPatternTypes> numbers{};
    for (int t = 0; t < kPatternTypes; ++t) numbers[static_cast<std::size_t>(t)] = number(kPatterns[t]);
    return numbers;
}
inline constexpr auto matrixWidth = eachPattern([](const Pattern& p) { return p.rows(); });
inline constexpr auto matrixHeight = eachPattern([](const Pattern& p) { return p.cells(); });
inline constexpr auto matrixDisX = eachPattern([](const Pattern& p) { return p.disX; });
inline constexpr auto matrixDisY = eachPattern([](const Pattern& p) { return p.disY; });
inline constexpr auto matrixRandomMax = eachPattern([](const Pattern& p) { return p.randomMax; });
inline constexpr auto matrixDisOffX = eachPattern([](const Pattern& p) { return p.disOffX; });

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
