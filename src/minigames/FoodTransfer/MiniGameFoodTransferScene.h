// The food belt: plates of food, empty plates and bombs ride down two belts; the player sends the cook's left or
// right arm out to take the plate in that belt's grab zone onto the cart. Food scores 2; a bomb ends the game.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameFoodTransferScene;

/// The cook between the belts, with an arm to reach out on each side.
class Cooker : public engine::Sprite {
public:
    /// Frames an arm stays out.
    static constexpr int kReachFrames = 18;

    bool init(MiniGameFoodTransferScene* game);
    void update(float dt) override;

    /// Sends an arm out, unless it is out already; false then.
    bool reach(bool left);
    [[nodiscard]] bool isReaching(bool left) const { return arm(left).reaching; }
    /// Whether the arm may still take a plate during this reach.
    [[nodiscard]] bool canTake(bool left) const { return arm(left).reaching && !arm(left).took; }
    void tookPlate(bool left) { arm(left).took = true; }

private:
    struct Arm {
        engine::Sprite* sprite = nullptr;
        engine::Sprite* button = nullptr;
        int counter = 0;
        bool reaching = false, took = false;
    };
    [[nodiscard]] Arm& arm(bool left) { return left ? left_ : right_; }
    [[nodiscard]] const Arm& arm(bool left) const { return left ? left_ : right_; }

    MiniGameFoodTransferScene* game_ = nullptr;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* cook_ = nullptr;
    Arm left_, right_;
};

/// One plate on a belt: empty, with food, or with a bomb.
class Dish : public engine::Sprite {
public:
    enum class Kind { Empty = 0, Food = 1, Bomb = 2 };
    /// Frames from taking a bomb to the end of the game.
    static constexpr int kBlastFrames = 18;

    bool init(MiniGameFoodTransferScene* game, bool loaded);
    void update(float dt) override;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    [[nodiscard]] bool isTaken() const { return taken_; }
    [[nodiscard]] bool isOnLeftBelt() const { return left_; }

private:
    friend class MiniGameFoodTransferScene;
    void highlight(bool on);
    void take();

    MiniGameFoodTransferScene* game_ = nullptr;
    engine::Sprite* thing_ = nullptr;
    engine::Sprite* glow_ = nullptr;
    Kind kind_ = Kind::Empty;
    bool loaded_ = false, highlighted_ = false, taken_ = false, left_ = false;
    int counter_ = 0;
};

/// One length of belt, moving down at its side's speed and coming round again at the top.
class Transfer : public engine::Sprite {
public:
    bool init(MiniGameFoodTransferScene* game, int side);
    void update(float dt) override;

private:
    MiniGameFoodTransferScene* game_ = nullptr;
    int side_ = 0;
};

class MiniGameFoodTransferScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// Frames of play.
    static constexpr int kPlayFrames = 2700;

    MiniGameFoodTransferScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameFoodTransferScene* create();

    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    void touchesBegan(const engine::TouchSet& touches) override;

    [[nodiscard]] int ConfirmPlateArrayType();
    [[nodiscard]] bool ConfirmPlateHaveThing(int type, int index);
    void InitOnePlate(bool hasThing, float x, float y);
    void InitPlate();
    void AddPlateToScene();
    void AddCookerToScene();
    void AddTransferToscene();
    void GameTimeUpdate();

    // What the plates, belts and cook go by.
    [[nodiscard]] float beltSpeed(bool left) const { return left ? leftSpeed_ : rightSpeed_; }
    [[nodiscard]] Cooker* cooker() const { return cooker_; }
    [[nodiscard]] engine::Size plateSize() const { return plateSize_; }
    [[nodiscard]] engine::Size cartSize() const { return cartSize_; }
    [[nodiscard]] engine::Sprite* handButton(bool left) const { return left ? leftButton_ : rightButton_; }
    /// A plate carries food or a bomb from now on: counted for the bomb rule.
    [[nodiscard]] Dish::Kind loadPlate(engine::Sprite** thing);

protected:
    bool buildField() override;
    void addLayersTo(engine::Scene* scene) override;

private:
    struct Belt {
        int type = 0;
        /// The next plate's place in the pattern; 3 asks for a new pattern.
        int position = 3;
        float distance = 0;
    };
    void spawn(Belt& belt, bool left, bool newPatternAtEnd);
    [[nodiscard]] float beltX(bool left) const;

    engine::Size window_;
    engine::Ref<engine::Layer> topLayer_, bottomLayer_;
    engine::Size beltSize_, plateSize_, cartSize_;
    engine::Sprite* leftButton_ = nullptr;
    engine::Sprite* rightButton_ = nullptr;
    Cooker* cooker_ = nullptr;
    float leftSpeed_ = 0, rightSpeed_ = 0;
    float topRowHeight_ = 0;
    int bombsPlaced_ = 0, bombCap_ = 4;
    int foodsSinceBomb_ = 0;
    Belt leftBelt_, rightBelt_;
};
