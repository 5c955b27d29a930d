// The rules of the brick game that need no screen: the three walls, the colours, the launch, the bounce off a
// brick, which prop a broken brick drops, and the coins.
#pragma once

#include <array>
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
