// The rules of the sorting game that need no screen: the boxes' pictures, the next card, and where a swipe goes.
#pragma once

#include <array>
#include <functional>

namespace sorting {

inline constexpr int kPictures = 16, kMaxRun = 3;
/// The boxes: bottom left, bottom right, top right, top left.
using Boxes = std::array<int, 4>;
/// A random integer in [min, max].
using Draw = std::function<int(int, int)>;

/// Four different pictures for the four boxes.
[[nodiscard]] Boxes ConfirmActorId(const Draw& draw);
/// The picture of the next card with `open` boxes open, from r in 0 to 99.
[[nodiscard]] int confirmNameId(const Boxes& boxes, int open, int r);

/// The pictures drawn so far: no picture comes more than three times in a row.
struct Run {
    int last = 0, length = 0;
    /// Takes `picture` and true, or false when it would be a fourth in a row.
    bool take(int picture);
};

/// The box a card of `picture` swiped right (or left) belongs in, 0 to 3, or -1 when it belongs in none on that side.
[[nodiscard]] int targetBox(const Boxes& boxes, int open, int picture, bool right);

/// The score's coins: 0.4 of it.
[[nodiscard]] constexpr int coinsFor(int score) {
    return static_cast<int>(static_cast<float>(score) * 0.4f);
}

}  // namespace sorting
