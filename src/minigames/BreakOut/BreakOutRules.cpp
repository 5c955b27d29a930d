#include "minigames/BreakOut/BreakOutRules.h"

#include <cmath>

namespace breakout {

engine::Vec2 launchVelocity(int degrees, float speed) {
    constexpr double kPi = 3.1415926;
    double radians = degrees * kPi / 180;
    return {static_cast<float>(std::cos(radians) * speed), static_cast<float>(std::sin(radians) * speed)};
}

engine::Vec2 bounceOffBrick(engine::Vec2 velocity, float ballY, float brickY, float brickHeight) {
    bool aboveOrBelow = ballY > brickY + brickHeight / 2 || ballY < brickY - brickHeight / 2;
    return aboveOrBelow ? engine::Vec2(velocity.x, -velocity.y) : engine::Vec2(-velocity.x, velocity.y);
}

Prop propToDrop(const PropStock& stock, int draw) {
    if (stock.extraBallsLeft <= 0 && stock.launchersLeft <= 0) return Prop::None;
    if (draw <= 60) return Prop::None;
    if (stock.extraBallFalling && (stock.launcherFalling || stock.rocketInPlay)) return Prop::None;
    bool canLaunch = stock.launchersLeft > 0 && !stock.launcherFalling && !stock.rocketInPlay;
    bool canExtra = stock.extraBallsLeft > 0 && !stock.extraBallFalling;
    bool preferLauncher = stock.extraBallsLeft > 0 && stock.launchersLeft > 0 && draw <= 75;
    if (preferLauncher) return canLaunch ? Prop::Launcher : canExtra ? Prop::ExtraBall : Prop::None;
    return canExtra ? Prop::ExtraBall : canLaunch ? Prop::Launcher : Prop::None;
}

}  // namespace breakout
