/*
 * Runs the baking half of level 3 on three layers over a background. init builds the layers and
 * starts the door's glow, the clock hand and the ticking; scene then hangs the layers beside the
 * node itself. When the glow ends, showNextButton stops the ticking and reveals the menu that
 * addClock hid. The tap goes to nextCallback, which stores the level as passed and leads on to the
 * display.
 */
#include "game/levels/oven/PLV_BakePizza.h"

#include "app/services/GameSharedService.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "game/levels/Cues.h"
#include "kit/QZBgLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "ui_bg_3.jpg";
constexpr const char* kFront = "psqc_kx_zz.png";
constexpr const char* kClock = "psqc_kx_clock_1.png";
constexpr const char* kHand = "psqc_kx_clock_2.png";
constexpr const char* kNext[] = {"ui_next_1.png", "ui_next_2.png"};
constexpr const char* kTick = "time_count.mp3";
constexpr const char* kDone = "oven_end.mp3";
constexpr const char* kClick = "main_button.wav";
/// The door's top left, in art units.
constexpr Vec2 kDoorArt{45, 643};
constexpr float kClockY = 384;
// Five frames of 0.2 s make one second, two rounds make 2 s, and the 0.1 s rest after them gives
// 2.1 s, the value of kBakingSeconds. The clock hand turns by that constant and the door by this
// one, so change them together.
constexpr float kDoorFrameSeconds = 0.2f;
/// Every frame, in effect: the timer runs at most once a frame.
constexpr float kTickSeconds = 0.01f;
constexpr int kLevel = 3;

}  // namespace

// The layers are siblings of the oven node, so their z orders compare directly: background and
// oven at 0, the door's layer at 1, top and clock at 2. If the oven can't be created, the caller
// gets an empty scene, not null.
Scene* PLV_BakePizza::scene() {
    TextureCache::instance().removeUnusedTextures();
    Scene* scene = Scene::create();
    PLV_BakePizza* oven = create();
    if (!oven) return scene;
    scene->addChild(QZBgLayer::layerWithFile(kBackground), 0);
    scene->addChild(oven, 0);
    scene->addChild(oven->ovenLayer_, 1);
    scene->addChild(oven->topLayer_, 2);
    scene->addChild(oven->clockLayer_, 2);
    return scene;
}

PLV_BakePizza* PLV_BakePizza::create() {
    return createNode<PLV_BakePizza>();
}

bool PLV_BakePizza::init() {
    if (!QZGameScene::init()) return false;
    tabletShift_ = QZUtilities::isIpad() ? 64 : 0;
    imageScale_ = QZUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    ovenLayer_ = Layer::create();
    topLayer_ = Layer::create();
    clockLayer_ = Layer::create();
    QZUtilities::scaleLayerToMiddleBottom(ovenLayer_, designSize_);
    QZUtilities::scaleLayerToLeftTop(topLayer_, designSize_);
    QZUtilities::scaleLayerToLeftTop(clockLayer_, designSize_);
    addOven();
    addClock();

    // The oven bakes: the door glows twice through its frames, the hand goes round, the clock ticks.
    if (door_) {
        door_->runAction(
            sequence(repeat(animate(levels::frames({"psqc_kx_kx_1.png", "psqc_kx_kx_2.png", "psqc_kx_kx_3.png",
                                                    "psqc_kx_kx_4.png", "psqc_kx_kx_5.png"},
                                                   kDoorFrameSeconds)),
                            2),
                     delay(0.1f), call([this] { showNextButton(); })));
    }
    tickSound_ = Audio::instance().playEffect(kTick);
    schedule(&PLV_BakePizza::soundTimechedule, kTickSeconds);
    return true;
}

void PLV_BakePizza::addOven() {
    if (Sprite* front = Sprite::create(kFront)) {
        front->setAnchorPoint({0.5f, 0});
        front->setPosition(designSize_.width / 2, 0);
        front->setScaleX(designSize_.width / front->getContentSize().width);
        ovenLayer_->addChild(front, 1);
    }
    door_ = Sprite::create("psqc_kx_kx_1.png");
    if (!door_) return;
    door_->setAnchorPoint({0, 1});
    // At image scale 0.5 without the tablet shift, the corner lands at x = 45 * 0.5 = 22.5 and y =
    // 643 * 0.5 = 321.5.
    door_->setPosition(kDoorArt.x * imageScale_ + static_cast<float>(tabletShift_), kDoorArt.y * imageScale_);
    ovenLayer_->addChild(door_, 3);
}

void PLV_BakePizza::addClock() {
    Sprite* clock = Sprite::create(kClock);
    if (clock) {
        clock->setPosition(designSize_.width / 2, kClockY);
        clockLayer_->addChild(clock, 2);
        if (Sprite* hand = Sprite::create(kHand)) {
            Size size = clock->getContentSize();
            // The hand is a child of the clock, so its place is given in the clock picture's own
            // coordinates.
            hand->setPosition(size.width / 2, size.height / 2);
            clock->addChild(hand, 1);
            hand->runAction(rotateBy(kBakingSeconds, 360));
        }
    }
    MenuItemImage* next = MenuItemImage::create(kNext[0], kNext[1], [this](Object* sender) { nextCallback(sender); });
    if (!next) return;
    next->setPosition(designSize_.width - next->getContentSize().width * 0.6f, kClockY);
    nextMenu_ = Menu::createWithItem(next);
    nextMenu_->setPosition(0, 0);
    // If the button's pictures fail to load, nextMenu_ stays null, hence the check in
    // showNextButton.
    nextMenu_->setVisible(false);
    clockLayer_->addChild(nextMenu_);
}

void PLV_BakePizza::soundTimechedule(float) {
    tickSound_ = Audio::instance().playEffect(kTick);
}

void PLV_BakePizza::showNextButton() {
    Audio::instance().stopEffect(tickSound_);
    // Without this the next frame would start another tick over the closing sound.
    unschedule(&PLV_BakePizza::soundTimechedule);
    Audio::instance().playEffect(kDone);
    if (nextMenu_) nextMenu_->setVisible(true);
}

void PLV_BakePizza::nextCallback(Object* sender) {
    // One pass: the fade to the display takes a moment, in which the button could be tapped again.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    Audio::instance().playEffect(kClick);
    UserDefaults& store = UserDefaults::instance();
    // The map looks for this key to find the highest level passed, so its number must agree with
    // kLevel. A failed flush is logged and the player still moves on.
    store.setBoolForKey("LEVEL_3_PASSED", true);
    if (!store.flush()) logError("The passed level ", kLevel, " could not be stored");
    GameSharedService::getGameInstance()->lastFinishedLevel = kLevel;
    roads::toDisplay(nullptr, roads::Arrival::Fade);
}
