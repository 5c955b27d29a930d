// The rules of the fruit flip that need no screen: the size, quotas and special tiles of each board, and which of
// the two fruits a tile gets.
#pragma once

#include <functional>

namespace changecolor {

/// A random integer in [min, max].
using Draw = std::function<int(int min, int max)>;

inline constexpr int kMagicItem = 11, kLockItem = 12;

/// What the boards of a game have decided so far: which board holds the magic tile, which the lock.
struct Plan {
    int magicBoard = 0;
    int lockBoard = 0;
};

/// One board: its side, how many tiles of each fruit, and the row and column of its special tile (-1: none).
struct Board {
    int side = 2;
    int quotaA = 0, quotaB = 0;
    int specialRow = -1, specialColumn = -1;
    [[nodiscard]] bool hasSpecial() const { return specialRow >= 0; }
};

/// The rule of board `number` (from 1), drawing what it needs; `plan` carries the later boards' choices.
[[nodiscard]] Board boardRule(int number, Plan& plan, const Draw& draw);

/// Which fruit a tile takes for a draw x in 0..99, while the board still has room for it: true for fruit A.
[[nodiscard]] constexpr bool takesFruitA(int x, int countA, int quotaA, int countB, int quotaB) {
    if (x < 50) return countA < quotaA;
    return !(countB < quotaB);
}

}  // namespace changecolor
