/*
 * Runs a ladder of clouds climbed one or two at a time with two buttons. After the first jump the
 * figure stays in place, and the clouds, the decorations and the middle ground move past it to the
 * lower left. A jump locks the buttons, moves the figure's index ahead, starts the movements and
 * ends in a callback. That callback judges the cloud landed on, adds the score or sets off the
 * bomb, lets old clouds go and unlocks the buttons. The frame update runs the clock and counts the
 * frames from a bomb to the end of the game.
 */
#include "minigames/JumpLadder/MiniGameJumpLadderScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "minigames/JumpLadder/JumpLadderRules.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getGetJumpLadderPath(file);
}

constexpr Vec2 kStep{62, 44};
constexpr float kJumpSeconds = 0.2f;
constexpr const char* kJumpSound = "touchWrong.mp3";
constexpr const char* kBoom = "WhackBoo_boom.mp3";

}  // namespace

const MiniGameSetup MiniGameJumpLadderScene::kSetup{
    .background = "beijing.png",
    .folder = &MiniGameUtil::getGetJumpLadderPath,
    .topBarZ = 3,
    .highScoreKey = "GAME_JUMPLADDER_HIGHSCORE",
};

// A cloud.

LadderProp* LadderProp::create(bool isBomb, int itemFlag) {
    // The prop starts with one reference, given up by release on failure or by autorelease on
    // success, so a caller keeps it by adding it to a parent or a Ref.
    auto* prop = new LadderProp();
    std::string own = isBomb ? "yun5.png" : numbered("yun%d.png", static_cast<int>(engine::lrand48() % 4 + 1));
    std::string cloud = isBomb ? "yun5.png" : numbered("yun%d.png", static_cast<int>(engine::lrand48() % 4 + 1));
    if (!prop->initWithFile(picture(own)) || !(prop->cloud_ = Sprite::create(picture(cloud)))) {
        prop->release();
        return nullptr;
    }
    if (isBomb) {
        prop->kind_ = kBomb;
        prop->item_ = Sprite::create(picture("zd.png"));
        prop->item_->runAction(forever(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1))));
    } else if (itemFlag < 0) {
        prop->kind_ = static_cast<int>(engine::lrand48() % 10 + 1);
        prop->item_ = Sprite::create(picture(numbered("daoju%d.png", prop->kind_)));
    }
    // The prop is the cloud's place; what shows is the cloud, which squashes and stretches all the time.
    prop->setOpacity(0);
    Size size = prop->getContentSize();
    Vec2 centre{size.width / 2, size.height / 2};
    prop->cloud_->setPosition(centre);
    prop->addChild(prop->cloud_);
    prop->cloud_->runAction(
        forever(sequence(scaleTo(0.1f, 0.9f, 1), scaleTo(0.1f, 1, 1), scaleTo(0.1f, 1, 0.9f), scaleTo(0.1f, 1, 1))));
    if (prop->item_) {
        prop->item_->setAnchorPoint({0.5f, 0.2f});
        prop->item_->setPosition(centre);
        prop->addChild(prop->item_, 1);
    }
    prop->autorelease();
    return prop;
}

void LadderProp::propFadeOut() {
    if (item_) item_->runAction(fadeOut(0.1f));
    // The dip changes the position and the endless squash only the scale, so both can run on the
    // cloud together. The prop itself, from whose position new clouds are placed, is not touched.
    cloud_->runAction(sequence(moveBy(0.05f, {0, dynamicValue(-10)}), moveBy(0.05f, {0, dynamicValue(10)})));
}

// The game.

Scene* MiniGameJumpLadderScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameJumpLadderScene* MiniGameJumpLadderScene::create() {
    return createNode<MiniGameJumpLadderScene>();
}

Vec2 MiniGameJumpLadderScene::step(int k) const {
    // Large pictures double the step: two clouds with s_ at 2 make 248 across and 176 up.
    return kStep * (s_ * static_cast<float>(k));
}

bool MiniGameJumpLadderScene::buildField() {
    s_ = MiniGameUtil::shouldShowHighRetinaImages() ? 2 : 1;
    ladderLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(ladderLayer_, design_);
    addChild(ladderLayer_, 1);
    buttonLayer_ = Layer::create();
    backgroundLayer_ = Layer::create();

    initDaojuBeijing();
    InitPropArray();
    middleGround_ = Sprite::create(picture("zhongjing.png"));
    middleGround_->setAnchorPoint({0, 0});
    middleGround_->setPosition(0, 0);
    backgroundLayer_->addChild(middleGround_, 0);

    oneStep_ =
        MenuItemImage::create(picture("anniu3.png"), picture("anniu4.png"), [this](Object*) { oneGridItemClick(); });
    twoStep_ =
        MenuItemImage::create(picture("anniu1.png"), picture("anniu2.png"), [this](Object*) { twoGridItemClick(); });
    Menu* menu = Menu::createWithItems({oneStep_, twoStep_});
    menu->alignItemsHorizontallyWithPadding(10 * s_);
    menu->setPosition(design_.width / 2, 0.15f * design_.height);
    buttonLayer_->addChild(menu);
    return true;
}

void MiniGameJumpLadderScene::addLayersTo(Scene* scene) {
    scene->addChild(buttonLayer_, 3);
    scene->addChild(backgroundLayer_, -1);
}

Sprite* MiniGameJumpLadderScene::newDecoration() {
    return Sprite::create(picture(numbered("beidaoju%d.png", static_cast<int>(engine::lrand48() % 6 + 1))));
}

void MiniGameJumpLadderScene::initDaojuBeijing() {
    for (Vec2 at : {Vec2{123, 342}, Vec2{262, 396}}) {
        Sprite* decoration = newDecoration();
        decoration->setPosition(at * s_);
        ladderLayer_->addChild(decoration, 0);
        decorations_.emplace_back(decoration);
    }
}

void MiniGameJumpLadderScene::InitPropArray() {
    for (int i = 0; i < 6; ++i) SortInitOneActor(i);
    // The sixth cloud is a bomb, so the count of clouds since the last one starts at zero here.
    sinceBomb_ = 0;
}

void MiniGameJumpLadderScene::SortInitOneActor(int i) {
    // The first cloud is plain, the next four carry fruit, and the sixth a bomb.
    LadderProp* cloud = LadderProp::create(i == 5, i >= 1 && i <= 4 ? -1 : 0);
    float width = cloud->cloud()->getContentSize().width;
    Vec2 at{0.6f * width + kStep.x * s_ * static_cast<float>(i),
            0.3f * design_.height + kStep.y * s_ * static_cast<float>(i)};
    cloud->setAnchorPoint({0.5f, 0.5f});
    cloud->setPosition(at);
    ladderLayer_->addChild(cloud, 1);
    clouds_.emplace_back(cloud);
    if (i == 0) {
        figure_ = Sprite::create(picture("ren1.png"));
        figure_->setAnchorPoint({0.6f, 0});
        figure_->setPosition(at);
        ladderLayer_->addChild(figure_, 2);
        figureCloud_ = 0;
    }
    logDebug("prop NUM = ", clouds_.size());
}

void MiniGameJumpLadderScene::setButtonsEnabled(bool enabled) {
    oneStep_->setEnabled(enabled);
    twoStep_->setEnabled(enabled);
}

void MiniGameJumpLadderScene::oneGridItemClick() {
    jump(1);
}

void MiniGameJumpLadderScene::twoGridItemClick() {
    jump(2);
}

void MiniGameJumpLadderScene::jump(int k) {
    if (bombHit_) return;
    setButtonsEnabled(false);
    Audio::instance().playEffect(kJumpSound);
    // The index moves at once while the clouds take 0.2 seconds to follow; the locked buttons keep
    // a second jump from starting in between.
    figureCloud_ += k;
    const float rise = kStep.y * s_;
    // The first jump carries the figure itself: for one cloud with s_ at 1 by 62 and 44, in an arc
    // of 66. Later ones leap 88 on the spot while the rest moves the other way. The first adds no
    // clouds, so a single step leaves four of the six ahead and a double three; later jumps add as
    // many as they pass and keep that number.
    if (firstJump_) {
        firstJump_ = false;
        figure_->runAction(jumpBy(kJumpSeconds, step(k), rise * (k == 1 ? 1.5f : 2.5f), 1));
    } else {
        figure_->runAction(jumpBy(kJumpSeconds, {0, 0}, rise * (k == 1 ? 2.0f : 3.0f), 1));
        moveBg(k);
    }
    // Four pictures of 0.05 seconds last as long as kJumpSeconds, so the callback judges the
    // landing as the movements end. If one of the two changes, the other has to follow.
    Animation* frames = minigames::flipBook(&MiniGameUtil::getGetJumpLadderPath,
                                            {"ren1.png", "ren2.png", "ren3.png", "ren4.png"}, 0.05f);
    frames->setRestoreOriginalFrame(true);
    figure_->runAction(sequence(animate(frames), call([this, k] {
                                    if (k == 1) {
                                        jumpOneGridEndCallBack();
                                    } else {
                                        jumpTwoGridEndCallBack();
                                    }
                                })));
}

void MiniGameJumpLadderScene::moveBg(int k) {
    if (middleGround_) {
        // Tested before this jump's movement, so the picture goes at the first jump that begins
        // with it more than its own width past the left edge. The null pointer then makes later
        // jumps skip it.
        bool gone = middleGround_->getPositionX() < -middleGround_->getContentSize().width;
        middleGround_->runAction(moveBy(kJumpSeconds, -step(k)));
        if (gone) {
            middleGround_->removeFromParentAndCleanup(true);
            middleGround_ = nullptr;
        }
    }
    updateBeiJingDaoju(k);
    ChangePropArray(k);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(int k) {
    Sprite* first = decorations_.front().get();
    // The front decoration is the older one, since new ones join at the back and enter from the
    // right. Each removal is matched by one addition, so the list stays at two.
    if (first->getPositionX() < -first->getContentSize().width) {
        first->removeFromParentAndCleanup(true);
        decorations_.erase(decorations_.begin());
        Sprite* decoration = newDecoration();
        Size size = decoration->getContentSize();
        // Drawn into named values, r1 before r2, as C++ does not fix the order of two calls among
        // a function's arguments.
        long r1 = engine::lrand48(), r2 = engine::lrand48();
        jumpladder::Jitter jitter = jumpladder::decorationJitter(r1, r2);
        decoration->setPosition(design_.width + size.width / 2 + static_cast<float>(jitter.x),
                                design_.height + size.height + static_cast<float>(jitter.y));
        ladderLayer_->addChild(decoration, 0);
        decorations_.emplace_back(decoration);
        logDebug("updateBeiJingDaoju daojuBeijing NUM = ", decorations_.size());
    }
    // The new decoration is already in the list and takes part in this jump's movement too,
    // starting from beyond the upper right corner.
    for (size_t i = 0; i < 2 && i < decorations_.size(); ++i)
        decorations_[i]->runAction(moveBy(kJumpSeconds, -step(k)));
}

void MiniGameJumpLadderScene::ChangePropArray(int k) {
    // New clouds are added before any of this jump's movements start: each is placed one step
    // beyond the last cloud and then gets the same moveBy as the others, so the spacing stays
    // even.
    addPropActor();
    if (k > 1) addPropActor();
    for (const Ref<LadderProp>& cloud : clouds_) cloud->runAction(moveBy(kJumpSeconds, -step(k)));
}

void MiniGameJumpLadderScene::addPropActor() {
    // A number is drawn only when it can matter: for the two clouds after a bomb isBomb says no
    // whatever it gets, so 0 is passed.
    bool bomb = jumpladder::isBomb(sinceBomb_, sinceBomb_ < 2 ? 0 : engine::lrand48());
    LadderProp* cloud = LadderProp::create(bomb, -1);
    sinceBomb_ = bomb ? 0 : sinceBomb_ + 1;
    cloud->setPosition(clouds_.back()->getPosition() + step(1));
    ladderLayer_->addChild(cloud, 1);
    clouds_.emplace_back(cloud);
    logDebug("addPropActor prop NUM = ", clouds_.size());
}

void MiniGameJumpLadderScene::jumpOneGridEndCallBack() {
    land(1);
    logDebug("jumpOneGridEndCallBack prop NUM = ", clouds_.size());
}

void MiniGameJumpLadderScene::jumpTwoGridEndCallBack() {
    land(2);
    logDebug("jumpTwoGridEndCallBack prop NUM = ", clouds_.size());
}

// Judges the cloud at figureCloud_, which jump has already moved ahead. A bomb hides its cloud and
// gives no points; otherwise the jump earns one point for each step.
void MiniGameJumpLadderScene::land(int k) {
    if (figureCloud_ < 0 || figureCloud_ >= static_cast<int>(clouds_.size())) return;
    LadderProp* cloud = clouds_[static_cast<size_t>(figureCloud_)].get();
    if (cloud->isBomb()) {
        cloud->stopAllActions();
        cloud->setVisible(false);
        propBombRunAction();
    } else {
        addScore(k);
        cloud->propFadeOut();
        // The clouds that have left at the left are let go, one a step jumped.
        for (int i = 0; i < k && !clouds_.empty(); ++i) {
            if (clouds_.front()->getPositionX() >= 0) continue;
            clouds_.front()->removeFromParentAndCleanup(true);
            clouds_.erase(clouds_.begin());
            // Erasing the front shifts every index down by one: a figure on cloud 3 stands on
            // cloud 2 afterwards. Without this the next landing would judge the wrong cloud.
            --figureCloud_;
        }
    }
    // After a bomb the buttons come back too, but bombHit_ makes jump return at once.
    setButtonsEnabled(true);
}

void MiniGameJumpLadderScene::propBombRunAction() {
    Sprite* blast = Sprite::create(picture("baozha_1.png"));
    blast->setPosition(figure_->getPosition());
    ladderLayer_->addChild(blast, 3);
    blast->runAction(animate(minigames::flipBook(&MiniGameUtil::getGetJumpLadderPath,
                                                 {"baozha_1.png", "baozha_2.png", "baozha_3.png"}, 0.1f)));
    Audio::instance().playEffect(kBoom);
    // From here hitBombProcess counts the frames, so the blast can play before the game ends.
    bombHit_ = true;
    bombCounter_ = 0;
}

void MiniGameJumpLadderScene::GameTimeUpdate() {
    if (tickClock()) endGame();
}

void MiniGameJumpLadderScene::hitBombProcess() {
    // Testing for equality calls endGame here on one frame only, even if the counter runs on.
    if (bombHit_ && ++bombCounter_ == kBombFrames) endGame();
}

void MiniGameJumpLadderScene::update(float) {
    if (!isPlaying()) return;
    GameTimeUpdate();
    hitBombProcess();
}
