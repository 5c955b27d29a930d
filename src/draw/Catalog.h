// The drawing module's scenes and panels, each started as it stands in play.
#pragma once

#include "kit/SceneCatalog.h"

namespace brelo {

[[nodiscard]] Catalog drawingCatalog();

}  // namespace brelo
