/*
 * Holds the choices and geometry of a grid with one odd cell: where that cell sits at a given
 * level, which picture family comes next, and where cells lie and are hit. Nothing is kept between
 * calls; randomness comes in through draw.
 */
#include "minigames/FindDiff/FindDiffRules.h"

#include <cmath>

namespace finddiff {

const Band& bandFor(int level) {
    // The last band whose start has been reached wins, so kBands must be in ascending order. A
    // level below them all gets the first band.
    const Band* band = &kBands[0];
    for (const Band& b : kBands) {
        if (level >= b.fromLevel) band = &b;
    }
    return *band;
}

int pickIndex(Pick pick, const Draw& draw) {
    switch (pick) {
        case Pick::MostlyFirst:
            return draw(1, 100) <= 5 ? 1 : 0;
        case Pick::Halves:
            return draw(1, 10) <= 5 ? 1 : 0;
        case Pick::Thirds: {
            int r = draw(1, 90);
            // Equal shares of 30: 1 to 30 gives 2, 31 to 60 gives 1, the rest 0.
            return r > 60 ? 0 : r > 30 ? 1 : 2;
        }
        case Pick::Quarters: {
            int r = draw(1, 100);
            return r > 75 ? 0 : r > 50 ? 1 : r > 25 ? 2 : 3;
        }
    }
    return 0;
}

Cell oddCell(int level, const Draw& draw) {
    const Band& band = bandFor(level);
    Cell cell;
    cell.row = pickIndex(band.row, draw);
    cell.column = pickIndex(band.column, draw);
    return cell;
}

// Redraws until the family changes, so at least two families are needed for this to end.
int nextFamily(int last, const Draw& draw) {
    int family = last;
    while (family == last) family = draw(0, kFamilies - 1);
    return family;
}

int commonPicture(int family, int level, const Draw& draw) {
    // Each family spans three numbers: family 2 gives 8 here and 7 in the next band.
    if (level <= 5) return 3 * family + 2;
    if (level < kLastLevelBand) return 3 * family + 1;
    return draw(1, 100) < 51 ? 3 * family + 1 : 3 * family + 2;
}

engine::Vec2 cellCentre(engine::Size design, engine::Size cell, float gap, int rows, int columns, Cell at) {
    const auto across = static_cast<float>(columns), up = static_cast<float>(rows);
    const float x0 = (design.width - across * cell.width - (across - 1) * gap) * 0.5f;
    // The 0.9 centres the grid at 0.45 of the height.
    const float y0 = (design.height * 0.9f - up * cell.height - (up - 1) * gap) * 0.5f;
    return {x0 + static_cast<float>(at.column) * (gap + cell.width) + cell.width * 0.5f,
            y0 + static_cast<float>(at.row) * (gap + cell.height) + cell.height * 0.5f};
}

bool hits(engine::Vec2 centre, engine::Size cell, engine::Vec2 at) {
    return std::fabs(at.x - centre.x) <= cell.width * 0.5f && std::fabs(at.y - centre.y) <= cell.height * 0.5f;
}

}  // namespace finddiff
