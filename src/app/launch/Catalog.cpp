#include "app/launch/Catalog.h"

#include "app/launch/Scenes.h"
#include "draw/Catalog.h"
#include "game/Catalog.h"
#include "game/title/PLV_StartScene.h"
#include "minigames/Catalog.h"

namespace brelo {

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

}  // namespace brelo
