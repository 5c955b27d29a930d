// Every scene of the game by its class name: the main game's, the mini-games' and the drawing module's.
#pragma once

#include "kit/SceneCatalog.h"

namespace brelo {

[[nodiscard]] const Catalog& sceneCatalog();

/// Starts the game as the host does after the first GL surface: the application launches and runs the title.
void launchGame(int widthInPixels, int heightInPixels);

}  // namespace brelo
