/*
 * Builds the picture card for one level and leaves it for the level or for the map. scene() stacks
 * the background, the card and two button layers; init has already filled those layers by then, so
 * scene() only has to hand them over. The card holds them by Ref until the scene has taken them as
 * children. Both ways out go through roads: back leaves at once, while start waits on a timer that
 * clickStart sets.
 */
#include "game/tips/PLV_SelectLevelTipScene.h"

#include <string>

#include "app/services/JXSpread.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "kit/QZBgLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "ui_tsjm_bg.jpg";
constexpr const char* kBanner = "ui_tsjm_bb.png";
constexpr const char* kClick = "sub_button.wav";

// The picture files of one button: at rest and while pressed.
struct ButtonPictures {
    const char* normal;
    const char* selected;
};
constexpr ButtonPictures kBack{"ui_tsjm_qq_1.png", "ui_tsjm_qq_2.png"};
constexpr ButtonPictures kStart{"ui_tsjm_qq_3.png", "ui_tsjm_qq_4.png"};

/// The card picture is numbered by the level, its title seven further on.
constexpr int kTitleOffset = 7;
// A share of the window's height, counted from the bottom, at which the card's centre sits.
constexpr float kCardHeight = 0.42f;
// A share of the banner's height, counted down from the design's top, at which the title's centre
// sits.
constexpr float kTitleDrop = 0.45f;

constexpr float kStartWaits = 0.6f;
constexpr float kLoadWaits = 0.6f;

std::string picture(int number) {
    return "ui_tsjm_" + std::to_string(number) + ".png";
}

}  // namespace

Scene* PLV_SelectLevelTipScene::scene(int level) {
    Scene* scene = Scene::create();
    PLV_SelectLevelTipScene* card = create(level);
    // A card that fails to build still gives the caller a scene, though an empty one.
    if (!card) return scene;
    scene->addChild(QZBgLayer::layerWithFile(kBackground), 0);
    scene->addChild(card, 1);
    // Each layer joins the scene before its Ref is dropped; in the other order the Ref could be
    // its last owner, and get() would have nothing left to add.
    for (Ref<Layer>* layer : {&card->leftLayer_, &card->rightLayer_}) {
        scene->addChild(layer->get(), 2);
        layer->reset();
    }
    return scene;
}

PLV_SelectLevelTipScene* PLV_SelectLevelTipScene::create(int level) {
    return createNode<PLV_SelectLevelTipScene>(level);
}

bool PLV_SelectLevelTipScene::init(int level) {
    if (!QZGameScene::init()) return false;
    level_ = level;
    scheduleOnce(
        "loadCB", [this](float) { loadCB(); }, kLoadWaits);
    imageScale_ = QZUtilities::shouldShowHighRetinaImages() ? 1 : 0.5f;

    leftLayer_ = Layer::create();
    rightLayer_ = Layer::create();
    // The card is scaled and placed before addCard runs, because addCard converts window points
    // into the card's space and reads its scale.
    QZUtilities::scaleLayerToMiddleTop(this, designSize_);
    QZUtilities::scaleLayerToLeftTop(leftLayer_, designSize_);
    QZUtilities::scaleLayerToRightTop(rightLayer_, designSize_);

    addCard();
    addStartButton();
    addBackButton();
    return true;
}

void PLV_SelectLevelTipScene::addCard() {
    // Level 3 shows ui_tsjm_3.png, and its title is ui_tsjm_10.png.
    Sprite* card = Sprite::create(picture(level_));
    // Placed on the window's height rather than hung from its top, so a tall window keeps it in the middle.
    Size window = Director::instance().getWinSize();
    // On a 640 by 960 window the card's scale is 2, so the window point (320, 403.2) becomes (160,
    // 201.6) here.
    card->setPosition(convertToNodeSpace({window.width / 2, kCardHeight * window.height}));
    addChild(card, 0);

    // The banner spans the window's width. On a short window the card is fitted smaller, so the banner makes up
    // for that scale too.
    Sprite* banner = Sprite::create(kBanner);
    banner->setAnchorPoint({0.5f, 1});
    banner->setPosition(designSize_.width / 2, designSize_.height);
    addChild(banner, 1);
    // On a 1024 by 768 window the card's scale is 1.6, so a banner 320 wide is stretched by 1024 /
    // (1.6 * 320) = 2.
    banner->setScaleX(window.width / (getScaleX() * banner->getContentSize().width));

    Sprite* title = Sprite::create(picture(level_ + kTitleOffset));
    // The banner is stretched sideways only, so its content height is still its height in design
    // points.
    title->setPosition(designSize_.width / 2, designSize_.height - kTitleDrop * banner->getContentSize().height);
    addChild(title, 2);
}

void PLV_SelectLevelTipScene::addStartButton() {
    startItem_ = MenuItemImage::create(kStart.normal, kStart.selected, [this](Object* sender) { clickStart(sender); });
    Size size = startItem_->getContentSize();
    // Half the button's size in from the corner sets it flush with the design's top right, which
    // the layer pins to the window's.
    startItem_->setPosition(designSize_.width - size.width / 2, designSize_.height - size.height / 2);
    Menu* menu = Menu::createWithItem(startItem_);
    menu->setPosition(0, 0);
    menu->setAnchorPoint({0, 0});
    rightLayer_->addChild(menu);
}

void PLV_SelectLevelTipScene::addBackButton() {
    MenuItemImage* item = MenuItemImage::create(kBack.normal, kBack.selected, [this](Object*) { goBack(); });
    Size size = item->getContentSize();
    item->setPosition(size.width / 2, designSize_.height - size.height / 2);
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(0, 0);
    menu->setAnchorPoint({0, 0});
    leftLayer_->addChild(menu);
}

void PLV_SelectLevelTipScene::clickStart(Object* sender) {
    // One tap starts the level; the card stays a moment so the click is heard.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    scheduleOnce(
        "goStart", [this](float) { goStart(); }, kStartWaits);
    Audio::instance().playEffect(kClick);
}

void PLV_SelectLevelTipScene::goStart() {
    roads::toLevel(level_);
}

void PLV_SelectLevelTipScene::goBack() {
    Audio::instance().playEffect(kClick);
    roads::toLevelMap();
}

void PLV_SelectLevelTipScene::loadCB() {
    JXSpread::loadChartBoost();
}
