/*
 * Puts a game's scene together and carries the game from its start overlay to its result. The
 * derived game is created and initialised first, then joined on the scene by its bar and overlay.
 * The overlay calls goStart, the game then drives the clock itself, and endGame leads through the
 * game-over overlay to ToResult. Overlays are added to the layer's parent, so the layer must
 * already stand on a scene.
 */
#include "minigames/framework/MiniGamePlayLayer.h"

#include "app/services/DesignSize.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefaults.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameEndLayers.h"
#include "minigames/framework/MiniGameStartLayers.h"

using namespace engine;

Scene* MiniGamePlayLayer::sceneOf(const MiniGameSetup& setup, const std::function<MiniGamePlayLayer*()>& create) {
    Scene* scene = Scene::create();
    if (setup.background)
        scene->addChild(MiniGameBgLayer::layerWithFile(setup.folder(setup.background)), setup.backgroundZ);
    MiniGamePlayLayer* game = create();
    if (!game) return scene;
    MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(setup.hasTimer, setup.seconds);
    game->setTopBar(bar);
    scene->addChild(bar, setup.topBarZ);
    scene->addChild(game, setup.layerZ);
    game->addLayersTo(scene);
    switch (setup.start) {
        case MiniGameStart::CountDown:
            game->initCountDownLayer();
            break;
        case MiniGameStart::Tap:
            game->initTapLayer();
            break;
        // No overlay calls goStart here: state_ keeps its initial Playing and started() is not
        // run.
        case MiniGameStart::None:
            break;
    }
    return scene;
}

bool MiniGamePlayLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    design_ = kMiniGameSizeDevice;
    // 45 seconds become 2700 frames. Limit and best score are set before buildField so that it can
    // use them; the top bar is not yet attached then.
    timeLimit_ = setup_.seconds * kFramesPerSecond;
    highScore_ = UserDefaults::instance().getIntegerForKey(setup_.highScoreKey, 0);
    if (!buildField()) return false;
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGamePlayLayer::initCountDownLayer() {
    if (getParent()) getParent()->addChild(MiniGameCountDownLayer::scene(this), kOverlayZ);
    state_ = MiniGameState::Starting;
}

void MiniGamePlayLayer::initTapLayer() {
    if (getParent()) getParent()->addChild(MiniGameTapLayer::scene(this), kOverlayZ);
    state_ = MiniGameState::Starting;
}

void MiniGamePlayLayer::goStart() {
    state_ = MiniGameState::Playing;
    started();
}

bool MiniGamePlayLayer::tickClock() {
    ++frames_;
    // Integer division rounds down: of 2700 frames the first shows 44, and the bar reads 0 from
    // frame 2641.
    if (topBar_) topBar_->getScoreAndTimer((timeLimit_ - frames_) / kFramesPerSecond, score_);
    return frames_ == timeLimit_;
}

void MiniGamePlayLayer::showScore() {
    if (topBar_) topBar_->getScoreAndTimer(0, score_);
}

void MiniGamePlayLayer::endGame() {
    state_ = MiniGameState::Over;
    // The flag, not the state, is tested, because stopPlay may already have set Over without
    // showing the overlay.
    if (gameOverShown_) return;
    gameOverShown_ = true;
    if (getParent()) getParent()->addChild(MiniGameGameOver::scene(this), kOverlayZ);
}

void MiniGamePlayLayer::ToResult() {
    if (resultShown_) return;
    resultShown_ = true;
    // With a best of 30, scoring 30 again is stored under WhenGreaterOrEqual and not under
    // WhenGreater.
    bool best = setup_.bestScore == MiniGameBestScore::WhenGreaterOrEqual ? score_ >= highScore_ : score_ > highScore_;
    if (best) {
        highScore_ = score_;
        auto& store = UserDefaults::instance();
        store.setIntegerForKey(setup_.highScoreKey, highScore_);
        (void)store.flush();
    }
    if (getParent()) getParent()->addChild(MiniGameResult::scene(score_, coins(), highScore_), kOverlayZ);
}
