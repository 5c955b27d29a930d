// The levels played through the harness with real touches, once, for the level tests, the whole play-through and
// the bouts of random fingers. Every `finish...` looks at where its level stands now (which tools are still on the
// table, which steps are ticked, what the screen offers) and plays on from there, so it finishes a fresh level as
// well as one that a child has poked at for a while. A failure is reported to the running test, and the finish
// gives false.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "game/levels/changeclothes/PLV_ChangeClothesScene.h"
#include "game/levels/cleancloth/PLV_CleanClothScene.h"
#include "game/levels/clearaway/PLV_ClearAwayScene.h"
#include "game/levels/level7/PLV_DressGirlScene.h"

class PLV_MakeMixtureScene;
class PLV_CutVegetable;
class PLV_EatPizzaScene;

namespace play {

/// The layer of type T in the running scene, or in the scene that a transition brings in; null if none.
template <class T>
[[nodiscard]] T* running();

class LevelPlay {
public:
    explicit LevelPlay(drive::Harness& game) : game_(game) {}

    // Looking and touching.
    [[nodiscard]] bool shows(std::string_view picture) const;
    [[nodiscard]] int countOf(std::string_view picture) const;
    [[nodiscard]] long played(std::string_view sound) const;
    /// Steps until the scene named `name` runs; false if it does not come within `frames`.
    [[nodiscard]] bool reaches(std::string_view name, int frames);
    /// Where a node's anchor (a tool's acting point) stands in the window.
    [[nodiscard]] engine::Vec2 anchorOnScreen(const engine::Node* node) const;
    /// The middle of a node's box, in the window.
    [[nodiscard]] engine::Vec2 middleOnScreen(const engine::Node* node) const;
    /// Drags the tool showing `picture` so that its acting point lands on `target`, and lets go there.
    bool dragTool(std::string_view picture, engine::Vec2 target, int steps = 8);
    /// Picks up a tool a little beside its acting point, the finger staying down; moves it so that the acting point
    /// goes to `point`; lets go.
    void pickUp(const engine::Node* tool, engine::Vec2 beside = {2, -2});
    void carryTo(engine::Vec2 point, int steps = 5);
    void letGo();

    /// Whatever a child left open over a level: the mini-games (quit and closed), the book's page, the cutting game's
    /// pause; fingers up and the device upright. False if something stays over the level.
    bool backToTheLevel();

    /// Each level's first scene, level 1 first.
    static constexpr const char* kLevelScenes[] = {
        "PLV_ChangeClothesScene", "PLV_MakeMixtureScene", "PLV_CutVegetable",  "PLV_EatPizzaScene",
        "PLV_ClearAwayScene",     "PLV_CleanClothScene",  "PLV_DressGirlScene"};
    /// Whether a scene of level `number` runs (the cutting game's oven is level 3's).
    [[nodiscard]] bool inLevel(int number) const;
    /// Back into level `number` from the title, the map, a tip card or another level, as a player goes: start, the
    /// level's face on the map (the car must have reached it), the card's start; another level is finished first.
    bool reenterLevel(int number);

    // The levels, from wherever they stand to their display (level 3: to the oven).
    bool finishChangeClothes();
    bool finishMakeMixture();
    bool finishCutVegetable();
    bool finishOven();
    bool finishEatPizza();
    bool finishClearAway();
    bool finishCleanCloth();
    bool finishDressGirl();
    /// The finish of the level whose scene runs now, through the oven to the display for the cutting game.
    bool finishRunningLevel();

    // Level 1.
    [[nodiscard]] engine::Vec2 zoneOf(PLV_ChangeClothesScene::Tool tool) const;
    static constexpr const char* kClothesTools[] = {"hyf_xzl_wq.png", "hyf_xzl_cm.png", "hyf_xzl_mc.png",
                                                    "hyf_xzl_cd.png"};
    bool wear(PLV_ChangeClothesScene::Tool tool);

    // Level 2.
    static constexpr const char* kMixtureTools[] = {"ql_xzl_mf.png", "ql_xzl_qs.png", "ql_xzl_yp.png", "ql_xzl_hy.png",
                                                    "ql_xzl_jbq.png"};
    /// Lifts the tool of `step` (1 first) from the table up to the bowl.
    void liftToBowl(int step);
    /// Waits for the tool of `step` to be ready on the table.
    bool waitForMixtureStep(int step);
    void tapPourer();
    void tapShaker();

    // Level 3.
    /// Where a child swipes: the height where most pieces that can be cut fly now, if any.
    [[nodiscard]] std::optional<float> aim() const;
    /// One swipe through `at`, `length` points long and a little downhill, in `frames` frames.
    void swipe(engine::Vec2 at, int id = 0, float length = 100, int frames = 6);
    /// Quick flicks across the field where most pieces fly, `every` frames, until the game is over.
    void cutUntilOver(int every = 30);

    // Level 4.
    /// A quick drag of a slice from the pizza to the plate, in four frames; it lands by itself.
    void takeASlice();
    /// A drag, then a tap on the slice every `every` frames once it has landed, until it is eaten.
    bool eatASlice(int every = 20);

    // Level 5.
    [[nodiscard]] engine::Vec2 roomTargetAt(int tag) const;
    /// A little grid of points around `centre`, for foam that lies scattered.
    [[nodiscard]] static std::vector<engine::Vec2> around(engine::Vec2 centre);
    void sweep(PLV_ClearAwayScene::Tool tool, const std::vector<engine::Vec2>& points);
    void spray();
    void wash();
    void wipe();
    /// Carries the target `tag` with `tool` into the receiver that slides in for it; false if it was not taken.
    bool carry(PLV_ClearAwayScene::Tool tool, int tag);
    bool waitForTool(const PLV_LevelScene* level, int step);

    // Level 6.
    [[nodiscard]] engine::Vec2 middleOfChildTarget(int tag) const;
    void sprayFlies();
    void wipeMud();
    void takeOffPaper();
    void plaster(int scrape);
    void sew(int hole);

    // Level 7.
    /// A point of `sprite`'s picture, as fractions of its size, in the window.
    [[nodiscard]] engine::Vec2 pointOf(const engine::Sprite* sprite, engine::Vec2 fraction) const;
    void undress();
    /// Opens a wardrobe with its button and picks garment `n` from its grid.
    bool pick(PLV_DressGirlScene::Category category, int n);

    // The display.
    /// Waits for the display and leaves it by its done button for the map.
    bool leaveDisplay();

private:
    drive::Harness& game_;
    engine::Vec2 finger_;
    const engine::Node* held_ = nullptr;
};

template <class T>
T* running() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
        // A transition holds the incoming scene as a child.
        if (dynamic_cast<engine::Scene*>(child)) {
            for (engine::Node* inner : child->getChildren()) {
                if (auto* found = dynamic_cast<T*>(inner)) return found;
            }
        }
    }
    return nullptr;
}

}  // namespace play
