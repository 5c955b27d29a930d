#include "minigames/Catalog.h"

namespace brelo {

Catalog miniGamesCatalog() {
    return {};
}

}  // namespace brelo
