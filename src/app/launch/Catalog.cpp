#include "app/launch/Catalog.h"

#include <algorithm>
#include <charconv>

#include "app/launch/Scenes.h"
#include "draw/Catalog.h"
#include "game/Catalog.h"
#include "game/title/PLV_StartScene.h"
#include "kit/QZGameScene.h"
#include "minigames/Catalog.h"
#include "minigames/framework/MiniGameMainPage.h"

namespace brelo {

namespace {

// The mini-games' main page, for the kit's gift button and the title's mini-games button. The kit lies below the
// mini-games and cannot include them, so the launch hands the page over as the library loads.
const bool kMiniGamesHandedToKit = (QZGameScene::setMiniGamesFactory(&MiniGameMainPage::scene), true);

}  // namespace

engine::Scene* titleScene() {
    return PLV_StartScene::scene();
}

const Catalog& sceneCatalog() {
    static const Catalog entries = [] {
        Catalog all = mainGameCatalog();
        for (Catalog part : {miniGamesCatalog(), drawingCatalog()}) {
            all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
        }
        return all;
    }();
    return entries;
}

std::pair<const CatalogEntry*, int> findScene(const std::string& scene) {
    const size_t colon = scene.find(':');
    const std::string name = scene.substr(0, colon);
    const Catalog& catalogue = sceneCatalog();
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& e) { return e.name == name; });
    if (entry == catalogue.end() || entry->takesNumber != (colon != std::string::npos)) return {nullptr, 0};
    int number = 0;
    if (entry->takesNumber) {
        const char* first = scene.data() + colon + 1;
        const char* last = scene.data() + scene.size();
        if (first == last || std::from_chars(first, last, number).ptr != last) return {nullptr, 0};
    }
    return {&*entry, number};
}

}  // namespace brelo
