#include "game/Catalog.h"

#include "engine/core/Director.h"
#include "game/title/PLV_StartScene.h"

namespace brelo {

namespace {

void run(engine::Scene* scene) {
    engine::Director::instance().runWithScene(scene);
}

}  // namespace

Catalog mainGameCatalog() {
    return {
        {"PLV_StartScene", false, [](int) { run(PLV_StartScene::scene()); }},
    };
}

}  // namespace brelo
