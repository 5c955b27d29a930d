// The fishing game: a line swings under a boat like a pendulum, a tap casts the hook along it, and the hook brings
// up the first fish or open shell it meets; the catch flies into the boat for points. Glittering fish give five
// seconds more. The game lasts 45 seconds.
#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/Fishing/FishingRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameFishingScene;

/// What swims, lies or rises in the sea, with the game it belongs to.
class SeaThing : public engine::Sprite {
public:
    bool init(MiniGameFishingScene* game, const std::string& file);

protected:
    /// The two legs of a catch's flight: up past the angler, then down into the boat, shrinking to `shrink`.
    void flyToBoat(float shrink);
    MiniGameFishingScene* game_ = nullptr;
};

class FishTag : public SeaThing {
public:
    enum class State { Swimming = 0, Hooked = 1, Flying = 2 };
    bool init(MiniGameFishingScene* game, int kind);
    void update(float dt) override;

    int kind = 1;
    float speed = 0;
    engine::Size size;
    bool bonus = false;
    State state = State::Swimming;
};

class ShellTag : public SeaThing {
public:
    enum class State { Lying = 0, Hooked = 1, Flying = 2, Fading = 3 };
    /// Frames a shell lies shut before it opens and can be caught.
    static constexpr int kOpensAt = 90;
    bool init(MiniGameFishingScene* game, int lifetime);
    void update(float dt) override;

    State state = State::Lying;
    int lifetime = 0, counter = 0;
    engine::Size size;
};

class BubbleTag : public SeaThing {
public:
    enum class State { Rising = 0, Fading = 1 };
    bool init(MiniGameFishingScene* game, float targetHeight);
    void update(float dt) override;

    State state = State::Rising;
    int counter = 0;
    float targetHeight = 0;
};

class MiniGameFishingScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    static constexpr int kFishAtOnce = 5, kMostShells = 2;

    MiniGameFishingScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameFishingScene* create();
    void update(float dt) override;
    void touchesBegan(const engine::TouchSet& touches) override;

    void fishHookUpdate();
    void GameTimeUpdate();
    void addOneFishToScene();
    void addShelleToScene();
    void addBubbleToScene();

    // What the fish and shells ask of the game.
    [[nodiscard]] fishing::Hook hookState() const { return hook_; }
    [[nodiscard]] bool isCaught() const { return caught_; }
    /// Whether a cast or reeling hook with nothing on it touches `box`.
    [[nodiscard]] bool hookFree(const engine::Rect& box) const;
    /// `thing` takes the hook: it reels in at `speed`, with the reel's sound.
    void hookCatch(float speed);
    void bonusCaught(engine::Vec2 at);
    /// A catch has landed in the boat at `points`.
    void landed(int points);
    void shellGone() { --shells_; }
    [[nodiscard]] engine::Sprite* hook() const { return hookSprite_; }
    [[nodiscard]] engine::Vec2 catchPoint() const { return catchPoint_; }
    [[nodiscard]] engine::Vec2 boatPoint() const { return boatPoint_; }
    [[nodiscard]] float angle() const { return angle_; }
    [[nodiscard]] float lineLength() const { return length_; }
    [[nodiscard]] float seaLevel() const { return seaLevel_; }
    [[nodiscard]] int shellsAlive() const { return shells_; }
    [[nodiscard]] int k() const { return k_; }

protected:
    bool buildField() override;
    void started() override;
    [[nodiscard]] int coins() const override { return fishing::coinsFor(score()); }

private:
    void stopReelSound();
    /// Shows a score or time picture rising from `at` and fading.
    void rise(const std::string& file, engine::Vec2 at, float by);

    int k_ = 1;
    float seaLevel_ = 330;
    engine::Sprite* line_ = nullptr;
    engine::Sprite* hookSprite_ = nullptr;
    engine::Size hookSize_, lineSize_;
    engine::Vec2 lineAnchor_, catchPoint_, boatPoint_;
    float hookRestY_ = 0;
    float angle_ = 0;
    float length_ = fishing::kRestLength;
    float reelSpeed_ = 1;
    fishing::Hook hook_ = fishing::Hook::SwingRight;
    bool caught_ = false;
    fishing::Hook savedSwing_ = fishing::Hook::SwingRight;
    int sinceBonus_ = 0, bonusInterval_ = 0;
    int shellFrames_ = 0, shellInterval_ = 0, shells_ = 0;
    int bubbleFrames_ = 0, bubbleInterval_ = 0;
    unsigned reelSound_ = 0;
    bool resumeMarker_ = false;
};
