#include "app/launch/Catalog.h"

#include "engine/core/Log.h"

namespace brelo {

const std::vector<CatalogEntry>& sceneCatalog() {
    static const std::vector<CatalogEntry> entries;
    return entries;
}

void launchGame(int, int) {
    engine::logError("The game has no first scene yet");
}

}  // namespace brelo
