/*
 * Tosses a steak between pans: it hops by itself in its pan, and a press on the arrow under that
 * pan throws it to a random one for points. TouchTurnOverArrow draws target_, hands the move to
 * the steak and shakes the pan. The steak's own update starts the jump, steps it, and on the last
 * step calls landed, which writes the new pan number into the steak. Pan numbers and arrow tags
 * count from 1, while the building loops and Pan::init count from 0.
 */
#include "minigames/TurnOverMeat/MiniGameTurnOverMeatScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;
namespace rules = turnovermeat;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getTrunOverMeatPath(file);
}

/// Pictures "name_1.png" to "name_count.png", `delay` seconds each.
Animation* numberedFlipBook(std::string_view format, int count, float delay) {
    Animation* animation = Animation::create();
    for (int i = 1; i <= count; ++i) animation->addSpriteFrameWithFileName(picture(numbered(format, i)));
    animation->setDelayPerUnit(delay);
    return animation;
}

constexpr float kW = 320, kH = 480;
/// The fires stand a quarter of the width apart, a third of the way up; the arrows lie under them.
constexpr float kFireY = kH * 0.33f;
// The centre of a column: i = 0 gives 40, i = 1 gives 120. Fires, pans and arrows share it, which
// keeps an arrow under its pan.
constexpr float columnX(int i) {
    return kW * 0.25f * (static_cast<float>(i) + 0.5f);
}
// At 60 frames a second, 23 frames outlast the pan's 7 pictures of 0.05 s (0.35 s, 21 frames), and
// 48 frames are 0.8 s, the length of both effect sequences.
constexpr int kShakeFrames = 23, kEffectFrames = 48;
constexpr int kKitchenZ = -2, kButtonLayerZ = 2;

}  // namespace

const MiniGameSetup MiniGameTurnOverMeatScene::kSetup{
    .background = nullptr,
    .folder = &MiniGameUtil::getTrunOverMeatPath,
    .topBarZ = 5,
    .highScoreKey = "GAME_TURNMEAT_HIGHSCORE",
};

// A pan.

bool Pan::init(MiniGameTurnOverMeatScene* game, int index) {
    if (!Sprite::init()) return false;
    game_ = game;
    const float x = columnX(index);
    fire_ = Sprite::create(picture("fire_1.png"));
    fire_->setPosition(x, kFireY);
    fire_->runAction(
        forever(animate(minigames::flipBook(&MiniGameUtil::getTrunOverMeatPath, {"fire_1.png", "fire_2.png"}, 0.05f))));
    addChild(fire_);
    pan_ = Sprite::create(picture("guo_1.png"));
    // The children carry the column position and the Pan node itself is not moved, so the game
    // uses pan()->getPosition() directly to place the steak and the effect.
    pan_->setPosition(x, kFireY + fire_->getContentSize().height);
    addChild(pan_);
    setTag(MiniGameTurnOverMeatScene::kFirstPanTag + index);
    scheduleUpdate();
    return true;
}

void Pan::update(float) {
    if (!game_->isPlaying() || !shaking_) return;
    ++shakeFrames_;
    // The flip-book starts on count 1 alone; the reset to 0 below lets the next shake start it
    // again.
    if (shakeFrames_ == 1) pan_->runAction(animate(numberedFlipBook("guo_%d.png", 7, 0.05f)));
    if (shakeFrames_ == kShakeFrames) {
        pan_->stopAllActions();
        minigames::showPicture(pan_, picture("guo_1.png"));
        shakeFrames_ = 0;
        shaking_ = false;
    }
}

// The steak.

bool Meat::init(MiniGameTurnOverMeatScene* game, int pan) {
    if (!Sprite::initWithFile(picture("meet1_1.png"))) return false;
    game_ = game;
    pan_ = pan;
    scheduleUpdate();
    return true;
}

void Meat::update(float) {
    if (!game_->isPlaying()) return;
    // A due jump is set up first, so its first frame is already counted in the same update.
    ChangeMetToJump();
    MeatChangePostion();
}

void Meat::ChangeMetToJump() {
    switch (move_) {
        case Move::Hop:
            // After kRestFrames frames of rest the steak arms itself, and the next test starts the
            // hop in the same call. ChangeMetToJumpProcess disarms it again, so a jump is set up
            // once.
            if (resting_ && ++restFrames_ >= rules::kRestFrames) {
                armed_ = true;
                resting_ = false;
            }
            if (!resting_ && armed_) {
                ChangeMetToJumpProcess(0, 1);
                minigames::showPicture(this, picture("meet1_1.png"));
                MeatRunJumpAction(1);
            }
            break;
        case Move::Flip:
            if (!armed_) break;
            ChangeMetToJumpProcess(0, 2);
            minigames::showPicture(this, picture("meet1_1.png"));
            MeatRunJumpAction(1);
            break;
        case Move::Right:
        case Move::Left: {
            if (!armed_) break;
            // A signed count of pans: from pan 1 to pan 3 it is 2, from 3 to 1 it is -2, so the
            // distance also carries the direction.
            const int d = game_->targetPan() - pan_;
            ChangeMetToJumpProcess(static_cast<float>(d) * game_->panSize().width, d);
            // The value of Move becomes part of the picture name, so renumbering the enum changes
            // which files load.
            const int kind = static_cast<int>(move_);
            minigames::showPicture(this, picture(numbered("meet%d_1.png", kind)));
            MeatRunJumpAction(kind);
            break;
        }
    }
}

// Prepares a jump of totalSteps_ steps. The sideways step stays constant, while the upward step
// starts at the rise and changes by gravity_ after each move; n selects both values from the
// rules.
void Meat::ChangeMetToJumpProcess(float distance, int n) {
    armed_ = false;
    divider_ = 0;
    stopAllActions();
    steps_ = 0;
    totalSteps_ = rules::kSteps;
    const rules::Jump jump = rules::jumpOver(n);
    dx_ = distance / static_cast<float>(totalSteps_);
    dy_ = dynamicValue(jump.rise);
    gravity_ = dynamicValue(jump.gravity);
    resting_ = false;
}

void Meat::MeatRunJumpAction(int kind) {
    // The flip-book lasts as long as the jump: 13 pictures of 0.1 s.
    runAction(animate(numberedFlipBook(numbered("meet%d", kind) + "_%d.png", rules::kSteps, 0.1f)));
}

void Meat::MeatChangePostion() {
    if (resting_) return;
    if (++divider_ < rules::kFramesPerStep) return;
    divider_ = 0;
    setPosition(getPosition() + Vec2{dx_, dy_});
    // Added after the move, so the first step uses the full rise. Over 13 steps the height sums to
    // 13 times the rise plus 78 times gravity_, which is zero when the rise is -6 times gravity_.
    dy_ += gravity_;
    if (++steps_ < totalSteps_) return;
    resting_ = true;
    restFrames_ = 0;
    move_ = Move::Hop;
    // pan_ goes by reference: landed overwrites it after a toss and leaves it alone after a hop.
    game_->landed(pan_);
    stopAllActions();
    minigames::showPicture(this, picture("meet1_1.png"));
}

// The game.

Scene* MiniGameTurnOverMeatScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameTurnOverMeatScene* MiniGameTurnOverMeatScene::create() {
    return createNode<MiniGameTurnOverMeatScene>();
}

bool MiniGameTurnOverMeatScene::buildField() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, design_);
    buttons_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleBottom(buttons_, design_);
    // The kitchen stands pinned as the game is, so that its burners stay under the fires on every window; the
    // picture runs on above and beside the design to fill the rest.
    kitchen_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleBottom(kitchen_, design_);
    Sprite* stove = Sprite::create(picture("bj_cf.png"));
    stove->setAnchorPoint({0.5f, 0});
    stove->setPosition(design_.width * 0.5f, 0);
    kitchen_->addChild(stove);

    // The pans come first because AddPanToScene sets panSize_ and base_, which place the steak.
    AddPanToScene();
    AddMeatToScene();
    arrows_ = Menu::create();
    arrows_->setPosition(0, 0);
    buttons_->addChild(arrows_);
    for (int i = 0; i < rules::kPans; ++i) {
        MenuItemImage* arrow = MenuItemImage::create(picture("up_1.png"), picture("up_2.png"),
                                                     [this](Object* sender) { TouchTurnOverArrow(sender); });
        arrow->setTag(i + 1);
        arrow->setPosition(columnX(i), arrow->getContentSize().height * 0.5f);
        arrows_->addChild(arrow);
    }
    ten_ = Sprite::create(picture("zi_10.png"));
    ten_->setPosition(kW / 2, kH / 2);
    ten_->setVisible(false);
    buttons_->addChild(ten_);
    praise_ = Sprite::create(picture("cool.png"));
    praise_->setPosition(kW / 2, kH * 0.6f);
    praise_->setVisible(false);
    buttons_->addChild(praise_);
    return true;
}

void MiniGameTurnOverMeatScene::addLayersTo(Scene* scene) {
    scene->addChild(kitchen_, kKitchenZ);
    scene->addChild(buttons_, kButtonLayerZ);
}

void MiniGameTurnOverMeatScene::AddPanToScene() {
    for (int i = 0; i < rules::kPans; ++i) {
        auto* pan = createNode<Pan>(this, i);
        addChild(pan);
        if (i == 0) {
            panSize_ = pan->pan()->getContentSize();
            base_ = pan->pan()->getPosition();
        }
    }
}

void MiniGameTurnOverMeatScene::AddMeatToScene() {
    const int pan = createRandomInt(1, rules::kPans);
    meat_ = createNode<Meat>(this, pan);
    // Pan 3 lies two pan widths right of base_. The pans themselves stand 80 apart by columnX, so
    // steak and pan line up when guo_1.png is 80 wide.
    meat_->setPosition(base_.x + static_cast<float>(pan - 1) * panSize_.width, base_.y + 0.08f * panSize_.height);
    addChild(meat_);
}

Pan* MiniGameTurnOverMeatScene::pan(int number) const {
    return dynamic_cast<Pan*>(getChildByTag(kFirstPanTag + number - 1));
}

MenuItem* MiniGameTurnOverMeatScene::arrow(int number) const {
    return dynamic_cast<MenuItem*>(arrows_->getChildByTag(number));
}

void MiniGameTurnOverMeatScene::landed(int& pan) {
    if (!targetPending_) return;
    pan = target_;
    targetPending_ = false;
}

void MiniGameTurnOverMeatScene::TouchTurnOverArrow(Object* sender) {
    if (!isPlaying()) return;
    Audio::instance().playEffect("button.wav");
    const auto* arrow = dynamic_cast<Node*>(sender);
    // The click has already sounded, but the press counts only on the arrow of the steak's pan and
    // while the steak rests.
    if (!arrow || arrow->getTag() != meat_->pan() || !meat_->isResting()) return;
    // This may be the steak's own pan again. It is drawn before the toss because moveTo needs it
    // to choose the kind of move.
    target_ = createRandomInt(1, rules::kPans);
    meat_->toss(rules::moveTo(meat_->pan(), target_));
    Pan* tossed = pan(arrow->getTag());
    tossed->shake();
    addScore(rules::kPointsForAToss);
    AddEffectToScene(tossed->pan()->getPosition());
    targetPending_ = true;
}

void MiniGameTurnOverMeatScene::AddEffectToScene(Vec2 point) {
    // A toss made while an effect runs still scores but shows no new effect.
    if (effectRunning_) return;
    ten_->stopAllActions();
    ten_->setPosition(point);
    // The fade-out of the previous effect ends at opacity 0, so it has to be restored.
    ten_->setOpacity(255);
    ten_->setVisible(true);
    ten_->runAction(sequence(moveBy(0.5f, {0, kH * 0.1f}), fadeOut(0.3f)));
    minigames::showPicture(praise_, picture(rules::praiseFor(createRandomInt(0, 90))));
    praise_->stopAllActions();
    praise_->setOpacity(0);
    praise_->setVisible(true);
    praise_->runAction(sequence(fadeIn(0.4f), fadeOut(0.4f)));
    effectRunning_ = true;
    effectFrames_ = 0;
}

void MiniGameTurnOverMeatScene::EffectProcess() {
    // This count, not the end of the actions, closes the effect and lets the next toss show one.
    if (!effectRunning_ || ++effectFrames_ < kEffectFrames) return;
    effectRunning_ = false;
    ten_->setVisible(false);
    praise_->setVisible(false);
    praise_->setPosition(kW / 2, kH * 0.6f);
}

void MiniGameTurnOverMeatScene::GameTimeUpdate() {
    if (tickClock()) endGame();
}

void MiniGameTurnOverMeatScene::update(float) {
    if (!isPlaying()) return;
    GameTimeUpdate();
    EffectProcess();
}
