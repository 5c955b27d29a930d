// The rules of the brick game that need no screen: the three walls, the colours, the launch, the bounce off a
// brick, which prop a broken brick drops, and the coins.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/Geometry.h"

namespace breakout {

inline constexpr int kColumns = 12, kLayouts = 3, kColourClasses = 5;

/// A wall, top row first: a digit is a brick of that colour class, a dot an empty cell.
using Layout = std::array<std::string_view, 16>;

// clang-format off
inline constexpr std::array<Layout, kLayouts> kWalls{{
    {"11........11",
     "122......221",
     "122333333221",
     "122344443221",
     "122345543221",
     "122..55..221",
     "122..55..221",
     "122345543221",
     "122345543221",
     "122345543221",
     "122......221",
     "122......221",
     "11........11"},
    {"112222222211",
     "..11.44.11..",
     "....5555....",
     "...455554...",
     "..34.55.43..",
     "..34555543..",
     ".2345..5432.",
     ".2345555432.",
     ".2..5555..2.",
     ".2..5555..2.",
     "123455554321",
     "1234.55.4321",
     "1...5..5...1",
     "1.3.3333.3.1",
     "1.1.1111.1.1"},
    {"11..1111..11",
     "53...11...35",
     "53..4444..35",
     "53..2.2...35",
     "53..2.2...35",
     "53.12.21..35",
     "53112.211135",
     "543431111145",
     "533313133335",
     "5.21...12..5",
     "5.21...12..5",
     "5.2.111.2..5",
     "5...222....5",
     "5...3.3....5",
     "5...3.3....5",
     "............"},
}};
// clang-format on

/// The rows of each wall.
inline constexpr std::array<int, kLayouts> kRows{13, 15, 16};

/// The colour class (1 to 5) of a cell, 0 where there is no brick or no such cell.
[[nodiscard]] constexpr int colourClass(int layout, int row, int column) {
    if (layout < 0 || layout >= kLayouts || row < 0 || row >= kRows[layout] || column < 0 || column >= kColumns)
        return 0;
    char cell = kWalls[layout][row][column];
    return cell == '.' ? 0 : cell - '0';
}

/// A wall as one of the two tables it is read through, row-major (entry row x 12 + column): whether a cell holds a
/// brick (0 or 1), or its colour class (0 for none).
template <int L>
constexpr auto tableOf(bool colours) {
    std::array<int, static_cast<std::size_t>(kRows[L] * kColumns)> cells{};
    for (int row = 0; row < kRows[L]; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            int colour = colourClass(L, row, column);
            cells[static_cast<std::size_t>(row * kColumns + column)] = colours ? colour : colour != 0;
        }
    }
    return cells;
}
inline constexpr auto brick0 = tableOf<0>(false);
inline constexpr auto brick1 = tableOf<1>(false);
inline constexpr auto brick2 = tableOf<2>(false);
inline constexpr auto color0 = tableOf<0>(true);
inline constexpr auto color1 = tableOf<1>(true);
inline constexpr auto color2 = tableOf<2>(true);
inline constexpr std::array<std::span<const int>, kLayouts> kBricks{{brick0, brick1, brick2}};
inline constexpr std::array<std::span<const int>, kLayouts> kColours{{color0, color1, color2}};

/// The entry of a layout's table for a cell, 0 outside the wall or for a layout there is not.
[[nodiscard]] constexpr int cellOf(const std::array<std::span<const int>, kLayouts>& tables, int layout, int row,
                                   int column) {
    if (layout < 0 || layout >= kLayouts || row < 0 || row >= kRows[layout] || column < 0 || column >= kColumns)
        return 0;
    return tables[layout][static_cast<std::size_t>(row * kColumns + column)];
}

/// A ball's speed for a launch angle in degrees, `speed` points a frame.
[[nodiscard]] engine::Vec2 launchVelocity(int degrees, float speed);

/// The bounce of a ball at `ball` off a brick at `brick` of height `brickHeight`: from above or below it turns
/// back vertically, from the side horizontally.
[[nodiscard]] engine::Vec2 bounceOffBrick(engine::Vec2 velocity, float ballY, float brickY, float brickHeight);

enum class Prop { None, ExtraBall, Launcher };

/// What the two props are doing when a low brick breaks.
struct PropStock {
    int extraBallsLeft = 3, launchersLeft = 3;
    bool extraBallFalling = false, launcherFalling = false, rocketInPlay = false;
};

/// The prop a low brick drops on a draw of 0 to 99: only above 60, the launcher preferred up to 75 while both kinds
/// are left; a prop still falling, or a rocket in play, keeps its kind back.
[[nodiscard]] Prop propToDrop(const PropStock& stock, int draw);

/// A quarter of the score.
[[nodiscard]] constexpr int coinsFor(int score) {
    return static_cast<int>(score * 0.25);
}

}  // namespace breakout
