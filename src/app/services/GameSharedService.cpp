/*
 * Holds the shared game state in one lazily made instance, resets its per-level part and guards
 * access to the finger nodes.
 */
#include "app/services/GameSharedService.h"

#include "app/services/DesignSize.h"

engine::Size kMiniGameSizeDevice{320, 480};

GameSharedService* GameSharedService::getGameInstance() {
    // Lives as long as the process; never released.
    static GameSharedService* const instance = new GameSharedService();
    return instance;
}

// Leaves toolCount, firstIndex, roundCount, musicOn and lastFinishedLevel as they were.
void GameSharedService::setCharactor(int level) {
    charactor = 0;
    done = false;
    doneCount = 0;
    taskDone.fill(false);
    stepOpen = true;
    pickedIndex = -100;
    placedIndex = -100;
    stepCount = 1;
    pickedObject = nullptr;
    placedObject = nullptr;
    heldObject = nullptr;
    // Assigning null makes each Ref let go of its node.
    for (auto& finger : fingers) finger = nullptr;
    levelScore = 0;
    charactor = level;
}

engine::Node* GameSharedService::getFigerWithIndex(int index) const {
    // Checked while still signed: cast first, -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(fingers.size())) return nullptr;
    return fingers[static_cast<std::size_t>(index)].get();
}

void GameSharedService::setFirgerWithinDex(int index, engine::Node* node) {
    if (index < 0 || index >= static_cast<int>(fingers.size())) return;
    fingers[static_cast<std::size_t>(index)] = node;
}
