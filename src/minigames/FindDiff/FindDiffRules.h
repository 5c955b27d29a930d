// The rules of the odd-one-out game that need no screen: the grid of each level, where the odd picture hides, which
// pictures a family shows, and which picture a tap lands on.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace finddiff {

/// A random integer in [min, max].
using Draw = std::function<int(int, int)>;

/// Eight families of three pictures each: family f has the pictures 3f + 1, 3f + 2 and the odd one 3f + 3.
inline constexpr int kFamilies = 8;
/// The grid grows at these levels (right answers) and stays 4 x 4 from the last on.
inline constexpr int kLastLevelBand = 12;

/// How a row or column of the odd picture is drawn.
enum class Pick {
    MostlyFirst,  // 1 in 5 of 100 draws, else 0: the smallest grid's odd picture lies in the bottom row
    Halves,       // 0 or 1, even odds
    Thirds,       // 0, 1 or 2
    Quarters,     // 0 to 3
};

struct Band {
    int fromLevel, rows, columns;
    Pick row, column;
};

// clang-format off
inline constexpr Band kBands[] = {
    // from level  rows  columns  odd row            odd column
    {0,            2,    2,       Pick::MostlyFirst, Pick::Halves},
    {3,            2,    3,       Pick::Halves,      Pick::Thirds},
    {6,            3,    3,       Pick::Thirds,      Pick::Thirds},
    {9,            3,    4,       Pick::Thirds,      Pick::Quarters},
    {12,           4,    4,       Pick::Quarters,    Pick::Quarters},
};
// clang-format on

/// The band of a level (right answers so far).
[[nodiscard]] const Band& bandFor(int level);
/// A row or column drawn by `pick`.
[[nodiscard]] int pickIndex(Pick pick, const Draw& draw);

struct Cell {
    int row = 0, column = 0;
};
/// Where the odd picture hides at `level`: the row drawn before the column.
[[nodiscard]] Cell oddCell(int level, const Draw& draw);

/// A family other than `last` (-1 for none yet).
[[nodiscard]] int nextFamily(int last, const Draw& draw);
[[nodiscard]] constexpr int oddPicture(int family) {
    return 3 * family + 3;
}
/// The picture all but one of the grid show: the plain neighbour at first, the close one from level 6, either from
/// level 12.
[[nodiscard]] int commonPicture(int family, int level, const Draw& draw);

/// The centre of the picture at (column, row) of a grid of `rows` x `columns` cells of `cell` size, `gap` apart,
/// centred across `design` and in the lower nine tenths of it; row 0 is the bottom one.
[[nodiscard]] engine::Vec2 cellCentre(engine::Size design, engine::Size cell, float gap, int rows, int columns,
                                      Cell at);
/// Whether a touch at `at` lands on the picture centred at `centre`, its edges included.
[[nodiscard]] bool hits(engine::Vec2 centre, engine::Size cell, engine::Vec2 at);

}  // namespace finddiff
