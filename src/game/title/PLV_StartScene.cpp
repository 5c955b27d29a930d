/*
 * Builds the title screen on three layers pinned to different edges of the window, and leads from
 * it to the level map and the mini-games. init makes and pins the layers, the add methods fill
 * them, and scene() then hands them to the scene. Moving pieces are created at their starting
 * place and run an action to their resting place. Whether the music is on is kept in the shared
 * game service, so the switch reads it when built and changes it on each tap.
 */
#include "game/title/PLV_StartScene.h"

#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "app/services/JXSpread.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "kit/QZ3904kSprite.h"
#include "kit/QZBgLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;

namespace {

// The title lettering falls from above the screen, dips and hops once where it rests.
constexpr Vec2 kTitleFrom{160, 624}, kTitleRest{160, 364.8f};
// Jump heights in design points: a negative one makes the jump go down first, so the lettering
// sinks 48 and then rises 96.
constexpr float kTitleDip = -48, kTitleHop = 96;

// The start button slides in from the right edge.
constexpr Vec2 kStartFrom{320, 288}, kStartRest{249.6f, 201.6f};

// The music switch slides in from the left at the top.
constexpr float kMusicHiddenX = -64;

// The picture files of one button: at rest and while pressed.
struct ButtonPictures {
    const char* normal;
    const char* selected;
};
// The pairs show the present state of the music, not what a tap would do.
constexpr ButtonPictures kMusicOn{"ui_music_1.png", "ui_music_2.png"};
constexpr ButtonPictures kMusicOff{"ui_music_3.png", "ui_music_4.png"};
constexpr ButtonPictures kStart{"ui_start_1.png", "ui_start_2.png"};
constexpr ButtonPictures kMiniGames{"pt_play4.png", "pt_play5.png"};

constexpr const char* kBackground = "ui_bg_kj.jpg";
constexpr const char* kTitle = "ui_yw.png";
constexpr const char* kCook = "ui_rw.png";
constexpr const char* kClick = "sub_button.wav";
constexpr const char* kMusic = "game.mp3";

/// Who asks for the mini-games, as the main page hears it.
constexpr int kMiniGamesFromTitle = 6;

// Gives a reference, so that the same call both reads the flag and, on the left of an assignment,
// sets it.
bool& musicOn() {
    return GameSharedService::getGameInstance()->musicOn;
}

}  // namespace

Scene* PLV_StartScene::scene() {
    Scene* scene = Scene::create();
    PLV_StartScene* title = create();
    // If the title fails to build, the caller still gets a scene, though an empty one.
    if (!title) return scene;
    scene->addChild(QZBgLayer::layerWithFile(kBackground));
    scene->addChild(title);
    // The scene takes each layer as a child before the Ref lets go, so the layer has an owner
    // throughout.
    for (Ref<Layer>* layer : {&title->bottomLayer_, &title->middleBottomLayer_, &title->topLayer_}) {
        scene->addChild(layer->get());
        layer->reset();
    }
    return scene;
}

PLV_StartScene* PLV_StartScene::create() {
    return createNode<PLV_StartScene>();
}

bool PLV_StartScene::init() {
    if (!QZGameScene::init()) return false;
    JXAD::logFlurryEvent("PLV_StartScene");

    bottomLayer_ = Layer::create();
    middleBottomLayer_ = Layer::create();
    topLayer_ = Layer::create();
    // Once the layers are scaled here, the add methods can place everything in 320 by 480 design
    // points, whatever the window's shape.
    QZUtilities::scaleLayerToLeftbottom(bottomLayer_, designSize_);
    QZUtilities::scaleLayerToMiddleBottom(middleBottomLayer_, designSize_);
    QZUtilities::scaleLayerToLeftTop(topLayer_, designSize_);

    addTitle();
    addMusicSwitch();
    addCook();
    addStartButton();
    addMiniGamesButton();
    addPromotionButton();
    return true;
}

void PLV_StartScene::addTitle() {
    Sprite* title = Sprite::create(kTitle);
    title->setPosition(kTitleFrom);
    bottomLayer_->addChild(title, 2);
    // The fall takes 0.5 s and each jump 0.3 s, 1.1 s in all. Both jumps end at kTitleRest, where
    // they began, so the lettering stays exactly there.
    title->runAction(sequence(moveTo(0.5f, kTitleRest), jumpTo(0.3f, kTitleRest, kTitleDip, 1),
                              jumpTo(0.3f, kTitleRest, kTitleHop, 1)));
}

void PLV_StartScene::addMusicSwitch() {
    // The first face comes from the stored flag, so a title built while the music is off shows the
    // switch as off.
    ButtonPictures pictures = musicOn() ? kMusicOn : kMusicOff;
    musicItem_ = MenuItemImage::create(pictures.normal, pictures.selected, [this](Object*) { toMusicMenuItem(); });
    musicItem_->setAnchorPoint({0, 0});
    musicItem_->setPosition(0, 0);
    Menu* menu = Menu::createWithItem(musicItem_);
    // The item hangs from its lower left corner, so the menu stands one item height below the
    // design's top: an item 50 high gives 480 - 50 = 430.
    float top = designSize_.height - musicItem_->getContentSize().height;
    menu->setPosition(kMusicHiddenX, top);
    menu->runAction(moveTo(0.3f, {0, top}));
    topLayer_->addChild(menu);
}

void PLV_StartScene::addCook() {
    Sprite* cook = Sprite::create(kCook);
    cook->setAnchorPoint({0, 0});
    cook->setPosition(0, 0);
    bottomLayer_->addChild(cook);
}

void PLV_StartScene::addStartButton() {
    startItem_ = MenuItemImage::create(kStart.normal, kStart.selected, [this](Object*) { toStartMenuItem(); });
    // The button sits at its menu's origin and the menu does the sliding, so kStartFrom and
    // kStartRest are places for the menu.
    startItem_->setPosition(0, 0);
    Menu* menu = Menu::createWithItem(startItem_);
    menu->setPosition(kStartFrom);
    bottomLayer_->addChild(menu);
    menu->runAction(moveTo(0.3f, kStartRest));
}

void PLV_StartScene::addMiniGamesButton() {
    MenuItemImage* item = MenuItemImage::create(kMiniGames.normal, kMiniGames.selected, [this](Object*) { toMini(); });
    Size size = item->getContentSize();
    // Here the item slides inside a menu that stays put. A button 80 wide starts at x = -120, out
    // of the design, and stops at 40, flush with the left edge.
    item->setPosition(-1.5f * size.width, 0.5f * size.height);
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(0, 0);
    middleBottomLayer_->addChild(menu, 3);
    item->runAction(moveTo(0.5f, {0.5f * size.width, 0.5f * size.height}));
}

void PLV_StartScene::addPromotionButton() {
    // The pointer is kept as well, for promotionButton() to hand out.
    ControlButton* button = promotion_ = kit::promotionButton([this] { open3904kClick(); });
    Size size = button->getContentSize();
    button->setPosition(designSize_.width - size.width / 2, size.height / 2);
    // Its order of 10 puts it above the mini-games button, which has 3 in the same layer.
    middleBottomLayer_->addChild(button, 10);
}

void PLV_StartScene::toStartMenuItem() {
    Audio::instance().playEffect(kClick);
    roads::toLevelMap();
}

void PLV_StartScene::toMusicMenuItem() {
    // The flag still holds the old state here: true means the tune is to stop. It is flipped only
    // afterwards; flipping it first would turn both branches round.
    if (musicOn()) {
        Audio::instance().stopBackgroundMusic();
    } else {
        Audio::instance().playBackgroundMusic(kMusic, true);
    }
    musicOn() = !musicOn();
    showMusicState(musicOn());
}

// Changes the faces of the existing item, so its place and its callback stay as they are.
void PLV_StartScene::showMusicState(bool on) {
    ButtonPictures pictures = on ? kMusicOn : kMusicOff;
    musicItem_->setNormalImage(pictures.normal);
    musicItem_->setSelectedImage(pictures.selected);
}

void PLV_StartScene::toMini() {
    Audio::instance().playEffect(kClick);
    roads::toMiniGames(kMiniGamesFromTitle);
    JXAD::logFlurryEvent("MiniGamesFromStart");
    JXAD::logFlurryTimedEvent("MiniGames");
}

void PLV_StartScene::open3904kClick() {
    JXSpread::open3904kUrl();
}

void PLV_StartScene::addToScreen() {
    JXSpread::addToScreen();
}
