/*
 * Decides what comes out of the holes in each wave. The played second selects a window; on
 * entering one, a budget of special items is drawn, and the window's function then draws a wave
 * with an eye to the room left. Steps carries the budget and the spending from call to call, so
 * each wave needs updateCurrentStep, waveFor and resetCardTypeInfo in that order. A Wave holds
 * counts by item type, zero where left out, and the last call turns it into one type per slot.
 * Chance enters only through the draw argument, so the same draws give the same waves.
 */
#include "minigames/WhackBoo/WhackBooRules.h"

#include <climits>

namespace whackboo {

namespace {

// The rows of the two late windows, read at a glance: in each band of a (the wave's size), the first row whose
// condition holds and that has a pick for h gives the wave.
enum class When { Always, ClockAndBomb, Bomb, Clock, NoShields, FewShields };
// maxH is inclusive and h runs from 0 to 99. Picks stand in rising order and the first to reach h
// wins, so limits of 39 and 79 mean 40 chances in 100 and then another 40.
struct Pick {
    int maxH;
    Wave wave;
    /// Non-zero: the wave is (fillTo - shields left, 0, shields left).
    int fillTo = 0;
};
struct Row {
    When when;
    std::vector<Pick> picks;
};
// maxA is inclusive as well, with a from 0 to 999, so bands must stay in rising order.
struct Band {
    int maxA;
    std::vector<Row> rows;
};

constexpr int kAny = INT_MAX;

// The bands give 4, 3, 2 and 1 items, with 436, 384, 154 and 26 chances in 1000. In the first one,
// with room for a clock and a bomb and h = 60, the rows before the shield rows stop at 49, so a
// shield row decides: {2, 2} when no shields are left. Each band has to end in an Always row
// reaching kAny, or some draws would bring an empty wave.
const std::vector<Band> kWindow5 = {
    {435,
     {{When::ClockAndBomb, {{49, {2, 0, 0, 1, 1}}}},
      {When::Bomb, {{49, {3, 0, 0, 0, 1}}}},
      {When::Clock, {{49, {3, 0, 0, 1}}}},
      {When::NoShields, {{39, {3, 1}}, {79, {2, 2}}}},
      {When::FewShields, {{39, {2, 1, 1}}, {79, {}, 4}, {kAny, {3, 0, 1}}}},
      {When::Always, {{49, {2, 2}}, {79, {3, 1}}, {89, {1, 3}}, {kAny, {4}}}}}},
    {819,
     {{When::ClockAndBomb, {{49, {1, 0, 0, 1, 1}}}},
      {When::Bomb, {{49, {2, 0, 0, 0, 1}}}},
      {When::Clock, {{49, {2, 0, 0, 1}}}},
      {When::NoShields, {{39, {2, 1}}, {89, {1, 2}}}},
      {When::FewShields, {{59, {1, 1, 1}}, {79, {}, 3}, {kAny, {2, 0, 1}}}},
      {When::Always, {{49, {1, 2}}, {79, {2, 1}}, {89, {0, 3}}, {kAny, {3}}}}}},
    {973,
     {{When::ClockAndBomb, {{49, {0, 0, 0, 1, 1}}}},
      {When::Bomb, {{49, {1, 0, 0, 0, 1}}}},
      {When::Clock, {{49, {1, 0, 0, 1}}}},
      {When::NoShields, {{39, {1, 1}}, {89, {0, 2}}}},
      {When::FewShields, {{59, {1, 0, 1}}, {kAny, {0, 1, 1}}}},
      {When::Always, {{69, {2}}, {89, {1, 1}}, {kAny, {0, 2}}}}}},
    {kAny,
     {{When::Bomb, {{49, {0, 0, 0, 0, 1}}}},
      {When::Clock, {{49, {0, 0, 0, 1}}}},
      {When::NoShields, {{59, {0, 1}}, {79, {1}}, {kAny, {0, 1}}}},
      {When::FewShields, {{69, {0, 0, 1}}, {kAny, {1}}}},
      {When::Always, {{69, {1}}, {kAny, {0, 1}}}}}},
};

// Only the room for bombs counts here. The one-item band's (-1, ...) fills no hole and still spends a bomb.
const std::vector<Band> kWindow6 = {
    {567,
     {{When::Bomb, {{49, {3, 0, 0, 0, 1}}, {79, {2, 1, 0, 0, 1}}}},
      {When::Always, {{49, {1, 2, 1}}, {79, {2, 1, 1}}, {89, {1, 1, 2}}, {kAny, {4}}}}}},
    {794,
     {{When::Bomb, {{49, {2, 0, 0, 0, 1}}, {79, {1, 1, 0, 0, 1}}}},
      {When::Always, {{39, {0, 2, 1}}, {69, {1, 1, 1}}, {89, {0, 1, 2}}, {kAny, {3}}}}}},
    {930,
     {{When::Bomb, {{49, {1, 0, 0, 0, 1}}, {69, {0, 1, 0, 0, 1}}}},
      {When::Always, {{42, {1, 0, 1}}, {65, {0, 1, 1}}, {kAny, {1, 1}}}}}},
    {kAny,
     {{When::Bomb, {{49, {0, 0, 0, 0, 1}}, {69, {-1, 1, 0, 0, 1}}}},
      {When::Always, {{42, {1}}, {65, {0, 1}}, {kAny, {0, 0, 1}}}}}},
};

// Window 5 budgets 0 to 3 shielded coins, so there NoShields and FewShields between them cover
// every case.
bool holds(When when, const Steps& s) {
    switch (when) {
        case When::Always:
            return true;
        case When::ClockAndBomb:
            return s.room(Clock) > 0 && s.room(Bomb) > 0;
        case When::Bomb:
            return s.room(Bomb) > 0;
        case When::Clock:
            return s.room(Clock) > 0;
        case When::NoShields:
            return s.room(ShieldedCoin) <= 0;
        case When::FewShields:
            return s.room(ShieldedCoin) >= 1 && s.room(ShieldedCoin) <= 3;
    }
    return false;
}

// Both numbers are drawn before the lookup, so each call uses exactly two draws whichever row
// decides.
Wave fromTable(const std::vector<Band>& bands, const Steps& steps, const Draw& draw) {
    const int a = static_cast<int>(draw() % 1000), h = static_cast<int>(draw() % 100);
    for (const Band& band : bands) {
        if (a > band.maxA) continue;
        for (const Row& row : band.rows) {
            if (!holds(row.when, steps)) continue;
            for (const Pick& pick : row.picks) {
                if (h > pick.maxH) continue;
                if (pick.fillTo == 0) return pick.wave;
                // Only FewShields rows have such picks, so the room is 1 to 3 and the first count
                // cannot fall below 0: fillTo 4 with 3 shields left gives {1, 0, 3}.
                int shields = steps.room(ShieldedCoin);
                return {pick.fillTo - shields, 0, shields};
            }
        }
        return {};
    }
    return {};
}

/// A wave of `n` items split between double coins (room x) and shielded coins (room y), `both` when there is room
/// for both.
Wave split(int n, int x, int y, int h, bool both) {
    auto lastResort = [&]() -> Wave {
        if (y > 0) return {n - 1, 0, 1};
        if (x > 0) return {n - 1, 1};
        return {};
    };
    if (x + y > 3) {
        if (h <= 39) return {1, 1, 1};
        if (h <= 59) {
            if (x >= 1 && x <= 3) return {n - x, x};
            if (y >= 1 && y <= 3) return {n - y, 0, y};
            return lastResort();
        }
        if (h <= 79 && y >= 1 && y <= 3) return {n - y, 0, y};
        return lastResort();
    }
    if (x + y == 3) return {};
    if (h <= 39 && (x == 1 || x == 2)) return {n - x, x};
    if (h <= 79 && (y == 1 || y == 2)) return {n - y, 0, y};
    // The caller scales x and y down, and they can round to 0 while real room remains; `both`
    // keeps that knowledge. One double and one shielded coin left, halved to 0 and 0, still turn n
    // = 4 into {2, 1, 1}.
    if (both) return {n - 2, 1, 1};
    return {n};
}

/// One item, by the room for double and shielded coins.
Wave oneItem(const Steps& s, int h) {
    // With room for both kinds, the double, the shielded and the type 0 item get 33, 33 and 34
    // chances in 100.
    const bool doubles = s.room(DoubleCoin) > 0, shields = s.room(ShieldedCoin) > 0;
    if (doubles && shields) return h <= 32 ? Wave{0, 1} : h <= 65 ? Wave{0, 0, 1} : Wave{1};
    // Until the first coin of this kind has come in the window, a single item is that coin
    // whatever h says; afterwards it is an even chance.
    if (doubles) return h <= 49 || s.used[DoubleCoin] == 0 ? Wave{0, 1} : Wave{1};
    if (shields) return h <= 49 || s.used[ShieldedCoin] == 0 ? Wave{0, 0, 1} : Wave{1};
    return {1};
}

}  // namespace

// Window 1 covers seconds 1 to 5, and each later one ten seconds, up to 55: second 16 gives (16 -
// 6) / 10 + 2 = 3. The result 0 means outside them all.
int windowOf(int n) {
    if (n < 1 || n > 55) return 0;
    if (n <= 5) return 1;
    return (n - 6) / 10 + 2;
}

// The pair step and nextStep lets each window draw its budget once. The first call in window k
// draws it and sets nextStep to k + 1; the second moves step to k + 1, which arms the next window.
// A window therefore has to see at least two waves, or the following one would keep the old
// budget. At a wave every 1.2 s even the five seconds of window 1 are enough.
void updateCurrentStep(Steps& steps, int n, const Draw& draw) {
    const int k = windowOf(n);
    if (k == 0) return;
    if (steps.step == k && steps.nextStep == k) {
        steps.nextStep = k + 1;
        steps.ticks = 0;
        // Budget and spending both start afresh, so what a window leaves unused is not carried
        // over.
        steps.budget.fill(-1);
        steps.used.fill(0);
        auto& b = steps.budget;
        auto r = [&](int m) { return static_cast<int>(draw() % m); };
        switch (k) {
            case 1:
                // r(3) is 0 to 2, so this allows 3 to 5 double coins.
                b[DoubleCoin] = r(3) + 3;
                break;
            case 2:
                b[DoubleCoin] = r(3) + 3;
                b[ShieldedCoin] = r(3) + 1;
                break;
            case 3:
                b[DoubleCoin] = r(3) + 3;
                b[ShieldedCoin] = r(3) + 1;
                b[Clock] = 1;
                break;
            case 4:
                b[Bomb] = r(3) + 1;
                break;
            case 5:
                b[Bomb] = r(3) + 2;
                b[Clock] = 1;
                // The only shield budget that can come out as 0, which the NoShields rows of
                // kWindow5 answer.
                b[ShieldedCoin] = r(4);
                break;
            default:
                b[Bomb] = r(2) + 3;
                break;
        }
    } else if (steps.nextStep == k + 1) {
        steps.step = k + 1;
    }
    // Counts the waves since the budget was drawn, that first wave being 1; init20To30Info thins
    // its special coins by it.
    ++steps.ticks;
}

// Serves window 1, seconds 1 to 5: 650 chances in 1000 for one item, 350 for two. With room for at
// least two double coins, a pair is {1, 1} in 50 of 100 cases, {0, 2} in 15 and {2} in 35.
Wave init10To20Info(const Steps& s, const Draw& draw) {
    const long a = draw() % 1000, h = draw() % 100, h2 = draw() % 100;
    const int doubles = s.room(DoubleCoin);
    if (a <= 649) return doubles > 0 && h <= 49 ? Wave{0, 1} : Wave{1};
    if (doubles > 0 && h <= 49) return {1, 1};
    if (doubles > 1 && h2 <= 29) return {0, 2};
    return {2};
}

// Serves window 2, seconds 6 to 15, with 351 chances in 1000 for the branch of three, 333 for two
// items and 316 for one.
Wave init20To30Info(const Steps& s, const Draw& draw) {
    const int a = static_cast<int>(draw() % 1000), h = static_cast<int>(draw() % 100);
    const int r1 = s.room(DoubleCoin), r2 = s.room(ShieldedCoin);
    if (a <= 350) {
        if (r1 <= 0 && r2 <= 0) return {3};
        // The room counts for less as the window's waves go by: 5 double coins left count as 5 * 5
        // / 10 = 2 at tick 1, as 5 * 2 / 10 = 1 at tick 4, and as nothing from tick 6 on.
        return split(3, r1 * (6 - s.ticks) / 10, r2 * (6 - s.ticks) / 10, h, r1 > 0 && r2 > 0);
    }
    if (a <= 683) {
        if (r1 > 0 && r2 > 0) return h <= 49 ? Wave{1, 1} : Wave{1, 0, 1};
        if (r1 > 0) return {1, 1};
        if (r2 > 0) return {1, 0, 1};
        return {2};
    }
    return oneItem(s, h);
}

// Serves window 3, seconds 16 to 25. The branches for four, three, two and one have 53, 210, 368
// and 369 chances in 1000, and a clock with room left takes half of the draws in each.
Wave init30To40Info(const Steps& s, const Draw& draw) {
    const int a = static_cast<int>(draw() % 1000), h = static_cast<int>(draw() % 100),
              h2 = static_cast<int>(draw() % 100);
    const int r1 = s.room(DoubleCoin), r2 = s.room(ShieldedCoin), r3 = s.room(Clock);
    auto many = [&](int n) -> Wave {
        if (r3 > 0 && h <= 49) return {n - 1, 0, 0, 1};
        if (r1 <= 0 && r2 <= 0) return {n};
        // While a clock has room, h is at least 50 on reaching this line, so split gets the fresh
        // h2; with h its lowest range could not come up.
        return split(n, r1 / 2, r2 / 2, h2, r1 > 0 && r2 > 0);
    };
    if (a <= 52) return many(4);
    if (a <= 262) return many(3);
    if (a <= 630) {
        if (r3 > 0 && h <= 49) return {1, 0, 0, 1};
        if (r1 <= 0 && r2 <= 0) return {2};
        if (r1 <= 0) return {1, 0, 1};
        if (r2 > 0) return h2 <= 49 ? Wave{1, 1} : Wave{1, 0, 1};
        return {1, 1};
    }
    if (h <= 49 && r3 > 0) return {0, 0, 0, 1};
    return oneItem(s, h);
}

// Serves window 4, seconds 26 to 35, with 53, 105, 474 and 368 chances in 1000 for four, three,
// two and one items. Only bombs are held to their room; double and shielded coins come freely.
// While there is room, a bomb comes in 80, 90, 90 and 50 of 100 such waves.
Wave init40To50Info(const Steps& s, const Draw& draw) {
    const int a = static_cast<int>(draw() % 1000), h = static_cast<int>(draw() % 100),
              h2 = static_cast<int>(draw() % 100);
    const bool bombs = s.room(Bomb) > 0;
    if (a <= 52) {
        if (bombs && h <= 79)
            return h <= 29 ? Wave{3, 0, 0, 0, 1} : h <= 59 ? Wave{2, 1, 0, 0, 1} : Wave{1, 1, 1, 0, 1};
        return h <= 39 ? Wave{2, 1, 1} : h <= 59 ? Wave{3, 0, 1} : h <= 79 ? Wave{3, 1} : Wave{0, 3, 1};
    }
    if (a <= 157) {
        if (bombs && h2 <= 49) return {2, 0, 0, 0, 1};
        if (bombs && h <= 79) return h <= 59 ? Wave{1, 1, 0, 0, 1} : Wave{0, 1, 1, 0, 1};
        return h <= 29 ? Wave{1, 1, 1} : h <= 49 ? Wave{2, 0, 1} : h <= 69 ? Wave{2, 1} : Wave{0, 2, 1};
    }
    if (a <= 631) {
        if (bombs && h2 <= 49) return {1, 0, 0, 0, 1};
        if (bombs && h <= 79) return h <= 59 ? Wave{0, 1, 0, 0, 1} : Wave{0, 0, 1, 0, 1};
        return h <= 32 ? Wave{0, 1, 1} : h <= 65 ? Wave{1, 0, 1} : Wave{1, 1};
    }
    if (h <= 49 && bombs) return {0, 0, 0, 0, 1};
    return h <= 32 ? Wave{1} : h <= 65 ? Wave{0, 0, 1} : Wave{0, 1};
}

// Serves window 5, seconds 36 to 45.
Wave init50To60Info(const Steps& steps, const Draw& draw) {
    return fromTable(kWindow5, steps, draw);
}

// Four, three, two and one items have 568, 227, 136 and 69 chances in 1000 here, so the waves are
// larger than in window 5.
Wave init60To70Info(const Steps& steps, const Draw& draw) {
    return fromTable(kWindow6, steps, draw);
}

Wave waveFor(int n, const Steps& steps, const Draw& draw) {
    switch (windowOf(n)) {
        case 1:
            return init10To20Info(steps, draw);
        case 2:
            return init20To30Info(steps, draw);
        case 3:
            return init30To40Info(steps, draw);
        case 4:
            return init40To50Info(steps, draw);
        case 5:
            return init50To60Info(steps, draw);
        // Takes window 6 and also the 0 that windowOf gives past second 55. updateCurrentStep
        // leaves the steps alone by then, so those last waves go on spending the same bomb budget.
        default:
            return init60To70Info(steps, draw);
    }
}

// Charging starts at type 1, as type 0 has no budget. It comes before the slots are filled and
// counts the whole wave, whether or not its items find room.
std::array<int, kHoles> resetCardTypeInfo(const Wave& wave, Steps& steps) {
    std::array<int, kHoles> slots{};
    slots.fill(kNoItem);
    for (size_t k = 1; k < wave.size() && k < kItems; ++k) steps.used[k] += wave[k];
    size_t next = 0;
    for (size_t type = 0; type < wave.size(); ++type) {
        // Ends the filling instead of skipping one type: in {-1, 1, 0, 0, 1} the two 1s after the
        // negative count would otherwise still take slots.
        if (wave[type] < 0) break;
        for (int i = 0; i < wave[type] && next < slots.size(); ++i) slots[next++] = static_cast<int>(type);
    }
    return slots;
}

}  // namespace whackboo
