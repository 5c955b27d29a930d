#include "minigames/BreakOut/MiniGameBreakOutScene.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getBreakOutPath(file);
}

/// The box of a node in the field's space.
Rect box(const Node* node) {
    return node->boundingBox();
}

}  // namespace

const MiniGameSetup MiniGameBreakOutScene::kSetup{
    .background = "bj.png",
    .folder = &MiniGameUtil::getBreakOutPath,
    .hasTimer = false,
    .seconds = 60,
    .start = MiniGameStart::None,
    .highScoreKey = "GAME_HITBRICK_HIGHSCORE",
    .bestScore = MiniGameBestScore::WhenGreaterOrEqual,
};

// A ball.

bool Ball::init(MiniGameBreakOutScene* game, Vec2 velocity) {
    if (!initWithFile(picture("qiu.png"))) return false;
    game_ = game;
    setVelocity(velocity);
    scheduleUpdate();
    return true;
}

void Ball::update(float) {
    SetBallPostion();
}

void Ball::SetBallPostion() {
    if (!game_->isPlaying() || lost_) return;
    Size size = getContentSize();
    float y = getPositionY() + dy_;
    if (float ceiling = game_->top() - size.height / 2; y > ceiling) {
        dy_ = -dy_;
        y = ceiling;
    }
    float x = getPositionX() + dx_;
    float leftmost = game_->left() + size.width / 2, rightmost = game_->right() - size.width / 2;
    if (x < leftmost || x > rightmost) {
        dx_ = -dx_;
        x = std::clamp(x, leftmost, rightmost);
    }
    if (y < game_->wallHeight()) lose();
    setPosition(x, y);
}

void Ball::lose() {
    lost_ = true;
    setVisible(false);
    game_->ballLost();
}

// The paddle.

bool Plate::init(MiniGameBreakOutScene* game) {
    if (!initWithFile(picture("hengtiao.png"))) return false;
    game_ = game;
    scheduleUpdate();
    return true;
}

void Plate::update(float) {
    if (!game_->isPlaying()) return;
    float surface = getPositionY() + getContentSize().height / 2;
    for (const Ref<Ball>& ball : game_->balls()) {
        if (ball->isLost() || !box(ball.get()).intersectsRect(box(this))) continue;
        if (ball->getPositionY() > surface) {
            // Always back up: a slow ball still overlapping the paddle a frame later is not turned down into it.
            Vec2 v = ball->velocity();
            ball->setVelocity({v.x, std::abs(v.y)});
            ball->setPositionY(ball->getPositionY() + 0.1f * ball->getContentSize().height);
        } else {
            ball->lose();
        }
    }
}

// A brick.

bool Brick::init(MiniGameBreakOutScene* game, int colour) {
    if (!initWithFile(picture(numbered("zhuankuai%d.png", colour)))) return false;
    game_ = game;
    scheduleUpdate();
    return true;
}

void Brick::update(float) {
    if (!game_->isPlaying()) return;
    for (const Ref<Ball>& ball : game_->balls()) {
        if (ball->isLost() || !box(ball.get()).intersectsRect(box(this))) continue;
        // Two bricks met in one frame turn the ball twice, and so not at all.
        ball->setVelocity(
            breakout::bounceOffBrick(ball->velocity(), ball->getPositionY(), getPositionY(), getContentSize().height));
        CreateProp();
        breakUp();
        return;
    }
    HitRockrt();
}

void Brick::CreateProp() {
    if (getPositionY() >= game_->propLine()) return;
    breakout::PropStock stock = game_->propStock();
    if (stock.extraBallsLeft <= 0 && stock.launchersLeft <= 0) return;
    game_->dropProp(breakout::propToDrop(stock, createRandomInt(0, 99)), getPosition());
}

void Brick::HitRockrt() {
    PropElement* rocket = game_->rocket();
    if (!rocket || rocket->rocketMode() != PropElement::RocketMode::Flying) return;
    if (box(rocket).intersectsRect(box(this))) breakUp();
}

void Brick::breakUp() {
    game_->brickBroken();
    removeFromParentAndCleanup(true);
}

// A prop.

bool PropElement::init(MiniGameBreakOutScene* game, Kind kind) {
    static constexpr const char* kPicture[] = {"", "daoju3.png", "daoju1.png", "daoju2.png"};
    if (!initWithFile(picture(kPicture[static_cast<int>(kind)]))) return false;
    game_ = game;
    kind_ = kind;
    scheduleUpdate();
    return true;
}

void PropElement::drop(Vec2 at, float speed) {
    setPosition(at);
    setVisible(true);
    falling_ = true;
    speed_ = speed;
}

void PropElement::rest(Vec2 at, float speed) {
    setPosition(at);
    speed_ = speed;
    mode_ = RocketMode::Resting;
}

void PropElement::update(float) {
    RocketProcess();
    if (!falling_ || game_->ballsInPlay() <= 0) return;
    float before = getPositionY();
    setPositionY(before - speed_);
    // A prop that misses the paddle falls on below the screen for good, and its kind drops no more.
    Plate* plate = game_->plate();
    if (!box(this).intersectsRect(box(plate)) || before <= 0.8f * plate->getContentSize().height) return;
    falling_ = false;
    setVisible(false);
    if (kind_ == Kind::ExtraBall) {
        game_->AddBallToScene();
    } else {
        game_->loadRocket();
    }
}

void PropElement::RocketProcess() {
    if (kind_ != Kind::Rocket || mode_ == RocketMode::None || !game_->isPlaying()) return;
    if (mode_ == RocketMode::Resting) {
        setPositionX(game_->plate()->getPositionX());
    } else if (getPositionY() > game_->top() + 0.1f * game_->designSize().height) {
        game_->rocketGone();
        mode_ = RocketMode::None;
        removeFromParentAndCleanup(true);
    } else {
        setPositionY(getPositionY() + speed_);
    }
}

// The game.

Scene* MiniGameBreakOutScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameBreakOutScene* MiniGameBreakOutScene::create() {
    return createNode<MiniGameBreakOutScene>();
}

bool MiniGameBreakOutScene::buildField() {
    brick_ = Sprite::create(picture("zhuankuai1.png"))->getContentSize();
    wall_ = Sprite::create(picture("tiao.png"))->getContentSize();
    plate_ = createNode<Plate>(this);
    if (!plate_) return false;
    plateSize_ = plate_->getContentSize();
    plate_->setPosition(design_.width / 2, wall_.height + plateSize_.height / 2);
    addChild(plate_, 2);
    sideWallLine_ = wall_.height + 0.8f * plateSize_.height;
    AddBallToScene();
    for (int& colour : colourOfClass_) colour = confirmColorId();
    InitBrickMatrix();
    buildWalls();
    extraBall_ = createNode<PropElement>(this, PropElement::Kind::ExtraBall);
    launcher_ = createNode<PropElement>(this, PropElement::Kind::Launcher);
    if (!extraBall_ || !launcher_) return false;
    for (PropElement* prop : {extraBall_, launcher_}) {
        prop->setVisible(false);
        addChild(prop, 3);
    }
    return true;
}

int MiniGameBreakOutScene::confirmColorId() {
    int id = 0;
    do {
        id = createRandomInt(0, breakout::kColourClasses - 1);
    } while (colourUsed_[id]);
    colourUsed_[id] = true;
    return id + 1;
}

bool MiniGameBreakOutScene::isExistBrick(int layout, int row, int column) const {
    return breakout::cellOf(breakout::kBricks, layout, row, column) != 0;
}

int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    int colourClass = breakout::cellOf(breakout::kColours, layout, row, column);
    return colourClass == 0 ? 0 : colourOfClass_[colourClass - 1];
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    layout_ = createRandomInt(0, breakout::kLayouts - 1);
    left_ = (design_.width - breakout::kColumns * brick_.width) / 2;
    right_ = left_ + breakout::kColumns * brick_.width;
    top_ = Director::instance().getWinSize().height - dynamicValue(100);
    propLine_ = top_ - 6 * brick_.height;
    for (int row = 0; row < breakout::kRows[layout_]; ++row) {
        for (int column = 0; column < breakout::kColumns; ++column) {
            if (!isExistBrick(layout_, row, column)) continue;
            Brick* brick = createNode<Brick>(this, getColorMatrixId(layout_, row, column));
            if (!brick) continue;
            brick->setPosition(left_ + (static_cast<float>(column) + 0.5f) * brick_.width,
                               top_ - static_cast<float>(row + 1) * brick_.height);
            addChild(brick, 1);
            ++bricks_;
        }
    }
}

void MiniGameBreakOutScene::buildWalls() {
    auto wall = [&](Vec2 at) {
        Sprite* rail = Sprite::create(picture("tiao.png"));
        rail->setPosition(at);
        addChild(rail, 4);
        return rail;
    };
    wall({design_.width / 2, top_})->setScaleY(2);
    wall({design_.width / 2, wall_.height / 2});
    float a = top_ - sideWallLine_ + 2 * wall_.height;
    float y = sideWallLine_ + a / 2;
    for (float x : {left_ - wall_.height, right_ + wall_.height}) {
        Sprite* rail = wall({x, y});
        rail->setScaleX(a / wall_.width + 3);
        rail->setScaleY(2);
        rail->setRotation(90);
    }
}

void MiniGameBreakOutScene::AddBallToScene() {
    int from = createRandomInt(0, 99) < 50 ? 25 : 115;
    Ball* ball = createNode<Ball>(this, breakout::launchVelocity(createRandomInt(from, from + 50), dynamicValue(4)));
    if (!ball) return;
    ball->setPosition(plate_->getPositionX(), wall_.height + plateSize_.height + 0.6f * ball->getContentSize().height);
    ball->setTag(kBallTag + static_cast<int>(balls_.size()));
    addChild(ball, 2);
    balls_.emplace_back(ball);
    ++ballsInPlay_;
}

breakout::PropStock MiniGameBreakOutScene::propStock() const {
    return {extraBallsLeft_, launchersLeft_, extraBall_->isFalling(), launcher_->isFalling(), rocketInPlay_};
}

void MiniGameBreakOutScene::dropProp(breakout::Prop prop, Vec2 at) {
    float speed = dynamicValue(1.5f);
    if (prop == breakout::Prop::ExtraBall) {
        extraBall_->drop(at, speed);
        --extraBallsLeft_;
    } else if (prop == breakout::Prop::Launcher) {
        launcher_->drop(at, speed);
        --launchersLeft_;
    }
}

void MiniGameBreakOutScene::loadRocket() {
    rocket_ = createNode<PropElement>(this, PropElement::Kind::Rocket);
    if (!rocket_) return;
    rocket_->rest({plate_->getPositionX(), plateSize_.height + rocket_->getContentSize().height / 2}, dynamicValue(2));
    rocket_->setTag(kRocketTag);
    addChild(rocket_, 3);
    rocketInPlay_ = true;
}

void MiniGameBreakOutScene::update(float) {
    if (isPlaying()) {
        showScore();
        // The game is over at once, and its overlay comes on the next frame.
        if (ballsInPlay_ <= 0 || bricks_ <= 0) stopPlay();
    } else if (state() == MiniGameState::Over && !isGameOverShown()) {
        endGame();
    }
}

void MiniGameBreakOutScene::touchesBegan(const TouchSet& touches) {
    if (!isPlaying()) return;
    for (Touch* touch : touches) {
        Vec2 at = touch->getLocation();
        if (at.y > 0.3f * design_.height && rocketInPlay_ && rocket_->rocketMode() == PropElement::RocketMode::Resting)
            rocket_->fire();
        previousTouch_ = at;
    }
}

void MiniGameBreakOutScene::touchesMoved(const TouchSet& touches) {
    if (!isPlaying()) return;
    for (Touch* touch : touches) {
        currentTouch_ = touch->getLocation();
        float half = plateSize_.width / 2;
        plate_->setPositionX(
            std::clamp(plate_->getPositionX() + currentTouch_.x - previousTouch_.x, left_ + half, right_ - half));
        previousTouch_ = currentTouch_;
    }
}
