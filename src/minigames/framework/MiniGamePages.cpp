/*
 * Builds the two full-screen pages shown around a mini-game and moves between scenes with the
 * Director. Each page draws into itself and into a separate top layer, and a shared helper stacks
 * both over the playroom background. The instructions replace themselves with the game, while the
 * pause page pops itself off the scene stack to uncover the game below. The game id is copied from
 * globle_GameId when a page is made, so later button taps act on that stored id. Delayed leaving
 * goes through named timers, which also serve to ignore repeated taps.
 */
#include "minigames/framework/MiniGamePages.h"

#include "app/services/DesignSize.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "minigames/framework/GameScenes.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::addAt;
using minigames::commonButton;
using minigames::commonSprite;
using minigames::numbered;

namespace {

constexpr const char* kClick = "button.wav";
// Applies to starting a game and to resuming one; Restart and Quit act at once.
constexpr float kLeaveDelay = 0.5f;

void click() {
    Audio::instance().playEffect(kClick);
}

/// The page's scene: the playroom, the page, and the page's top layer over both.
Scene* pageScene(Layer* page, Ref<Layer>* topLayer) {
    Scene* scene = Scene::create();
    scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")), 0);
    // With no page the scene holds just the background, and topLayer may be null because it is not
    // read.
    if (!page) return scene;
    scene->addChild(page, 1);
    scene->addChild(topLayer->get(), 4);
    // The scene's child list holds the layer from here on, so the page gives up its own reference.
    // topLayer_ is empty afterwards, so everything that goes on it must be added before this call.
    topLayer->reset();
    return scene;
}

/// The pink bar across the top of a page, stretched to the design's width.
Sprite* addPageBar(Layer* topLayer, Size design) {
    Sprite* bar = commonSprite("gamebar1.png");
    Size size = bar->getContentSize();
    // Half the bar's height below the design's top puts its upper edge flush with it: on a 480
    // high design a 60 high bar is centred at 450.
    bar->setPosition(design.width * 0.5f, design.height - size.height * 0.5f);
    // Only the width is scaled, so a 640 wide picture on a 320 wide design gets 0.5. Callers place
    // children by the unscaled content size, since children live in the bar's own coordinates.
    bar->setScaleX(design.width / size.width);
    topLayer->addChild(bar, 5);
    return bar;
}

}  // namespace

// The instructions.

Scene* MiniGameReminder::scene(int) {
    // The int argument is ignored; the game comes from globle_GameId.
    MiniGameReminder* page = create();
    if (!page) return pageScene(nullptr, nullptr);
    // The id must be set before initReminderLayer, which picks the name, description and hint
    // pictures by it.
    page->gameId_ = globle_GameId;
    page->initReminderLayer();
    return pageScene(page, &page->topLayer_);
}

MiniGameReminder* MiniGameReminder::create() {
    return createNode<MiniGameReminder>();
}

bool MiniGameReminder::init() {
    if (!MiniGameBaseLayer::init()) return false;
    design_ = kMiniGameSizeDevice;
    topLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(topLayer_, design_);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameReminder::initReminderLayer() {
    Sprite* bar = addPageBar(topLayer_, design_);
    Size barSize = bar->getContentSize();

    Sprite* plate = commonSprite("gamenamebar.png");
    Size plateSize = plate->getContentSize();
    plate->setPosition(plateSize.width * 0.5f, barSize.height * 0.65f);
    bar->addChild(plate);
    addAt(plate, commonSprite(numbered("mingzi%d.png", gameId_)), 0.5f, 0.5f);

    MenuItemImage* start = commonButton("start.png", "start1.png", [this](Object* sender) { closeReminder(sender); });
    start->setPosition(barSize.width - start->getContentSize().width * 0.5f, barSize.height * 0.65f);
    Menu* menu = Menu::createWithItem(start);
    menu->setPosition(0, 0);
    bar->addChild(menu);

    Sprite* panel = commonSprite("tsbar.png");
    // Placed on the window's height rather than hung from its top, so a tall window keeps it in the middle.
    Size window = Director::instance().getWinSize();
    // The top layer is scaled and moved, so the window point is converted into its coordinates
    // first. In a 960 high window the point lies 432 above the bottom.
    panel->setPosition(topLayer_->convertToNodeSpace({window.width * 0.5f, window.height * 0.45f}));
    topLayer_->addChild(panel, 0);
    addAt(panel, commonSprite("tips.png"), 0.5f, 0.89f);
    addAt(panel, commonSprite(numbered("descripe%d.png", gameId_)), 0.5f, 0.7f);
    addAt(panel, commonSprite(numbered("remind%d.png", gameId_)), 0.5f, 0.5f);
}

void MiniGameReminder::closeReminder(Object*) {
    click();
    // A second tap while the game is on its way starts no second game.
    if (isScheduled(TimerKey("closeScene"))) return;
    scheduleOnce(
        TimerKey("closeScene"), [this](float) { closeScene(); }, kLeaveDelay);
}

void MiniGameReminder::closeScene() {
    // The game is built only now, after the delay, and an id without a game leaves the current
    // scene untouched.
    Scene* game = miniGameSceneForId(gameId_);
    if (!game) {
        logWarning("No mini-game has the id ", gameId_, "; the instructions stay");
        return;
    }
    Director::instance().replaceScene(game);
}

// The pause page.

Scene* MiniGamePause::scene() {
    MiniGamePause* page = create();
    return pageScene(page, page ? &page->topLayer_ : nullptr);
}

MiniGamePause* MiniGamePause::create() {
    return createNode<MiniGamePause>();
}

bool MiniGamePause::init() {
    if (!MiniGameBaseLayer::init()) return false;
    design_ = kMiniGameSizeDevice;
    gameId_ = globle_GameId;
    topLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(topLayer_, design_);

    Sprite* bar = addPageBar(topLayer_, design_);
    Size barSize = bar->getContentSize();
    MenuItemImage* resume = commonButton("guanbi1.png", "guanbi2.png", [this](Object* sender) { closePause(sender); });
    Size button = resume->getContentSize();
    resume->setPosition(barSize.width - button.width * 0.5f, button.height);
    Menu* barMenu = Menu::createWithItem(resume);
    barMenu->setPosition(0, 0);
    bar->addChild(barMenu);

    Sprite* panel = commonSprite("pbar.png");
    panel->setPosition(design_.width * 0.5f, design_.height * 0.5f);
    // The panel goes on the page itself, not on the top layer, so the bar's layer is drawn above
    // it.
    addChild(panel, 5);
    addAt(panel, commonSprite("pause.png"), 0.5f, 0.88f);
    Size panelSize = panel->getContentSize();
    MenuItemImage* restart = commonButton("re1.png", "re2.png", [this](Object* sender) { Restart(sender); });
    restart->setPosition(panelSize.width * 0.5f, panelSize.height * 0.55f);
    MenuItemImage* quit = commonButton("quit1.png", "quit2.png", [this](Object* sender) { Quit(sender); });
    quit->setPosition(panelSize.width * 0.5f, panelSize.height * 0.25f);
    Menu* menu = Menu::createWithItems({restart, quit});
    menu->setPosition(0, 0);
    panel->addChild(menu);
    return true;
}

void MiniGamePause::closePause(Object*) {
    click();
    // leaving_ stays false during the delay, so Restart or Quit can still overtake a pending
    // resume.
    if (leaving_ || isScheduled(TimerKey("closePage"))) return;
    scheduleOnce(
        TimerKey("closePage"), [this](float) { closePage(); }, kLeaveDelay);
}

void MiniGamePause::closePage() {
    // Restart or Quit may have popped the page while the timer ran; a second pop here would take
    // away another scene.
    if (leaving_) return;
    leaving_ = true;
    Director::instance().popScene();
}

void MiniGamePause::Restart(Object*) {
    click();
    if (leaving_) return;
    // Built before anything is popped, so a failure leaves the pause page and the paused game as
    // they were.
    Scene* fresh = miniGameSceneForId(gameId_);
    if (!fresh) {
        logWarning("No mini-game has the id ", gameId_, "; nothing to restart");
        return;
    }
    leaving_ = true;
    // The pop uncovers the old game and the replacement then takes its place. In the other order
    // the pause page would be replaced and the pop would remove the new game.
    Director::instance().popScene();
    Director::instance().replaceScene(fresh);
}

void MiniGamePause::Quit(Object*) {
    click();
    if (leaving_) return;
    leaving_ = true;
    // The first pop removes the pause page, the second the game beneath it.
    Director::instance().popScene();
    Director::instance().popScene();
}
