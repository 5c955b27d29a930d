// The brick game: a wall of coloured bricks at the top of a walled field, a paddle slid along the bottom by a
// finger, and balls that break a brick for a point each. Low bricks sometimes drop an extra ball or a launcher
// whose rocket a tap above the paddle fires through the wall. The game ends when every ball or every brick is gone.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "minigames/BreakOut/BreakOutRules.h"
#include "minigames/framework/MiniGamePlayLayer.h"

class MiniGameBreakOutScene;

/// A ball, moving `dx`, `dy` points a frame until it falls past the bottom wall.
class Ball : public engine::Sprite {
public:
    bool init(MiniGameBreakOutScene* game, engine::Vec2 velocity);
    void update(float dt) override;
    void SetBallPostion();
    /// Out of play: hidden, and one ball fewer.
    void lose();

    [[nodiscard]] bool isLost() const { return lost_; }
    [[nodiscard]] engine::Vec2 velocity() const { return {dx_, dy_}; }
    void setVelocity(engine::Vec2 v) {
        dx_ = v.x;
        dy_ = v.y;
    }

private:
    MiniGameBreakOutScene* game_ = nullptr;
    float dx_ = 0, dy_ = 0;
    bool lost_ = false;
};

/// The paddle: it turns balls back up that land on its top, and loses those that meet it lower.
class Plate : public engine::Sprite {
public:
    bool init(MiniGameBreakOutScene* game);
    void update(float dt) override;

private:
    MiniGameBreakOutScene* game_ = nullptr;
};

/// A brick, broken by the first ball that meets it in a frame, or by a flying rocket.
class Brick : public engine::Sprite {
public:
    bool init(MiniGameBreakOutScene* game, int colour);
    void update(float dt) override;
    void CreateProp();
    void HitRockrt();

private:
    void breakUp();

    MiniGameBreakOutScene* game_ = nullptr;
};

/// A falling extra ball or launcher, or the rocket that rests on the paddle until fired.
class PropElement : public engine::Sprite {
public:
    enum class Kind { ExtraBall = 1, Launcher = 2, Rocket = 3 };
    enum class RocketMode { None = 0, Resting = 1, Flying = 2 };

    bool init(MiniGameBreakOutScene* game, Kind kind);
    void update(float dt) override;
    void RocketProcess();
    void drop(engine::Vec2 at, float speed);
    /// A rocket standing on the paddle at `at`, to fly `speed` points a frame once fired.
    void rest(engine::Vec2 at, float speed);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isFalling() const { return falling_; }
    [[nodiscard]] RocketMode rocketMode() const { return mode_; }
    void fire() { mode_ = RocketMode::Flying; }

private:
    MiniGameBreakOutScene* game_ = nullptr;
    Kind kind_ = Kind::ExtraBall;
    float speed_ = 0;
    bool falling_ = false;
    RocketMode mode_ = RocketMode::None;
};

class MiniGameBreakOutScene : public MiniGamePlayLayer {
public:
    static const MiniGameSetup kSetup;
    static constexpr int kBallTag = 10, kRocketTag = 100;

    MiniGameBreakOutScene() : MiniGamePlayLayer(kSetup) {}
    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static MiniGameBreakOutScene* create();
    void update(float dt) override;
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override { (void)touches; }
    void touchesCancelled(const engine::TouchSet& touches) override { touchesEnded(touches); }

    /// A colour id (1 to 5) not drawn before in this game.
    int confirmColorId();
    [[nodiscard]] bool isExistBrick(int layout, int row, int column) const;
    [[nodiscard]] int getColorMatrixId(int layout, int row, int column) const;
    void InitBrickMatrix();
    void AddBallToScene();

    // What the pieces ask of the field and tell it.
    [[nodiscard]] int layout() const { return layout_; }
    [[nodiscard]] int bricksRemaining() const { return bricks_; }
    [[nodiscard]] int ballsInPlay() const { return ballsInPlay_; }
    [[nodiscard]] const std::vector<engine::Ref<Ball>>& balls() const { return balls_; }
    [[nodiscard]] Plate* plate() const { return plate_; }
    [[nodiscard]] PropElement* rocket() const { return rocketInPlay_ ? rocket_.get() : nullptr; }
    [[nodiscard]] breakout::PropStock propStock() const;
    [[nodiscard]] float left() const { return left_; }
    [[nodiscard]] float right() const { return right_; }
    [[nodiscard]] float top() const { return top_; }
    [[nodiscard]] float propLine() const { return propLine_; }
    [[nodiscard]] float wallHeight() const { return wall_.height; }
    [[nodiscard]] engine::Size plateSize() const { return plateSize_; }
    void ballLost() { --ballsInPlay_; }
    void brickBroken() {
        --bricks_;
        addScore(1);
    }
    /// Drops `prop` from `at`, one of its kind fewer.
    void dropProp(breakout::Prop prop, engine::Vec2 at);
    /// The launcher has landed on the paddle: its rocket stands there.
    void loadRocket();
    void rocketGone() { rocketInPlay_ = false; }

protected:
    bool buildField() override;
    [[nodiscard]] int coins() const override { return breakout::coinsFor(score()); }

private:
    void buildWalls();

    engine::Size brick_, wall_, plateSize_;
    Plate* plate_ = nullptr;
    std::array<bool, breakout::kColourClasses> colourUsed_{};
    std::array<int, breakout::kColourClasses> colourOfClass_{};
    int layout_ = 0;
    int bricks_ = 0;
    float left_ = 0, right_ = 0, top_ = 0, propLine_ = 0, sideWallLine_ = 0;
    PropElement* extraBall_ = nullptr;
    PropElement* launcher_ = nullptr;
    int extraBallsLeft_ = 3, launchersLeft_ = 3;
    std::vector<engine::Ref<Ball>> balls_;
    int ballsInPlay_ = 0;
    engine::Ref<PropElement> rocket_;
    bool rocketInPlay_ = false;
    engine::Vec2 previousTouch_, currentTouch_;
};
