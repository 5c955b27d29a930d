/*
 * Runs an order-matching game in which scoops are dropped one at a time onto a pile that must
 * equal the order when done is pressed. A drop turns both buttons off until the scoop's own update
 * reports its landing to the scene, which counts it. A right count makes the girl duck, and her
 * frame-by-frame steps swap the order while she is down. A wrong count, an extra scoop or the end
 * of the clock stops play, and the scene's update then counts the frames to the end.
 */
#include "minigames/GetIcecream/MiniGameGetIcecreamScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "minigames/GetIcecream/GetIcecreamRules.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getGetIcecreamPath(file);
}

constexpr const char* kSuccess = "touchWrong.mp3";
constexpr const char* kFailure = "touchCorrect.mp3";
constexpr float kMoveSeconds = 0.15f, kShake = 7.5f, kShakeSeconds = 0.05f;

// Up and down by the same amount, so the node ends where it began and repeated shakes do not add
// up.
void shake(Node* node) {
    node->runAction(sequence(moveBy(kShakeSeconds, {0, kShake}), moveBy(kShakeSeconds, {0, -kShake})));
}

}  // namespace

const MiniGameSetup MiniGameGetIcecreamScene::kSetup{
    .background = "gj.png",
    .folder = &MiniGameUtil::getGetIcecreamPath,
    .topBarZ = 5,
    .highScoreKey = "GAME_ICECREAM_HIGHSCORE",
};

// The girl.

bool Girl::init(MiniGameGetIcecreamScene* game) {
    if (!Sprite::init()) return false;
    game_ = game;
    const Size design = game->designSize();
    body_ = Sprite::create(picture("nvhai.png"));
    size_ = body_->getContentSize();
    body_->setPosition(design.width / 2, size_.height / 2);
    addChild(body_);
    // feature works from game_ and size_, so both are set before the first call. The hand
    // positions below appear again in AddGirlToScene, where the scoops are laid on the hands;
    // change them together.
    leftBrow_ = feature("meizuo1.png", {0, 1}, 30.5f, 57.5f);
    rightBrow_ = feature("meiyou1.png", {0, 1}, 82.5f, 57.5f);
    leftEye_ = feature("yanzuo1.png", {0, 1}, 29.5f, 65);
    rightEye_ = feature("yanyou1.png", {0, 1}, 80.5f, 65);
    mouth_ = feature("zui1.png", {0, 1}, 55.5f, 97.5f);
    leftHand_ = feature("zuoshou.png", {1, 1}, 23.5f, 111.5f);
    rightHand_ = feature("youshou.png", {0, 1}, 117.5f, 111.5f);
    handWidth_ = leftHand_->getContentSize().width;
    blinkInterval_ = createRandomInt(60, 180);
    scheduleUpdate();
    return true;
}

// x and y count from the top left corner of the body picture, with y downwards, hence the
// subtraction from the top.
Sprite* Girl::feature(const char* file, Vec2 anchor, float x, float y) {
    const float left = game_->designSize().width / 2 - size_.width / 2, top = size_.height;
    Sprite* part = Sprite::create(picture(file));
    part->setAnchorPoint(anchor);
    part->setPosition(left + dynamicValue(x), top - dynamicValue(y));
    addChild(part);
    return part;
}

void Girl::update(float) {
    if (!game_->isPlaying()) return;
    GirlBlinkProcess();
    RightHandShake();
    GirlDownAndUpProcess();
}

// Sets the state only. The next GirlDownAndUpProcess starts the movement, taking a count of 0 as
// the first frame.
void Girl::duck() {
    move_ = Move::Ducking;
    moveCounter_ = 0;
}

void Girl::GirlDownAndUpProcess() {
    if (move_ == Move::Ducking) {
        if (moveCounter_ == 0) {
            stopAllActions();
            runAction(moveTo(kMoveSeconds, {0, -size_.height}));
            game_->AllIceCreamDownAndUp(true);
        }
        // The swap comes on the 11th frame of the duck. At 60 frames a second the move of 0.15
        // seconds takes 9, so she is down by then.
        if (++moveCounter_ < kMoveFrames) return;
        move_ = Move::Returning;
        moveCounter_ = 0;
        // The new scoops are made one girl height below their place, and the upward move then goes
        // to whatever is in scoops_. The other way round, the old scoops would rise and the new
        // order would stay below.
        game_->ChangIceCreamMatrix();
        runAction(moveTo(kMoveSeconds, {0, 0}));
        game_->AllIceCreamDownAndUp(false);
        lookHappy();
        // A scoop dropped during the duck may have been cleared away before it landed, and its
        // landing is what would have turned the buttons on again.
        game_->enableButtons();
    } else if (move_ == Move::Returning) {
        if (++moveCounter_ < kMoveFrames) return;
        move_ = Move::Idle;
        blinkInterval_ = createRandomInt(60, 180);
        blinkCounter_ = 0;
    }
}

void Girl::GirlBlinkProcess() {
    // A test for equality is enough because the count returns to 0 whenever a new interval is
    // drawn. Eyes stay open for 60 to 180 frames and closed for 12 to 36.
    if (move_ != Move::Idle || ++blinkCounter_ != blinkInterval_) return;
    blinkCounter_ = 0;
    eyesClosed_ = !eyesClosed_;
    minigames::showPicture(leftEye_, picture(eyesClosed_ ? "yanzuo2.png" : "yanzuo1.png"));
    minigames::showPicture(rightEye_, picture(eyesClosed_ ? "yanyou2.png" : "yanyou1.png"));
    blinkInterval_ = eyesClosed_ ? createRandomInt(12, 36) : createRandomInt(60, 180);
}

void Girl::RightHandShake() {
    // A shake asked for while she is moving waits in the flag until she is idle.
    if (move_ != Move::Idle || !shakeRightHand_) return;
    shakeRightHand_ = false;
    shake(rightHand_);
}

void Girl::lookSad() {
    minigames::showPicture(leftBrow_, picture("meizuo2.png"));
    minigames::showPicture(rightBrow_, picture("meiyou2.png"));
    minigames::showPicture(mouth_, picture("zui2.png"));
    minigames::showPicture(leftEye_, picture("yanzuo1.png"));
    minigames::showPicture(rightEye_, picture("yanyou1.png"));
    eyesClosed_ = false;
}

// The eyes are opened too, as the duck may have begun in mid-blink; eyesClosed_ has to match the
// pictures for the next blink to close them.
void Girl::lookHappy() {
    minigames::showPicture(leftBrow_, picture("meizuo1.png"));
    minigames::showPicture(rightBrow_, picture("meiyou1.png"));
    minigames::showPicture(mouth_, picture("zui1.png"));
    minigames::showPicture(leftEye_, picture("yanzuo1.png"));
    minigames::showPicture(rightEye_, picture("yanyou1.png"));
    eyesClosed_ = false;
}

// A scoop.

bool IceCream::init(MiniGameGetIcecreamScene* game, int flavour) {
    if (!initWithFile(picture(numbered("bjl%d.png", flavour)))) return false;
    game_ = game;
    return true;
}

void IceCream::fall(Vec2 target) {
    falling_ = true;
    counter_ = 0;
    target_ = target;
    runAction(moveTo(kMoveSeconds, target));
}

void IceCream::update(float) {
    if (!game_->isPlaying() || !isFalling()) return;
    // Landing goes by the frame count and not by the end of the action. On the ninth frame the
    // action is stopped and the scoop put exactly on its target, so the pile is even if the move
    // was not quite done.
    if (++counter_ < kFallFrames) return;
    landed_ = true;
    stopAllActions();
    setPosition(target_);
    game_->scoopLanded();
}

// The game.

Scene* MiniGameGetIcecreamScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameGetIcecreamScene* MiniGameGetIcecreamScene::create() {
    return createNode<MiniGameGetIcecreamScene>();
}

bool MiniGameGetIcecreamScene::buildField() {
    // The scoop size comes first because AddGirlToScene works out the hand positions with it, and
    // InitIceCreamMatrix in turn needs those positions.
    scoopSize_ = TextureCache::instance().addImage(picture("bjl1.png"))->contentSize();
    buttonLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleBottom(buttonLayer_, design_);
    AddGirlToScene();
    InitIceCreamMatrix();

    MenuItemImage* done = MenuItemImage::create(picture("anniu1.png"), picture("anniu1_1.png"),
                                                [this](Object* sender) { TouchRight(sender); });
    MenuItemImage* drop = MenuItemImage::create(picture("anniu2.png"), picture("anniu2_1.png"),
                                                [this](Object* sender) { TouchDownIceCream(sender); });
    Size button = done->getContentSize();
    done->setPosition(button.width / 2, button.height / 2);
    drop->setPosition(design_.width - button.width / 2, button.height / 2);
    Menu* menu = Menu::createWithItems({done, drop});
    menu->setPosition(0, 0);
    buttonLayer_->addChild(menu);
    return true;
}

void MiniGameGetIcecreamScene::addLayersTo(Scene* scene) {
    scene->addChild(buttonLayer_, 2);
}

void MiniGameGetIcecreamScene::AddGirlToScene() {
    girl_ = createNode<Girl>(this);
    addChild(girl_, 0);
    const float left = design_.width / 2 - girl_->width() / 2, top = girl_->height(), hw = girl_->handWidth();
    // Each pile stands over the middle of a hand. The left hand is placed by its right edge, so
    // half a hand is taken off; the right one is placed by its left edge, so half is added.
    orderBase_ = {left + dynamicValue(23.5f) - hw / 2, top - dynamicValue(111.5f) + scoopSize_.height / 4};
    lowerOrderBase_ = orderBase_ - Vec2{0, girl_->height()};
    dropBase_ = {left + dynamicValue(117.5f) + hw / 2, top - dynamicValue(111.5f) + scoopSize_.height / 4};
}

void MiniGameGetIcecreamScene::InitIceCreamMatrix() {
    for (int k = 0; k < orderSize_; ++k) {
        InitOneIceCream(orderBase_.x, orderBase_.y + static_cast<float>(k) * scoopSize_.height / 2);
    }
}

void MiniGameGetIcecreamScene::InitOneIceCream(float x, float y) {
    IceCream* scoop = createNode<IceCream>(this, createRandomInt(1, 3));
    scoop->setPosition(x, y);
    auto degrees = static_cast<float>(createRandomInt(0, 5));
    scoop->setRotation(createRandomInt(0, 100) < 51 ? degrees : -degrees);
    addChild(scoop, 0);
    // Height alone tells a dropped scoop from one of an order, so order scoops must not be placed
    // above the design height. With two caught and scoops 40 high, the target lies 40 above
    // dropBase_.
    if (y > design_.height) {
        scoop->fall(dropBase_ + Vec2{0, static_cast<float>(caught_) * scoopSize_.height / 2});
    }
    scoops_.emplace_back(scoop);
    scoop->scheduleUpdate();
}

void MiniGameGetIcecreamScene::TouchDownIceCream(Object*) {
    if (!isPlaying() || !dropEnabled_) return;
    InitOneIceCream(dropBase_.x, design_.height + scoopSize_.height);
    // Done goes off as well, so that no count is judged with a scoop in the air; scoopLanded turns
    // both on again.
    dropEnabled_ = doneEnabled_ = false;
}

void MiniGameGetIcecreamScene::TouchRight(Object*) {
    if (!isPlaying() || !doneEnabled_) return;
    if (geticecream::donePressed(caught_, orderSize_) == geticecream::Done::NewOrder) {
        girl_->duck();
        Audio::instance().playEffect(kSuccess);
    } else {
        stopPlay();
        Audio::instance().playEffect(kFailure);
    }
}

// An extra scoop is only counted here. The next GameOverUpdate compares the numbers, so an order
// of 3 ends the game after the fourth landing.
void MiniGameGetIcecreamScene::scoopLanded() {
    enableButtons();
    ++caught_;
    girl_->shakeRightHand();
    shakeRightScoops_ = true;
    Audio::instance().playEffect(numbered("slRight%d.mp3", createRandomInt(1, 3)));
}

void MiniGameGetIcecreamScene::ConfirmIceCreamNum() {
    // After an order of 4 only 3 or 5 can follow. The opening order of 2 lies outside the range,
    // so the first draw is always taken.
    orderSize_ = geticecream::nextOrder(previousOrderSize_, createRandomInt);
    previousOrderSize_ = orderSize_;
}

// Clears both piles and sets up the next order. The points are given here and not at the button
// press, so they are not scored if the clock runs out during the duck. caught_ goes back to 0, or
// the next drop would aim at the height of the old pile.
void MiniGameGetIcecreamScene::ChangIceCreamMatrix() {
    for (const Ref<IceCream>& scoop : scoops_) {
        scoop->setVisible(false);
        scoop->removeFromParentAndCleanup(true);
    }
    scoops_.clear();
    ConfirmIceCreamNum();
    for (int k = 0; k < orderSize_; ++k) {
        InitOneIceCream(lowerOrderBase_.x, lowerOrderBase_.y + static_cast<float>(k) * scoopSize_.height / 2);
    }
    caught_ = 0;
    addScore(10);
}

// The scoops are children of the scene and not of the girl, so they need a move of their own; the
// same distance and time as hers keep them with her hands.
void MiniGameGetIcecreamScene::AllIceCreamDownAndUp(bool down) {
    Vec2 by{0, down ? -girl_->height() : girl_->height()};
    for (const Ref<IceCream>& scoop : scoops_) scoop->runAction(moveBy(kMoveSeconds, by));
}

void MiniGameGetIcecreamScene::AllRightIceShake() {
    if (!shakeRightScoops_) return;
    shakeRightScoops_ = false;
    for (const Ref<IceCream>& scoop : scoops_) {
        if (scoop->getPositionX() > design_.width / 2) shake(scoop.get());
    }
}

void MiniGameGetIcecreamScene::GameTimeUpdate() {
    // Stops play instead of calling endGame, so that this ending also passes through the sad face
    // in GameOverUpdate.
    if (tickClock()) stopPlay();
}

void MiniGameGetIcecreamScene::GameOverUpdate() {
    if (isPlaying() && geticecream::overfilled(caught_, orderSize_)) stopPlay();
    if (state() != MiniGameState::Over) return;
    // Every ending shows her sad face first, and the overlay a second later.
    if (endCounter_ == 0) {
        girl_->lookSad();
        Audio::instance().playEffect(kFailure);
    }
    // The test for equality makes endGame run once, on the 60th frame after play has stopped.
    if (++endCounter_ == kSadFrames) endGame();
}

void MiniGameGetIcecreamScene::update(float) {
    // Stands before the isPlaying test because its count has to go on after play has stopped.
    GameOverUpdate();
    if (!isPlaying()) return;
    GameTimeUpdate();
    AllRightIceShake();
}
