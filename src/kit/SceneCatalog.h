// A scene of the game by its class name, so that the driver and the tests can start any of them as it stands in
// play: on the stack above the scenes that lead to it, so that leaving it works. Each module lists its own scenes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brelo {

struct CatalogEntry {
    /// The class name without namespace, e.g. "PLV_ClearAwayScene".
    std::string name;
    /// Whether the name takes a number after a colon, as "PLV_DisplayScene:3".
    bool takesNumber = false;
    /// Puts the scene on the director's stack (run, replace or push) as play would.
    std::function<void(int number)> start;
};

using Catalog = std::vector<CatalogEntry>;

}  // namespace brelo
