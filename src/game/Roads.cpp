#include "game/Roads.h"

#include "engine/core/Log.h"
#include "kit/QZGameScene.h"

namespace roads {

void toLevelMap() {
    engine::logDebug("The level map is not built yet; the title stays");
}

void toMiniGames(int caller) {
    QZGameScene::pushMiniGames(caller, false);
}

}  // namespace roads
