// The climbing game: a jumper bounces upwards, steered left and right by tilting the device; every item it touches
// vanishes and throws it up again. The camera follows it up through groups of items laid from fixed patterns, and
// the game ends when it falls more than a screen. The score is the greatest height reached.
#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "minigames/Jump/JumpRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameJumpScene;
class JumpGameLayer;

/// The jumper: an empty sprite around its animated figure.
class Jumper : public engine::Sprite {
public:
    enum class State { Waiting = 0, Armed = 1, Flying = 2 };

    bool init(JumpGameLayer* level);
    void update(float dt) override;
    void YSpeedUpdate();
    void comfirmGameOver();
    /// The figure plays `files` once, `delay` seconds a picture.
    void play(std::initializer_list<std::string_view> files, float delay);

    [[nodiscard]] engine::Sprite* figure() const { return figure_; }
    State state = State::Waiting;
    float vy = 0, vx = 0, jumpSpeed = 0;
    /// The height its fall began at; 0 while it rises.
    float fallStart = 0;

private:
    JumpGameLayer* level_ = nullptr;
    engine::Sprite* figure_ = nullptr;
};

/// An item to bounce off, or a cloud of the scenery.
class GameElement : public engine::Sprite {
public:
    bool init(JumpGameLayer* level, const std::string& file, bool cloud);
    void update(float dt) override;
    void cloudUpdate();
    void propUpdate();

    [[nodiscard]] bool isCloud() const { return cloud_; }
    [[nodiscard]] engine::Size pictureSize() const { return picture_->getContentSize(); }

private:
    JumpGameLayer* level_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    bool cloud_ = false;
};

/// The camera: it keeps the jumper at half the screen's width and 0.4 of its height, and the two backgrounds at
/// a quarter of its speed.
class BRFollow : public engine::Follow {
public:
    [[nodiscard]] static BRFollow* create(engine::Node* target, engine::Rect boundary);
    bool initWithTarget(engine::Node* target, engine::Rect boundary);
    void step(float dt) override;

    MiniGameJumpScene* game = nullptr;
};

/// The layer the jumper climbs in; the camera moves it.
class JumpGameLayer : public engine::Layer {
public:
    [[nodiscard]] static JumpGameLayer* createLevel(MiniGameJumpScene* game);
    bool init(MiniGameJumpScene* game);
    void onEnter() override;
    void loadLevel();
    void InitMatrix();
    void MatrixUpdate();
    void InitOneMatrix(int type);
    [[nodiscard]] int getMatrixInfo(int type, int i, int j) const;
    void didOperate();
    void didAccelerate(const engine::Acceleration& acceleration) override;
    void update(float dt) override;

    [[nodiscard]] MiniGameJumpScene* game() const { return game_; }
    [[nodiscard]] Jumper* jumper() const { return jumper_; }
    [[nodiscard]] float top() const { return top_; }
    [[nodiscard]] int itemsAlive() const { return itemsAlive_; }
    void itemGone() { --itemsAlive_; }
    /// Raised by the jumper; nothing reads it.
    float highWater = 720;

private:
    MiniGameJumpScene* game_ = nullptr;
    Jumper* jumper_ = nullptr;
    engine::Ref<BRFollow> follow_;
    float top_ = 240;
    int itemsAlive_ = 0;
    float accelerationX_ = 0;
};

class MiniGameJumpScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// How high the camera may climb.
    static constexpr float kWorldHeight = 48000;

    MiniGameJumpScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameJumpScene* create();
    void update(float dt) override;

    /// The jumper has reached `height`; the score follows the greatest.
    void reached(float height);
    /// The camera has moved the play layer: the backgrounds follow at a quarter of its speed.
    void placeBackgrounds(engine::Vec2 play);

    [[nodiscard]] JumpGameLayer* level() const { return level_; }
    [[nodiscard]] engine::Sprite* sky() const { return sky_; }

protected:
    bool buildField() override;
    void started() override;
    [[nodiscard]] int coins() const override { return jump::coinsFor(score()); }

private:
    engine::Sprite* sky_ = nullptr;
    engine::Sprite* garden_ = nullptr;
    JumpGameLayer* level_ = nullptr;
    bool doubling_ = true;
};
