/*
 * Makes the next scene and hands it to the director, either replacing the running scene, bare or
 * wrapped in a transition, or pushing on top of it. Levels are the exception: their scenes come
 * from a table of factories that setLevelFactory fills and toLevel reads.
 */
#include "game/Roads.h"

#include <array>

#include "draw/DrawScene.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/display/PLV_DisplayScene.h"
#include "game/levels/oven/PLV_BakePizza.h"
#include "game/map/PLV_SelectLevelScene.h"
#include "game/tips/PLV_SelectLevelTipScene.h"
#include "game/title/PLV_StartScene.h"
#include "kit/QZGameScene.h"

using namespace engine;

namespace roads {

namespace {

constexpr int kLevels = 7;
constexpr float kFadeSeconds = 0.2f;
constexpr float kTipCardSeconds = 0.2f;

// Being local to the function, the table is built on first use, so a level may register even
// during static initialisation.
std::array<SceneFactory, kLevels>& levelFactories() {
    static std::array<SceneFactory, kLevels> factories;
    return factories;
}

bool isLevel(int level) {
    return level >= 1 && level <= kLevels;
}

void replaceWith(Scene* scene, Arrival arrival = Arrival::Cut) {
    // The transition wraps the new scene and is itself what the director receives.
    if (arrival == Arrival::Fade) scene = TransitionFade::create(kFadeSeconds, scene);
    Director::instance().replaceScene(scene);
}

}  // namespace

void toTitle(Arrival arrival) {
    replaceWith(PLV_StartScene::scene(), arrival);
}

void toLevelMap() {
    replaceWith(PLV_SelectLevelScene::scene());
}

void toTipCard(int level) {
    Director::instance().replaceScene(
        TransitionMoveInB::create(kTipCardSeconds, PLV_SelectLevelTipScene::scene(level)));
}

void setLevelFactory(int level, SceneFactory factory) {
    // Levels count from 1 and slots from 0: level 7 uses slot 6. Other numbers are ignored.
    if (isLevel(level)) levelFactories()[level - 1] = std::move(factory);
}

void toLevel(int level) {
    // The range is tested first, so the table is never indexed outside its seven slots.
    if (!isLevel(level) || !levelFactories()[level - 1]) {
        logDebug("Level ", level, " is not built yet; the scene stays");
        return;
    }
    replaceWith(levelFactories()[level - 1]());
}

void toOven() {
    replaceWith(PLV_BakePizza::scene(), Arrival::Fade);
}

void toDisplay(Node* content, Arrival arrival) {
    replaceWith(PLV_DisplayScene::scene(content), arrival);
}

void toDrawing(PLV_DisplayScene* display) {
    Director::instance().pushScene(TavrelDraw::DrawScene::scene(display));
}

void toMiniGames(int caller) {
    QZGameScene::pushMiniGames(caller, false);
}

}  // namespace roads
