#include "app/launch/Catalog.h"

#include "app/launch/Scenes.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#if __has_include("game/title/PLV_StartScene.h")
#include "game/title/PLV_StartScene.h"
#define BRELO_HAS_TITLE 1
#endif

namespace brelo {

engine::Scene* titleScene() {
#ifdef BRELO_HAS_TITLE
    return PLV_StartScene::scene();
#else
    // Until the title is written the game opens on an empty stage.
    return engine::Scene::create();
#endif
}

const std::vector<CatalogEntry>& sceneCatalog() {
    static const std::vector<CatalogEntry> entries = {
#ifdef BRELO_HAS_TITLE
        {"PLV_StartScene", false, [](int) { engine::Director::instance().runWithScene(PLV_StartScene::scene()); }},
#endif
    };
    return entries;
}

}  // namespace brelo
