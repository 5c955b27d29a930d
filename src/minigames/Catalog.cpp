#include "minigames/Catalog.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/BirdFly/MiniGameBirdFlyScene.h"
#include "minigames/BreakOut/MiniGameBreakOutScene.h"
#include "minigames/CardMemory/MiniGameCardMemoryLayer.h"
#include "minigames/FindDiff/MiniGameFindDiffScene.h"
#include "minigames/Jump/MiniGameJumpScene.h"
#include "minigames/Sorting/MiniGameSortingScene.h"
#include "minigames/WhackBoo/MiniGameWhackBooLayer.h"
#include "minigames/framework/GameScenes.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePages.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"

namespace brelo {

namespace {

engine::Director& director() {
    return engine::Director::instance();
}

/// The mini-games are opened over a scene of the main game; the playroom's wall stands in for it, so that leaving
/// the main page shows a scene like any other.
void openMainPage() {
    engine::Scene* standIn = engine::Scene::create();
    standIn->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")));
    director().runWithScene(standIn);
    director().pushScene(MiniGameMainPage::scene(4, false));
}

/// A game stands where its instructions stood: above the main page.
CatalogEntry game(std::string name, int id) {
    return {std::move(name), false, [id](int) {
                globle_GameId = id;
                openMainPage();
                if (engine::Scene* scene = miniGameSceneForId(id)) director().pushScene(scene);
            }};
}

/// The games that no menu offers stand above the main page too, as a road to them would put them.
CatalogEntry unlisted(std::string name, engine::Scene* (*scene)()) {
    return {std::move(name), false, [scene](int) {
                openMainPage();
                director().pushScene(scene());
            }};
}

}  // namespace

Catalog miniGamesCatalog() {
    Catalog catalog{
        {"MiniGameMainPage", false, [](int) { openMainPage(); }},
        {"MiniGameReminder", true,
         [](int id) {
             globle_GameId = id;
             openMainPage();
             director().pushScene(MiniGameReminder::scene(id));
         }},
        // Nothing opens the coin pop-up in play; here it asks its number of coins over the playroom.
        {"MiniGamePurchasePopLayer", true,
         [](int price) {
             openMainPage();
             engine::Scene* scene = engine::Scene::create();
             scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")));
             scene->addChild(MiniGamePurchasePopLayer::scene(price, nullptr), 50);
             director().pushScene(scene);
         }},
        game("MiniGameFoodTransferScene", 1),
        game("MiniGameChangeColorScene", 2),
        game("MiniGameGetIcecreamScene", 3),
        game("MiniGameJumpLadderScene", 4),
        game("MiniGameTurnOverMeatScene", 5),
        game("MiniGameBirdFlyScene", 6),
        game("MiniGameFishingScene", 7),
        game("MiniGameBreakOutScene", 8),
        unlisted("MiniGameCardMemoryLayer", &MiniGameCardMemoryLayer::scene),
        unlisted("MiniGameWhackBooLayer", &MiniGameWhackBooLayer::scene),
        unlisted("MiniGameSortingScene", &MiniGameSortingScene::scene),
        unlisted("MiniGameFindDiffScene", &MiniGameFindDiffScene::scene),
        unlisted("MiniGameJumpScene", &MiniGameJumpScene::scene),
    };
    return catalog;
}

}  // namespace brelo
