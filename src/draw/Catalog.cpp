#include "draw/Catalog.h"

namespace brelo {

Catalog drawingCatalog() {
    return {};
}

}  // namespace brelo
