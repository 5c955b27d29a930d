// The flying game: a bird flies right through an endless sky, climbing while a finger is held down and sinking
// when it lifts. Hearts and white balloons give time, black balloons take it, and a dark cloud's lightning ends
// the flight. The score grows with the distance; the game ends when the bird lands.
#pragma once

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "minigames/BirdFly/BirdFlyRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameBirdFlyScene;
class BirdFlyGameLayer;

/// The bird: an empty sprite around its flapping picture.
class Bird : public engine::Sprite {
public:
    enum class Flight { Idle = 0, Flying = 1, Down = 2 };

    bool init(BirdFlyGameLayer* level);
    void update(float dt) override;
    void YSpeedUpdate();
    void comfirmGameOver();
    /// The picture stops flapping; with `file`, it shows that picture.
    void stopFlapping(const char* file = nullptr);

    [[nodiscard]] engine::Sprite* picture() const { return picture_; }
    [[nodiscard]] Flight flight() const { return flight_; }
    void setFlight(Flight flight) { flight_ = flight; }
    float ySpeed = 0, xSpeed = 0;

private:
    BirdFlyGameLayer* level_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    Flight flight_ = Flight::Idle;
};

/// A heart, balloon or dark cloud in the bird's way, or a cloud or piece of ground behind it.
class BirdFlyElement : public engine::Sprite {
public:
    bool init(BirdFlyGameLayer* level, birdfly::Kind kind, const std::string& file, int index);
    void update(float dt) override;
    void MoveProcess();
    void CloudAndGrassProcess();

    [[nodiscard]] birdfly::Kind kind() const { return kind_; }
    [[nodiscard]] engine::Size pictureSize() const { return picture_->getContentSize(); }
    float risingSpeed = 0;

private:
    /// The bird has touched it.
    void hit();

    BirdFlyGameLayer* level_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    birdfly::Kind kind_ = birdfly::Kind::Heart;
    int index_ = 0;
};

/// The camera: it keeps the bird a quarter of the way across the screen, and the middle layer at a quarter of its
/// speed behind.
class BirdFollow : public engine::Follow {
public:
    [[nodiscard]] static BirdFollow* create(engine::Node* followed, engine::Rect boundary);
    bool initWithTarget(engine::Node* followed, engine::Rect boundary);
    void step(float dt) override;

    /// Moved at a quarter of the camera's speed.
    engine::Node* middleLayer = nullptr;
};

/// The layer the bird flies in: the grass, the bird and the things in its way. The camera moves it.
class BirdFlyGameLayer : public engine::Layer {
public:
    [[nodiscard]] static BirdFlyGameLayer* createLevel(MiniGameBirdFlyScene* game);
    bool init(MiniGameBirdFlyScene* game);
    void loadLevel();
    void update(float dt) override;
    void CreatWhiteBalloon_BlackBalloon();
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void touchesCancelled(const engine::TouchSet& touches) override { touchesEnded(touches); }

    /// The climb is taken away: the finger no longer holds the bird up.
    void disableTouch() {
        touchEnabled_ = false;
        holding = false;
    }
    /// The start: every threshold moves on by how far the idle drift took the camera.
    void startAfter(float drift);
    /// Keeps the grass under the screen: a whole number of its periods to the left of the view.
    void placeForeground();

    [[nodiscard]] MiniGameBirdFlyScene* game() const { return game_; }
    [[nodiscard]] Bird* bird() const { return bird_; }
    [[nodiscard]] engine::Size birdSize() const { return birdSize_; }
    [[nodiscard]] engine::Sprite* foreground() const { return foreground_; }
    [[nodiscard]] int liveElements() const { return live_; }
    [[nodiscard]] const birdfly::Thresholds& thresholds() const { return thresholds_; }
    [[nodiscard]] float nextSpawnX() const { return nextSpawnX_; }
    void elementGone() { --live_; }
    bool holding = false;

private:
    MiniGameBirdFlyScene* game_ = nullptr;
    engine::Sprite* foreground_ = nullptr;
    engine::Ref<BirdFollow> follow_;
    engine::Size design_, birdSize_;
    Bird* bird_ = nullptr;
    bool touchEnabled_ = true;
    int live_ = 0;
    birdfly::Thresholds thresholds_;
    float nextSpawnX_ = 0;
};

class MiniGameBirdFlyScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    /// How wide the sky is, in screen widths.
    static constexpr float kWorldScreens = 10000;

    MiniGameBirdFlyScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameBirdFlyScene* create();
    void update(float dt) override;
    void GameTimeUpdate();
    void ChangeStateToResult();
    void LoadMiddleLayer();

    /// A thing was touched: the play gets longer or shorter by `frames`.
    void changePlayLength(int frames) { extendTime(frames); }
    /// A word floats up from `world` and fades.
    void floatWord(const std::string& file, engine::Vec2 world);
    /// Moves a cloud or piece of ground that has left the screen on to the right end of its chain.
    void recycle(BirdFlyElement* element);

    [[nodiscard]] BirdFlyGameLayer* level() const { return level_; }
    [[nodiscard]] engine::Layer* middleLayer() const { return middle_; }
    [[nodiscard]] float startOffset() const { return startOffset_; }

protected:
    bool buildField() override;
    void started() override;
    [[nodiscard]] int coins() const override { return birdfly::coinsFor(score()); }

private:
    engine::Layer* middle_ = nullptr;
    BirdFlyGameLayer* level_ = nullptr;
    float cloudEnd_ = 0, groundEnd_ = 0;
    float startOffset_ = 0;
    bool doubling_ = true;
};
