// The ice cream girl: she holds up an order of scoops in one hand and a cone in the other. The player drops scoops
// onto the cone and presses done when it matches the order: 10 points, she ducks away and comes back with a new
// order. A wrong count, or one scoop too many, makes her sad and ends the game.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameGetIcecreamScene;

class Girl : public engine::Sprite {
public:
    enum class Move { Idle = 0, Ducking = 1, Returning = 2 };
    /// Frames of ducking, and of coming back.
    static constexpr int kMoveFrames = 11;

    bool init(MiniGameGetIcecreamScene* game);
    void update(float dt) override;

    void GirlDownAndUpProcess();
    void GirlBlinkProcess();
    void RightHandShake();
    /// Ducks away for a new order, or starts ducking again.
    void duck();
    void lookSad();
    void lookHappy();
    void shakeRightHand() { shakeRightHand_ = true; }

    [[nodiscard]] Move move() const { return move_; }
    [[nodiscard]] float height() const { return size_.height; }
    [[nodiscard]] float width() const { return size_.width; }
    [[nodiscard]] float handWidth() const { return handWidth_; }

private:
    engine::Sprite* feature(const char* file, engine::Vec2 anchor, float x, float y);

    MiniGameGetIcecreamScene* game_ = nullptr;
    engine::Size size_;
    float handWidth_ = 0;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* mouth_ = nullptr;
    engine::Sprite* leftEye_ = nullptr;
    engine::Sprite* rightEye_ = nullptr;
    engine::Sprite* leftBrow_ = nullptr;
    engine::Sprite* rightBrow_ = nullptr;
    engine::Sprite* leftHand_ = nullptr;
    engine::Sprite* rightHand_ = nullptr;
    Move move_ = Move::Idle;
    int blinkCounter_ = 0, blinkInterval_ = 0;
    bool eyesClosed_ = false;
    bool shakeRightHand_ = false;
    int moveCounter_ = 0;
};

class IceCream : public engine::Sprite {
public:
    /// Frames from the drop to the landing.
    static constexpr int kFallFrames = 9;

    bool init(MiniGameGetIcecreamScene* game, int flavour);
    void update(float dt) override;
    /// Falls onto the cone, at `target`.
    void fall(engine::Vec2 target);

    [[nodiscard]] bool isFalling() const { return falling_ && !landed_; }
    [[nodiscard]] bool hasLanded() const { return landed_; }

private:
    MiniGameGetIcecreamScene* game_ = nullptr;
    bool landed_ = false, falling_ = false;
    int counter_ = 0;
    engine::Vec2 target_;
};

class MiniGameGetIcecreamScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// Frames of the sad face before the game-over overlay.
    static constexpr int kSadFrames = 60;

    MiniGameGetIcecreamScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameGetIcecreamScene* create();
    void update(float dt) override;

    /// The done button.
    void TouchRight(engine::Object* sender);
    /// The drop button.
    void TouchDownIceCream(engine::Object* sender);

    void AddGirlToScene();
    void InitIceCreamMatrix();
    void InitOneIceCream(float x, float y);
    void ConfirmIceCreamNum();
    void ChangIceCreamMatrix();
    void AllIceCreamDownAndUp(bool down);
    void AllRightIceShake();
    void GameTimeUpdate();
    void GameOverUpdate();

    /// A scoop has landed on the cone.
    void scoopLanded();
    void enableButtons() { dropEnabled_ = doneEnabled_ = true; }

    [[nodiscard]] int orderSize() const { return orderSize_; }
    [[nodiscard]] int caught() const { return caught_; }
    [[nodiscard]] bool canDrop() const { return dropEnabled_; }
    [[nodiscard]] bool canPressDone() const { return doneEnabled_; }
    [[nodiscard]] Girl* girl() const { return girl_; }
    [[nodiscard]] const std::vector<engine::Ref<IceCream>>& scoops() const { return scoops_; }

protected:
    bool buildField() override;
    void addLayersTo(engine::Scene* scene) override;
    [[nodiscard]] int coins() const override { return score(); }

private:
    engine::Ref<engine::Layer> buttonLayer_;
    engine::Size scoopSize_;
    std::vector<engine::Ref<IceCream>> scoops_;
    int orderSize_ = 2, previousOrderSize_ = 2;
    engine::Vec2 orderBase_, lowerOrderBase_, dropBase_;
    Girl* girl_ = nullptr;
    bool dropEnabled_ = true, doneEnabled_ = true;
    int caught_ = 0;
    bool shakeRightScoops_ = false;
    int endCounter_ = 0;
};
