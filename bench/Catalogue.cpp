#include "Catalogue.h"

#include <map>

#include "app/launch/Catalog.h"

namespace bench {

std::vector<std::string> everyScene() {
    // The second level's tip card, the first level's display, the first game's instructions, a price of the shop.
    static const std::map<std::string, int> kNumbers = {
        {"PLV_SelectLevelTipScene", 2},
        {"PLV_DisplayScene", 1},
        {"MiniGameReminder", 1},
        {"MiniGamePurchasePopLayer", 300},
    };
    std::vector<std::string> names;
    for (const auto& entry : brelo::sceneCatalog()) {
        if (!entry.takesNumber) {
            names.push_back(entry.name);
            continue;
        }
        const auto number = kNumbers.find(entry.name);
        names.push_back(entry.name + ":" + std::to_string(number == kNumbers.end() ? 1 : number->second));
    }
    return names;
}

}  // namespace bench
