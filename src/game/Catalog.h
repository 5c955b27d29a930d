// The main game's scenes, each started as it stands in play.
#pragma once

#include "kit/SceneCatalog.h"

namespace brelo {

[[nodiscard]] Catalog mainGameCatalog();

}  // namespace brelo
