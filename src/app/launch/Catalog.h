// Every scene of the game by its class name: the main game's, the mini-games' and the drawing module's.
#pragma once

#include <string>
#include <utility>

#include "kit/SceneCatalog.h"

namespace brelo {

[[nodiscard]] const Catalog& sceneCatalog();

/// The entry for "NAME" or "NAME:N", with its number; null if no entry has the name, or the number is missing where
/// the entry takes one, given where it takes none, or not a whole number.
[[nodiscard]] std::pair<const CatalogEntry*, int> findScene(const std::string& scene);

/// Starts the game as the host does after the first GL surface: the application launches and runs the title.
void launchGame(int widthInPixels, int heightInPixels);

}  // namespace brelo
