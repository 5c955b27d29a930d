/*
 * Runs a side-scrolling flight in which the bird, the things it meets and the camera each update
 * themselves. The bird moves by its speeds, BirdFollow scrolls the level and the slower middle
 * layer after it, and the level creates groups of things ahead and lifts the bird while a touch is
 * held. Each thing tests its own contact with the bird and applies the effect to the bird and the
 * clock. The scene derives the score from the distance and shows the result once play is over.
 * Before started() the bird drifts level, and that stretch is later added to the spawn distances.
 */
#include "minigames/BirdFly/MiniGameBirdFlyScene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using birdfly::Kind;
using minigames::numbered;

namespace {

std::string path(std::string_view file) {
    return MiniGameUtil::getBirdFlyPath(file);
}

Size window() {
    return Director::instance().getWinSize();
}

/// The half-range of a draw in design points, as the game's lengths are integers.
int whole(float x) {
    return static_cast<int>(x);
}

constexpr float kFrame = 0.1f;

}  // namespace

const MiniGameSetup MiniGameBirdFlyScene::kSetup{
    .background = "beijing.png",
    .folder = &MiniGameUtil::getBirdFlyPath,
    .hasTimer = true,
    .seconds = 20,
    .start = MiniGameStart::Tap,
    .highScoreKey = "GAME_SIX_HIGHSCORE",
    .bestScore = MiniGameBestScore::WhenGreaterOrEqual,
};

// The bird.

bool Bird::init(BirdFlyGameLayer* level) {
    if (!Sprite::init()) return false;
    level_ = level;
    picture_ = Sprite::create(path("n1.png"));
    picture_->runAction(
        forever(animate(minigames::flipBook(&MiniGameUtil::getBirdFlyPath, {"n1.png", "n2.png", "n3.png"}, kFrame))));
    addChild(picture_);
    scheduleUpdate();
    return true;
}

void Bird::update(float) {
    // Moves first, so that the limits are checked against the new position.
    YSpeedUpdate();
    comfirmGameOver();
}

void Bird::YSpeedUpdate() {
    if (flight_ == Flight::Idle) {
        // Before the start there is no gravity: the bird drifts along at a constant height.
        setPositionX(getPositionX() + xSpeed);
    } else if (flight_ == Flight::Flying) {
        // Gravity per frame, taken off before the move. In unscaled values, a start at 3 gives
        // steps of 2.5, 2, 1.5, 1, 0.5 and 0: a climb of 7.5 before the fall.
        ySpeed -= dynamicValue(0.5f);
        setPosition(getPosition() + Vec2(xSpeed, ySpeed));
    }
}

void Bird::comfirmGameOver() {
    float half = level_->birdSize().height / 2;
    if (getPositionY() > window().height - dynamicValue(100) - half) {
        // Near the top the lift is let go, and gravity brings the bird back. A new touch is needed
        // to climb again.
        level_->holding = false;
    } else if (getPositionY() + ySpeed < half && level_->game()->isPlaying()) {
        // Looks one step ahead: with half at 20, a bird at 24 with ySpeed -5 would reach 19, so
        // play stops before it sinks into the ground. In Flight::Down neither branch of
        // YSpeedUpdate moves it.
        level_->game()->stopPlay();
        flight_ = Flight::Down;
        stopFlapping();
    }
}

void Bird::stopFlapping(const char* file) {
    // Ends the endless flapping first, which would otherwise replace the new picture. Without a
    // file the current picture stays.
    picture_->stopAllActions();
    if (file) minigames::showPicture(picture_, path(file));
}

// A thing in the sky or on the ground.

bool BirdFlyElement::init(BirdFlyGameLayer* level, Kind kind, const std::string& file, int index) {
    if (!Sprite::init()) return false;
    level_ = level;
    kind_ = kind;
    index_ = index;
    picture_ = Sprite::create(path(file));
    if (kind == Kind::WhiteBalloon || kind == Kind::BlackBalloon) {
        // The string hangs from the balloon's bottom and is drawn behind it.
        Sprite* string = Sprite::create(path(kind == Kind::WhiteBalloon ? "xian1.png" : "xian2.png"));
        string->setAnchorPoint({0.5f, 1});
        string->setPosition(0, -picture_->getContentSize().height / 2);
        addChild(string);
    }
    // Anchored at its foot, so y = 0 stands it on the ground.
    if (kind == Kind::Ground) picture_->setAnchorPoint({0.5f, 0});
    addChild(picture_);
    scheduleUpdate();
    return true;
}

void BirdFlyElement::update(float) {
    MiniGameBirdFlyScene* game = level_->game();
    Bird* bird = level_->bird();
    if (!game->isPlaying() || bird->flight() != Bird::Flight::Flying) return;
    if (kind_ == Kind::Cloud || kind_ == Kind::Ground) {
        CloudAndGrassProcess();
        return;
    }
    // A dark cloud sets xSpeed to 0 and stays in place. Without this return it would strike again
    // on each frame, and other things could still be hit.
    if (bird->xSpeed <= 0) return;
    MoveProcess();
    Size size = pictureSize();
    // With a design width of 480, a thing 60 wide goes once it is more than 270 behind the bird.
    if (getPositionX() < bird->getPositionX() - (size.width + game->designSize().width) / 2) {
        // The level is told first, since removal may free this object; nothing touches a member
        // afterwards.
        level_->elementGone();
        removeFromParentAndCleanup(true);
        return;
    }
    if (birdfly::touches(kind_, bird->getPosition(), level_->birdSize(), getPosition(), size)) hit();
}

void BirdFlyElement::MoveProcess() {
    if (kind_ == Kind::Heart) return;
    float worldX = getParent()->convertToWorldSpace(getPosition()).x;
    // Balloons wait until they are within 1.4 design widths, so that the far members of a group do
    // not rise out of reach before the bird comes near.
    if (worldX < 1.4f * level_->game()->designSize().width) setPositionY(getPositionY() + risingSpeed);
}

void BirdFlyElement::CloudAndGrassProcess() {
    float worldX = getParent()->convertToWorldSpace(getPosition()).x;
    // True once the picture has left on the left side. Clouds and ground pieces are moved ahead
    // for reuse, not deleted.
    if (worldX < -pictureSize().width / 2) level_->game()->recycle(this);
}

void BirdFlyElement::hit() {
    MiniGameBirdFlyScene* game = level_->game();
    Bird* bird = level_->bird();
    // The table has four entries, for kinds 0 to 3. Cloud and Ground never get here, because
    // update returns for them earlier.
    const birdfly::Effect& effect = birdfly::kEffects[static_cast<int>(kind_)];
    Audio::instance().playEffect(effect.sound);
    if (kind_ == Kind::DarkCloud) {
        level_->disableTouch();
        bird->stopFlapping("n4.png");
        Sprite* lightning = Sprite::create(path("dian1.png"));
        lightning->setPosition(bird->getPosition());
        level_->addChild(lightning, 2);
        lightning->runAction(
            sequence(animate(minigames::flipBook(&MiniGameUtil::getBirdFlyPath,
                                                 {"dian1.png", "dian2.png", "dian1.png", "dian2.png"}, kFrame)),
                     fadeOut(0.2f), removeSelf()));
        // The bird now moves only up or down, and its fall ends play in comfirmGameOver.
        bird->xSpeed = 0;
        return;  // the cloud stays
    }
    // Replaces the speed instead of adding to it, so a falling bird gets the full push.
    if (effect.pushesUp) bird->ySpeed = dynamicValue(9);
    game->changePlayLength(effect.frames);
    // Needs the parent for the conversion, so it comes before the removal.
    game->floatWord(effect.word, getParent()->convertToWorldSpace(getPosition()));
    level_->elementGone();
    removeFromParentAndCleanup(true);
}

// The camera.

BirdFollow* BirdFollow::create(Node* followed, Rect boundary) {
    auto* follow = autoreleased<BirdFollow>();
    return follow->initWithTarget(followed, boundary) ? follow : nullptr;
}

bool BirdFollow::initWithTarget(Node* followed, Rect boundary) {
    if (!Follow::initWithTarget(followed, boundary)) return false;
    // A quarter of the width keeps the bird left of the middle, with more of the view ahead of it.
    halfScreen_ = Vec2(window().width * 0.25f, window().height * 0.5f);
    return true;
}

void BirdFollow::step(float) {
    // In a window 480 wide, a bird at 500 gives 120 - 500 = -380, unless the clamp holds the view
    // at an end of the world.
    float x = std::clamp(halfScreen_.x - followed_->getPositionX(), left_, right_);
    target_->setPosition(x, 0);
    // A quarter of the level's shift makes this layer look farther away: -380 becomes -95.
    if (middleLayer) middleLayer->setPosition(x * 0.25f, target_->getPositionY());
    // Must follow the move above, because placeForeground reads the level's new x.
    if (auto* level = dynamic_cast<BirdFlyGameLayer*>(target_)) level->placeForeground();
}

// The layer the bird flies in.

BirdFlyGameLayer* BirdFlyGameLayer::createLevel(MiniGameBirdFlyScene* game) {
    auto* level = createNode<BirdFlyGameLayer>(game);
    if (level) level->loadLevel();
    return level;
}

bool BirdFlyGameLayer::init(MiniGameBirdFlyScene* game) {
    if (!Layer::init()) return false;
    game_ = game;
    design_ = game->designSize();
    thresholds_ = {dynamicValue(2000), dynamicValue(3000), dynamicValue(5000)};
    nextSpawnX_ = dynamicValue(400);
    return true;
}

void BirdFlyGameLayer::loadLevel() {
    // The grass repeats along the ground; the strip is one screen and one period wide and keeps under the view.
    Texture* grass = TextureCache::instance().addImage(path("qianjing.png"));
    grass->setTexParameters({.repeatX = true, .repeatY = false, .linear = true});
    Size period = grass->contentSize();
    // With a window of 480 and a period of 100 the strip is 680 wide. It starts less than 100 left
    // of the view, so its right end still lies beyond the view.
    foreground_ = Sprite::createWithTexture(grass, {0, 0, window().width + 2 * period.width, period.height});
    foreground_->setAnchorPoint({0, 0});
    foreground_->setPosition(0, 0);
    addChild(foreground_, -1);

    bird_ = createNode<Bird>(this);
    birdSize_ = bird_->picture()->getContentSize();
    bird_->xSpeed = dynamicValue(2);
    bird_->setPosition(0.4f * design_.width, 0.5f * design_.height);
    addChild(bird_, 2);

    follow_ = BirdFollow::create(
        bird_, {0, 0, design_.width * dynamicValue(MiniGameBirdFlyScene::kWorldScreens), design_.height});
    follow_->middleLayer = game_->middleLayer();
    runAction(follow_);
    // One step at once, so that the camera and the grass are in place before the first frame.
    follow_->step(0);
    scheduleUpdate();
    setTouchEnabled(true);
}

void BirdFlyGameLayer::placeForeground() {
    if (!foreground_) return;
    float period = foreground_->getTexture()->contentSize().width;
    // The negated x is the view's left edge in this layer. At -380 with period 100 the strip
    // starts at 300; its jumps are whole periods and cannot be seen.
    foreground_->setPositionX(birdfly::stripStart(-getPositionX(), period));
}

void BirdFlyGameLayer::startAfter(float drift) {
    // The drift before the start must not use up the opening stretch: unscaled, a drift of 100
    // moves the first group from 400 to 500 and the balloons from 2000 to 2100.
    nextSpawnX_ += drift;
    thresholds_.balloons += drift;
    thresholds_.blackBalloons += drift;
    thresholds_.darkClouds += drift;
}

void BirdFlyGameLayer::update(float) {
    if (!game_->isPlaying() || bird_->flight() != Bird::Flight::Flying) return;
    CreatWhiteBalloon_BlackBalloon();
    // A lower limit, not a fixed speed: holding stops a fall at once but leaves the stronger push
    // of a balloon alone.
    if (holding && bird_->ySpeed < dynamicValue(3)) bird_->ySpeed = dynamicValue(3);
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    if (bird_->getPositionX() <= nextSpawnX_) return;
    // Indexed by Kind, in the order of the enum; groupFor returns just these four.
    static constexpr const char* kPicture[] = {"xin.png", "qiqiu1.png", "qiqiu2.png", "wuyun.png"};
    Kind kind = birdfly::groupFor(bird_->getPositionX(), thresholds_, createRandomInt(1, 99));
    birdfly::Count count = birdfly::countOf(kind);
    int n = createRandomInt(count.least, count.most);
    const float x0 = bird_->getPositionX() + 0.8f * design_.width;
    float x = x0;
    float previousWidth = 0;
    float top = window().height - dynamicValue(100);
    for (int i = 0; i < n; ++i) {
        auto* element = createNode<BirdFlyElement>(this, kind, kPicture[static_cast<int>(kind)], i);
        if (!element) continue;
        Size size = element->pictureSize();
        // Each member stands i steps from the first, its step drawn afresh: the group's spacing varies.
        x = x0 + static_cast<float>(i) * dynamicValue(static_cast<float>(createRandomInt(30, 50)) + previousWidth);
        // Feeds the next member's step: for i = 2, a draw of 40 and a width of 60 give x0 + 200,
        // unscaled.
        previousWidth = size.width;
        int y = 0;
        switch (kind) {
            case Kind::Heart:
                y = createRandomInt(whole(0.35f * design_.height), whole(top - size.height));
                break;
            case Kind::DarkCloud:
                y = createRandomInt(whole(0.5f * design_.height), whole(top - size.height));
                break;
            default:
                // Balloons start near or below the ground and climb into the bird's path through
                // risingSpeed.
                y = createRandomInt(whole(-0.1f * design_.height), whole(0.2f * design_.height));
                element->risingSpeed = dynamicValue(static_cast<float>(createRandomInt(1, 3)));
        }
        element->setPosition(x, static_cast<float>(y));
        addChild(element, 1);
        ++live_;
    }
    // Counted from the last member placed, so the bird must pass this whole group before the next
    // is made.
    nextSpawnX_ = x + dynamicValue(static_cast<float>(createRandomInt(150, 300)));
}

void BirdFlyGameLayer::touchesBegan(const TouchSet&) {
    if (touchEnabled_) holding = true;
}

void BirdFlyGameLayer::touchesEnded(const TouchSet&) {
    if (touchEnabled_) holding = false;
}

// The game.

Scene* MiniGameBirdFlyScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameBirdFlyScene* MiniGameBirdFlyScene::create() {
    return createNode<MiniGameBirdFlyScene>();
}

bool MiniGameBirdFlyScene::buildField() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, design_);
    // Must exist before the level, as loadLevel hands it to the camera.
    middle_ = Layer::create();
    addChild(middle_, 0);
    doubling_ = !MiniGameUtil::shouldShowHighRetinaImages();
    level_ = BirdFlyGameLayer::createLevel(this);
    if (!level_) return false;
    addChild(level_, 2);
    // Comes after the level, which each cloud and ground piece keeps a pointer to.
    LoadMiddleLayer();
    return true;
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    const float w = design_.width, h = design_.height;
    // Places 3 to 5 pieces from left to right and returns the x of the last, where recycle
    // continues. `file` and `y` are called per piece, so each gets its own picture and height.
    // With w = 480 the first stands between about 240 and 480.
    auto chain = [&](Kind kind, auto file, auto y) {
        float x = 0.2f * w;
        for (int k = 0, n = createRandomInt(3, 5); k < n; ++k) {
            auto* element = createNode<BirdFlyElement>(level_, kind, file(), k);
            x += static_cast<float>(createRandomInt(whole(0.3f * w), whole(0.8f * w)));
            element->setPosition(x, y());
            middle_->addChild(element, 0);
        }
        return x;
    };
    cloudEnd_ = chain(
        Kind::Cloud, [] { return numbered("yun%d.png", createRandomInt(1, 3)); },
        [&] { return static_cast<float>(createRandomInt(whole(0.4f * h), whole(0.6f * h))); });
    groundEnd_ = chain(
        Kind::Ground, [] { return numbered("bj%d.png", createRandomInt(3, 5)); }, [] { return 0.f; });
}

void MiniGameBirdFlyScene::recycle(BirdFlyElement* element) {
    const float w = design_.width, h = design_.height;
    // A reference, so the sum below is stored for the next piece: an end of 1000 with w = 480
    // moves to between 1240 and 1480. Clouds and ground keep separate ends.
    float& end = element->kind() == Kind::Cloud ? cloudEnd_ : groundEnd_;
    end += static_cast<float>(createRandomInt(whole(0.5f * w), whole(w)));
    float y =
        element->kind() == Kind::Cloud ? static_cast<float>(createRandomInt(whole(0.4f * h), whole(0.6f * h))) : 0;
    element->setPosition(end, y);
}

void MiniGameBirdFlyScene::started() {
    Bird* bird = level_->bird();
    bird->setFlight(Bird::Flight::Flying);
    bird->xSpeed = dynamicValue(3.5f);
    bird->ySpeed = dynamicValue(3);
    // The layer's x is negative once the view has scrolled, hence the absolute value.
    // GameTimeUpdate takes this offset off the distance.
    startOffset_ = std::abs(level_->getPositionX());
    level_->startAfter(startOffset_);
}

void MiniGameBirdFlyScene::update(float) {
    GameTimeUpdate();
    ChangeStateToResult();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    Bird* bird = level_->bird();
    if (!isPlaying() || bird->flight() != Bird::Flight::Flying) return;
    // The score is worked out anew from the distance and just the difference is added: at 1234
    // points, undoubled, it is 123, so a score of 120 gets 3.
    addScore(birdfly::scoreFor(bird->getPositionX() - startOffset_, doubling_) - score());
    tickClock();
    // Running out of time takes the controls away; comfirmGameOver stops play when the bird comes
    // down.
    if (frames() >= timeLimit()) level_->disableTouch();
}

void MiniGameBirdFlyScene::ChangeStateToResult() {
    // Runs on each frame, so the second test keeps endGame from being called again.
    if (state() == MiniGameState::Over && !isGameOverShown()) endGame();
}

void MiniGameBirdFlyScene::floatWord(const std::string& file, Vec2 world) {
    Sprite* word = Sprite::create(path(file));
    // The word belongs to the scene and not to the level, so it does not scroll away while it
    // rises.
    word->setPosition(convertToNodeSpace(world));
    addChild(word, 2);
    word->runAction(sequence(moveBy(0.3f, {0, dynamicValue(60)}), fadeOut(0.3f), removeSelf()));
}
