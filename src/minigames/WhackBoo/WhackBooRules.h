// The rules of the whack game that need no screen: the steps of play with their budgets of rare items, the waves
// drawn within them, and how a wave fills the nine holes.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace whackboo {

enum Item { Coin = 0, DoubleCoin = 1, ShieldedCoin = 2, Clock = 3, Bomb = 4 };
inline constexpr int kNoItem = 255, kItems = 5, kHoles = 9;
inline constexpr std::array<const char*, kItems> picName{"coins1.png", "coinsx2.png", "coins2.png", "time.png",
                                                         "bomb.png"};
inline constexpr std::array<int, kItems> kScore{40, 200, 100, 5, -5};
inline constexpr std::array<const char*, kItems> kHitSound{
    "WhackBoo_normal.mp3", "WhackBoo_coin.mp3", "WhackBoo_normal.mp3", "WhackBoo_time.mp3", "WhackBoo_boom.mp3"};
/// Frames a clock gives back and a bomb takes away.
inline constexpr int kClockFrames = 300;

/// One of the nine slots of a wave: the item it asks for (kNoItem: none) and whether it has gone to a hole.
struct whackSelectState {
    int type = kNoItem;
    bool placed = false;
};

/// Eight card kinds that the game clears at its start and never reads again (-1: none).
inline std::array<int, 8> spriteTypeArry{-1, -1, -1, -1, -1, -1, -1, -1};

/// A random source as lrand48 gives it (0 to 2^31 - 1).
using Draw = std::function<long()>;

/// How many items of each kind rise together: coins, double coins, shielded coins, clocks, bombs. Empty: none.
/// A negative count ends the filling there.
using Wave = std::vector<int>;

/// The step of play and its budgets of the four rare items (index 1 to 4 as the items; -1: none), and how many
/// the waves of the step have asked for.
struct Steps {
    int step = 1, nextStep = 1, ticks = 0;
    std::array<int, kItems> budget{-1, -1, -1, -1, -1};
    std::array<int, kItems> used{};

    /// Room left for item k this step.
    [[nodiscard]] int room(int k) const { return budget[k] - used[k]; }
};

/// The window of played seconds `n` falls in, 1 to 6, or 0 outside them.
[[nodiscard]] int windowOf(int n);
/// Moves the step along at a wave tick after `n` played seconds, setting a new window's budgets.
void updateCurrentStep(Steps& steps, int n, const Draw& draw);
/// The wave of a tick after `n` played seconds, drawn by the generator of its window.
[[nodiscard]] Wave waveFor(int n, const Steps& steps, const Draw& draw);

// The generators, one a window; the sixth also serves outside them.
[[nodiscard]] Wave init10To20Info(const Steps& steps, const Draw& draw);
[[nodiscard]] Wave init20To30Info(const Steps& steps, const Draw& draw);
[[nodiscard]] Wave init30To40Info(const Steps& steps, const Draw& draw);
[[nodiscard]] Wave init40To50Info(const Steps& steps, const Draw& draw);
[[nodiscard]] Wave init50To60Info(const Steps& steps, const Draw& draw);
[[nodiscard]] Wave init60To70Info(const Steps& steps, const Draw& draw);

/// The wave's items slot by slot, kNoItem in the rest; counts the rare ones as used, even those a negative count
/// leaves out.
[[nodiscard]] std::array<int, kHoles> resetCardTypeInfo(const Wave& wave, Steps& steps);

/// The coins of a final score: one for every 250 points begun.
[[nodiscard]] constexpr int coinsFor(int score) {
    return score / 250 + (score % 250 != 0 ? 1 : 0);
}

}  // namespace whackboo
