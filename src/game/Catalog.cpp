/*
 * Builds the table of the main game's scenes, each entry pairing a name and a flag with a function
 * that makes the scene and hands it to the director. The entries flagged true use the level they
 * are given and store it in the shared game state first; the others ignore it.
 */
#include "game/Catalog.h"

#include "app/services/GameSharedService.h"
#include "engine/core/Director.h"
#include "game/display/PLV_DisplayScene.h"
#include "game/levels/changeclothes/PLV_ChangeClothesScene.h"
#include "game/levels/cleancloth/PLV_CleanClothScene.h"
#include "game/levels/clearaway/PLV_ClearAwayScene.h"
#include "game/levels/level3/PLV_CutVegetable.h"
#include "game/levels/level4/PLV_EatPizzaScene.h"
#include "game/levels/level7/PLV_DressGirlScene.h"
#include "game/levels/makemixture/PLV_MakeMixtureScene.h"
#include "game/levels/oven/PLV_BakePizza.h"
#include "game/map/PLV_SelectLevelScene.h"
#include "game/tips/PLV_SelectLevelTipScene.h"
#include "game/title/PLV_StartScene.h"

namespace brelo {

namespace {

void run(engine::Scene* scene) {
    engine::Director::instance().runWithScene(scene);
}

}  // namespace

// Making the table makes no scene: that waits until an entry's function is called.
Catalog mainGameCatalog() {
    return {
        {"PLV_StartScene", false, [](int) { run(PLV_StartScene::scene()); }},
        {"PLV_SelectLevelScene", false, [](int) { run(PLV_SelectLevelScene::scene()); }},
        {"PLV_SelectLevelTipScene", true,
         [](int level) {
             // Stored before the scene is made, so that the state is in place while it is built.
             GameSharedService::getGameInstance()->setCharactor(level);
             run(PLV_SelectLevelTipScene::scene(level));
         }},
        {"PLV_ChangeClothesScene", false, [](int) { run(PLV_ChangeClothesScene::scene()); }},
        {"PLV_MakeMixtureScene", false, [](int) { run(PLV_MakeMixtureScene::scene()); }},
        {"PLV_CutVegetable", false, [](int) { run(PLV_CutVegetable::scene()); }},
        {"PLV_BakePizza", false, [](int) { run(PLV_BakePizza::scene()); }},
        {"PLV_EatPizzaScene", false, [](int) { run(PLV_EatPizzaScene::scene()); }},
        {"PLV_ClearAwayScene", false, [](int) { run(PLV_ClearAwayScene::scene()); }},
        {"PLV_CleanClothScene", false, [](int) { run(PLV_CleanClothScene::scene()); }},
        {"PLV_DressGirlScene", false, [](int) { run(PLV_DressGirlScene::scene()); }},
        {"PLV_DisplayScene", true,
         [](int level) {
             // PLV_DisplayScene reads this while it is built, for its background and, at level 3,
             // its score plate; set later, it would have no effect on them.
             GameSharedService::getGameInstance()->lastFinishedLevel = level;
             run(PLV_DisplayScene::scene(nullptr));
         }},
    };
}

}  // namespace brelo
