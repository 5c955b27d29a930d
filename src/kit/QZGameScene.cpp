/*
 * Gives game scenes their texture purge and the way into the mini-games. A factory set once at
 * launch is shared by all scenes; a tap on the gift logs its events and has that factory build the
 * page to push.
 */
#include "kit/QZGameScene.h"

#include "app/services/DesignSize.h"
#include "app/services/JXAD.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "kit/Layout.h"

namespace {

QZGameScene::MiniGamesFactory& miniGamesFactory() {
    // A function-local static is built on first use, so the factory can be set at any point of
    // start-up.
    static QZGameScene::MiniGamesFactory factory;
    return factory;
}

}  // namespace

void QZGameScene::setMiniGamesFactory(MiniGamesFactory factory) {
    miniGamesFactory() = std::move(factory);
}

void QZGameScene::pushMiniGames(int caller, bool keepPrize) {
    // An unset factory and one that returns null end alike: a warning, and the running scene
    // stays.
    engine::Scene* page = miniGamesFactory() ? miniGamesFactory()(caller, keepPrize) : nullptr;
    if (!page) {
        engine::logWarning("The mini-games are not part of this build");
        return;
    }
    engine::Director::instance().pushScene(page);
}

bool QZGameScene::init() {
    if (!QZKeyPadScence::init()) return false;
    engine::TextureCache::instance().removeUnusedTextures();
    return true;
}

engine::MenuItem* QZGameScene::addMiniGameButton(engine::Node* layer) {
    using namespace engine;
    // The handler holds a plain pointer to this scene, so the button must not outlive it.
    MenuItemImage* gift = MenuItemImage::create("ui_gift.png", "ui_gift_1.png", [this](Object*) { showMiniGames(); });
    if (!gift) return nullptr;
    Menu* menu = Menu::createWithItem(gift);
    Size size = gift->getContentSize();
    menu->setPosition(kit::kDesignSize.width - size.width / 2,
                      kit::kDesignSize.height - size.height / 2 - 130 * sizeScale);
    layer->addChild(menu, 1);

    gift->setScale(0.1f);
    // Each round takes 2.4 seconds: four steps of 0.1 and a rest of 2. Only the first grows from
    // 0.1; later ones start at 1.0.
    gift->runAction(forever(
        sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1.0f), delay(2))));
    return gift;
}

void QZGameScene::showMiniGames() {
    JXAD::logFlurryEvent("MiniGamesFromGame");
    JXAD::logFlurryTimedEvent("MiniGames");
    pushMiniGames(4, false);
}
