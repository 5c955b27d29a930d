// The board that ends a contest (the cutting game, the pizza race): it pops up in a modal layer with the win or
// loss message, and a done button after a win or retry and home buttons after a loss.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {
class MenuItem;
class Node;
class Sprite;
}  // namespace engine
namespace QZUI {
class QZPopLayer;
}

namespace levels {

enum class Outcome { Won, Lost };

/// Where the message stands on the board.
enum class MessagePlace {
    /// Its centre at 0.68 of the board's width up from the bottom.
    ByBoardWidth,
    /// Its top at 0.2 of its height below the board's top edge.
    UnderTopEdge,
};

struct ResultBoardLook {
    const char* wonMessage;
    const char* lostMessage;
    MessagePlace place;
};

struct ResultButtons {
    std::function<void()> done, retry, home;
};

struct ResultBoard {
    QZUI::QZPopLayer* layer = nullptr;
    engine::Sprite* board = nullptr;
    /// Done after a win; retry and home after a loss; the others are null.
    engine::MenuItem *done = nullptr, *retry = nullptr, *home = nullptr;
};

/// Pops the board up over `host`, centred on the 320 x 480 design: it grows past its size and settles.
ResultBoard showResultBoard(engine::Node* host, const ResultBoardLook& look, Outcome outcome, ResultButtons buttons);

}  // namespace levels
