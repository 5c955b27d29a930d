/*
 * Shows the two overlays that close a game. Game over fades in, and its OK button asks the
 * delegate for the result, then takes the overlay away. The result overlay gets its numbers first
 * and builds its panel from them; a frame counter holds back its Done button, which then pops the
 * scene. In both, the pictures are children of a dimming layer, and scene() wraps the overlay in a
 * holder node for the game to attach.
 */
#include "minigames/framework/MiniGameEndLayers.h"

#include "app/services/DesignSize.h"
#include "app/services/JXAD.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "minigames/framework/GameScenes.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::addAt;
using minigames::commonButton;
using minigames::commonSprite;
using minigames::numberLabel;

namespace {

constexpr int kDimmed = 150;

Vec2 designCentre() {
    return {kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2};
}

}  // namespace

// Game over.

Node* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    Scene* holder = Scene::create();
    if (MiniGameGameOver* overlay = create()) {
        // The delegate arrives after init() has run, so init() must not use it; the OK button
        // reads it only when tapped.
        overlay->delegate_ = delegate;
        holder->addChild(overlay, 1);
    }
    return holder;
}

MiniGameGameOver* MiniGameGameOver::create() {
    return createNode<MiniGameGameOver>();
}

bool MiniGameGameOver::init() {
    if (!MiniGameBaseLayer::init()) return false;
    dimming_ = minigames::overlayDimming(0);
    addChild(dimming_);

    Sprite* panel = commonSprite("newpannel.png");
    panel->setPosition(designCentre());
    panel->setScale(0.01f);
    dimming_->addChild(panel);
    addAt(panel, commonSprite("gameOver.png"), 0.5f, 0.8f);
    addAt(panel, commonSprite("newzi.png"), 0.5f, 0.6f);
    MenuItemImage* ok = commonButton("ok1.png", "ok2.png", [this](Object* sender) { actionEndCallback(sender); });
    Size panelSize = panel->getContentSize();
    ok->setPosition(panelSize.width * 0.5f, panelSize.height * 0.3f);
    Menu* menu = Menu::createWithItem(ok);
    menu->setPosition(0, 0);
    panel->addChild(menu);

    // Counted from init(), the dimming is full at 0.3 s, the interstitial is asked for at 0.5 s,
    // and the panel starts to grow at 0.7 s and is full size at 1 s.
    panel->runAction(sequence(delay(0.7f), scaleTo(0.3f, 1)));
    dimming_->setOpacity(0);
    dimming_->runAction(fadeTo(0.3f, kDimmed));
    scheduleOnce(
        TimerKey("loadADInterstitial"), [this](float) { loadADInterstitial(); }, 0.5f);
    return true;
}

void MiniGameGameOver::actionEndCallback(Object*) {
    if (answered_) return;
    // Set before the delegate is called, so that a second tap, even during ToResult(), cannot ask
    // for another result.
    answered_ = true;
    // ToResult() belongs to the game and may remove this overlay; the extra reference keeps the
    // object alive for the close() that follows.
    Ref<MiniGameGameOver> keep(this);
    if (delegate_) delegate_->ToResult();
    close();
}

void MiniGameGameOver::close() {
    // Without a parent the overlay is already off the scene and there is nothing to do. Only the
    // overlay goes; the holder made by scene() stays where the game put it.
    if (getParent()) removeFromParentAndCleanup(true);
}

void MiniGameGameOver::loadADInterstitial() {
    JXAD::showInterstritial();
}

// The result.

Node* MiniGameResult::scene(int score, int coins, int highScore) {
    Scene* holder = Scene::create();
    if (MiniGameResult* result = create()) {
        result->score_ = score;
        result->coins_ = coins;
        result->highScore_ = highScore;
        // The labels are made once from the score fields, so this has to come after they are set,
        // and after init(), which makes the dimming layer the panel goes on.
        result->initResultLayer();
        holder->addChild(result, 0);
    }
    return holder;
}

MiniGameResult* MiniGameResult::create() {
    return engine::createNodeWith<MiniGameResult>([](MiniGameResult* result) {
        result->gameId_ = globle_GameId;
        return result->init();
    });
}

bool MiniGameResult::init() {
    if (!Layer::init()) return false;
    dimming_ = minigames::overlayDimming(0);
    addChild(dimming_);
    scheduleUpdate();
    return true;
}

void MiniGameResult::initResultLayer() {
    Sprite* bar = commonSprite("resultBar.png");
    bar->setPosition(designCentre());
    addAt(bar, commonSprite("gameOver.png"), 0.5f, 0.87f);
    addAt(bar, commonSprite("score.png"), 0.5f, 0.77f);
    addAt(bar, numberLabel("redNumber_", score_), 0.5f, 0.6f);
    addAt(bar, commonSprite("hs.png"), 0.5f, 0.51f);
    addAt(bar, numberLabel("greenNumber_", highScore_), 0.5f, 0.35f);
    MenuItemImage* done = commonButton("done1.png", "done2.png", [this](Object* sender) { Quit(sender); });
    Size barSize = bar->getContentSize();
    done->setPosition(barSize.width * 0.5f, barSize.height * 0.23f);
    Menu* menu = Menu::createWithItem(done);
    menu->setPosition(0, 0);
    bar->addChild(menu);

    bar->setScale(0.3f);
    dimming_->addChild(bar);
    bar->runAction(scaleTo(0.3f, 1));
    dimming_->runAction(fadeTo(0.3f, kDimmed));
}

void MiniGameResult::update(float) {
    // The 30th update finds 29 here, sets ready_ and puts the counter back to 29. The 31st brings
    // it to 30 and the 32nd to 31, which is kFirstDoneFrame, so Done first answers after 32
    // updates.
    int before = counter_++;
    if (!ready_ && before == kReadyFrame) {
        ready_ = true;
        counter_ = kReadyFrame;
    }
}

void MiniGameResult::Quit(Object*) {
    if (!isReady() || done_) return;
    // A second tap would otherwise pop one more scene, the one beneath the game.
    done_ = true;
    Audio::instance().playEffect("button.wav");
    Director::instance().popScene();
}

void MiniGameResult::upLoadData() {
    auto& store = UserDefaults::instance();
    // Adds to the stored balance, with a missing key counting as 0: 120 stored and 7 won make 127.
    store.setIntegerForKey("F_GAME_COIN", store.getIntegerForKey("F_GAME_COIN", 0) + coins_);
    (void)store.flush();
}

void MiniGameResult::initGameOver() {
    title_ = commonSprite("gameOver.png");
    title_->setPosition(designCentre());
    title_->setScale(0.3f);
    dimming_->addChild(title_);
    // The title grows for 1 s and then fades for 0.5 s, so it is gone after 1.5 s while the
    // dimming stays.
    title_->runAction(sequence(scaleTo(1, 1.2f), fadeOut(0.5f)));
    dimming_->setOpacity(0);
    dimming_->runAction(fadeTo(0.5f, kDimmed));
}
