// What the main game carries from one scene to the next. Scenes read and write the fields directly; progress that
// must outlive the process is in the user-defaults store instead.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

class GameSharedService : public engine::Object {
public:
    /// The one instance, made on first use and kept while the process lives.
    static GameSharedService* getGameInstance();

    /// Resets the block of per-level state and records the level chosen on the map (0 on the way home).
    void setCharactor(int level);

    /// A finger node, 0 to 4; null for any other index.
    [[nodiscard]] engine::Node* getFigerWithIndex(int index) const;
    /// Holds `node` at `index` (0 to 4) in place of the one there; any other index does nothing.
    void setFirgerWithinDex(int index, engine::Node* node);

    // Per-level block: reset by setCharactor, otherwise unused by this game.
    int stepCount = 0;
    bool stepOpen = true;
    int toolCount = 0;

    bool musicOn = true;
    /// 1 to 7, the level passed last; picks the display scene's background.
    int lastFinishedLevel = 0;
    /// The cutting level's score, shown by the display scene.
    int levelScore = 0;

    int pickedIndex = -100;
    int placedIndex = 0;
    engine::Ref<engine::Object> pickedObject;
    engine::Ref<engine::Object> placedObject;
    int firstIndex = -100;
    int charactor = 0;
    int roundCount = 0;
    int doneCount = 0;
    bool done = false;
    std::array<engine::Ref<engine::Node>, 5> fingers;
    engine::Ref<engine::Object> heldObject;
    std::array<bool, 15> taskDone{};

private:
    GameSharedService() = default;
};
