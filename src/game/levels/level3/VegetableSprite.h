// A whole vegetable thrown up for cutting, or one of its pieces. A piece remembers the whole vegetable it came
// from, whose cut count rises with every cut made on it or on any of its pieces.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class VegetableSprite : public engine::Sprite {
public:
    /// How long a new piece stays uncuttable, so that one stroke does not cut it again at once.
    static constexpr float kCutPause = 0.3f;

    [[nodiscard]] static VegetableSprite* spriteWithFileName(const std::string& file);
    /// Nothing of its own; the level sets the fields once the sprite is on stage.
    void initSprite() {}

    /// Resets the fields (the level writes them after adding) and starts the timer that makes it cuttable.
    void onEnter() override;
    /// The timer: cuttable again.
    void canCutVegetable(float dt);

    [[nodiscard]] bool isEnableCutTheVegetable() const { return cuttable_; }
    /// Switching off lasts one pause: the timer starts again and switches it back on.
    void setEnableCutTheVegetable(bool cuttable);
    [[nodiscard]] bool isDeleteSp() const { return deleted_; }
    void setIsDelete(bool deleted) { deleted_ = deleted; }
    [[nodiscard]] VegetableSprite* getParentVegetable() const { return parentVegetable_; }
    void setParentVegetable(VegetableSprite* vegetable) { parentVegetable_ = vegetable; }

    /// 1 to 10, the same for a vegetable and all its pieces.
    int kind = 0;
    /// 0 for a whole vegetable, 1 to 3 for a piece. Once a whole vegetable is cut, its cut count.
    int generation = 0;
    /// Only a thrown vegetable, never a piece.
    bool whole = false;

private:
    bool cuttable_ = true;
    bool deleted_ = false;
    /// A piece's whole vegetable, which stays (hidden) in the layer while the level runs; not owned.
    VegetableSprite* parentVegetable_ = nullptr;
};
