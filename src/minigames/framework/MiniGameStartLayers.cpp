/*
 * Covers a new game with an overlay and tells the game when play may begin. Each overlay is a
 * layer on a dimming layer that swallows touches, wrapped in a holder node for the game's scene.
 * The count-down advances itself through chained actions, while the tap version checks the dimming
 * layer every frame. Both take themselves away first and only then call goStart.
 */
#include "minigames/framework/MiniGameStartLayers.h"

#include <array>

#include "app/services/DesignSize.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/Pictures.h"

using namespace engine;

namespace {

/// The count-down's pictures and sounds, from 3 down to GO.
struct Count {
    const char* picture;
    const char* sound;
};
// The order is the order of showing, and its length decides which step is the last.
constexpr std::array<Count, 4> kCounts{{
    {"daojishi_3.png", "Common_countdown.mp3"},
    {"daojishi_2.png", "Common_countdown.mp3"},
    {"daojishi_1.png", "Common_countdown.mp3"},
    {"GO.png", "Common_countdown_go.mp3"},
}};

Vec2 designCentre() {
    return {kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2};
}

}  // namespace

Node* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    Scene* holder = Scene::create();
    if (MiniGameCountDownLayer* layer = create()) {
        layer->delegate_ = delegate;
        holder->addChild(layer, 1);
    }
    return holder;
}

MiniGameCountDownLayer* MiniGameCountDownLayer::create() {
    return createNode<MiniGameCountDownLayer>();
}

bool MiniGameCountDownLayer::init() {
    if (!Layer::init()) return false;
    // Opacity 0 leaves the game fully visible while the layer still takes the touches.
    dimming_ = minigames::overlayDimming(0);
    addChild(dimming_);
    number_ = minigames::commonSprite(kCounts[0].picture);
    number_->setPosition(designCentre());
    dimming_->addChild(number_);
    // The first picture and sound start during init, before scene has set delegate_; that is early
    // enough, as it is read only after GO.
    count(0);
    return true;
}

// Each step lasts one second and its closing call starts the next, so steps 0 to 3 take about four
// seconds. step must be a valid index of kCounts, as the access is unchecked.
void MiniGameCountDownLayer::count(int step) {
    const Count& now = kCounts[static_cast<size_t>(step)];
    minigames::showPicture(number_, MiniGameUtil::getUICommonPath(now.picture));
    // The previous step left the sprite at scale 1.5 and opacity 0, so both are reset before it
    // grows and fades again.
    number_->setScale(0.5f);
    number_->setOpacity(255);
    Audio::instance().playEffect(now.sound);
    bool last = step + 1 == static_cast<int>(kCounts.size());
    number_->runAction(sequence(together(scaleTo(1, 1.5f), fadeOut(1)), call([this, step, last] {
                                    if (!last) {
                                        count(step + 1);
                                        return;
                                    }
                                    // close can release the last reference to the layer while this
                                    // callback still runs, so the layer is kept alive and the
                                    // delegate copied first.
                                    Ref<MiniGameCountDownLayer> keep(this);
                                    MiniGameCountDownFinishedDelegate* delegate = delegate_;
                                    close();
                                    if (delegate) delegate->goStart();
                                })));
}

void MiniGameCountDownLayer::close() {
    // Only the layer is removed; the holder made by scene stays where the game put it.
    if (getParent()) removeFromParentAndCleanup(true);
}

Node* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
    Scene* holder = Scene::create();
    if (MiniGameTapLayer* layer = create()) {
        layer->delegate_ = delegate;
        holder->addChild(layer, 1);
    }
    return holder;
}

MiniGameTapLayer* MiniGameTapLayer::create() {
    return createNode<MiniGameTapLayer>();
}

bool MiniGameTapLayer::init() {
    if (!Layer::init()) return false;
    dimming_ = minigames::overlayDimming(128);
    addChild(dimming_);
    Sprite* hand = minigames::commonSprite("shouzhi1.png");
    hand->setPosition(designCentre());
    dimming_->addChild(hand);
    hand->runAction(
        forever(animate(minigames::flipBook(&MiniGameUtil::getUICommonPath, {"shouzhi1.png", "shouzhi2.png"}, 0.1f))));
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameTapLayer::update(float) {
    // isTouched stays true once set, so started_ is what limits goStart to a single call.
    if (started_ || !dimming_->isTouched()) return;
    started_ = true;
    // As in the count-down, the layer must outlive its own removal until the delegate has been
    // called.
    Ref<MiniGameTapLayer> keep(this);
    MiniGameTapLayerFinishedDelegate* delegate = delegate_;
    close();
    if (delegate) delegate->goStart();
}

void MiniGameTapLayer::close() {
    if (getParent()) removeFromParentAndCleanup(true);
}
