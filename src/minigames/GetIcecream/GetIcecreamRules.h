// The rules of the ice cream orders that need no screen.
#pragma once

#include <functional>

namespace geticecream {

/// The first order, and the range of the later ones.
inline constexpr int kFirstOrder = 2, kSmallestOrder = 3, kLargestOrder = 5;

/// The size of the next order: drawn from 3 to 5 until it differs from the last one.
[[nodiscard]] inline int nextOrder(int previous, const std::function<int(int, int)>& draw) {
    int size = 0;
    do {
        size = draw(kSmallestOrder, kLargestOrder);
    } while (size == previous);
    return size;
}

/// What the done button does with `caught` scoops on the cone of an order of `ordered`.
enum class Done { NewOrder, GameOver };
[[nodiscard]] constexpr Done donePressed(int caught, int ordered) {
    return caught == ordered ? Done::NewOrder : Done::GameOver;
}

/// One scoop too many ends the game without the done button.
[[nodiscard]] constexpr bool overfilled(int caught, int ordered) {
    return caught > ordered;
}

}  // namespace geticecream
