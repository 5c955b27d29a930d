/*
 * Builds the page where a mini-game is chosen, and the grid of cells on it. The page is also the
 * grid's delegate: the grid asks it for the count, the row length, the cell size and each cell,
 * and a tapped cell comes back to the page, which records the game's id and pushes its
 * instructions. The top bar is made in init() but attached by scene(), and the grid is added on
 * the first update, once the page has a parent.
 */
#include "minigames/framework/MiniGameMainPage.h"

#include "app/services/DesignSize.h"
#include "app/services/JXAD.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "minigames/framework/GameScenes.h"
#include "minigames/framework/MiniGamePages.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::commonSprite;
using minigames::numbered;

// Holds 6 until a cell is tapped; the cells of this page can set it only to 1 to 4, their tags.
int globle_GameId = 6;

namespace {

constexpr const char* kClick = "button.wav";
constexpr Size kCellSize{152, 152};
constexpr int kCellsPerRow = 2;
/// The close button's tap has its sound before the page leaves.
constexpr float kCloseDelay = 0.6f;

}  // namespace

// The grid.

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate, Node* scene) {
    // Without a scene from the caller, the grid goes on the one that is running.
    if (!scene) scene = Director::instance().getRunningScene();
    Layer* layer = Layer::create();
    if (!scene || !layer) return nullptr;
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    scene->addChild(layer, 1);

    Size win = Director::instance().getWinSize();
    Size design = kMiniGameSizeDevice;
    // The view is as wide as the design and has the window's proportions: a design width of 320 in
    // a window of 640 by 1136 gives 320 by 568.
    MiniGameScrollView* view = createWithSize({design.width, design.width * win.height / win.width}, nullptr);
    // The layer is already on the scene by now, so the caller still gets it, only with no grid in
    // it.
    if (!view) return layer;
    view->setScrollDelegate(delegate);
    view->setAnchorPoint({0, 0});
    view->setPosition(0, 0);
    // Needs the delegate set above: without one the source methods report 0 cells and the grid
    // would come out empty.
    view->reloadData();
    layer->addChild(view);
    return layer;
}

MiniGameScrollView* MiniGameScrollView::createWithSize(Size viewSize, Node* container) {
    return createGrid<MiniGameScrollView>(viewSize, container);
}

void MiniGameScrollView::reloadData() {
    GridScrollView::reloadData();
    // The cells sit a little in from the left and below the page's bar; they show at their own size at once.
    Vec2 inset{kMiniGameSizeDevice.width * 0.02f, kMiniGameSizeDevice.height * 0.2f};
    for (MenuItem* cell : cells()) {
        cell->setScale(1);
        // The inset is added to the place the base class has just given the cell, so it counts
        // once per reload; moving cells without that rebuild would push them further each time.
        cell->setPosition(cell->getPosition() + inset);
    }
}

int MiniGameScrollView::sourceCellCount() {
    return delegate_ ? delegate_->numberOfCellInScrollView(this) : 0;
}

int MiniGameScrollView::sourceCellsPerRow() {
    return delegate_ ? delegate_->numberOfCellInARow(this) : 1;
}

Size MiniGameScrollView::sourceCellSize() {
    return delegate_ ? delegate_->sizeOfCellInScrollView(this) : Size{};
}

MenuItem* MiniGameScrollView::sourceCell(int index) {
    return delegate_ ? delegate_->itemInScrollViewAtIndex(this, index) : nullptr;
}

// The page.

Scene* MiniGameMainPage::scene(int, bool) {
    Scene* scene = Scene::create();
    scene->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")), 0);
    MiniGameMainPage* page = create();
    if (!page) return scene;
    scene->addChild(page, 1);
    // Set after create() but still in time, because the grid asks for the count only from the
    // first update on.
    page->cellCount_ = kCells;
    // At z 4 the bar lies above the page and the grid, both at 1. The page's reference has kept
    // the layer alive since init(); once the scene holds it, the reference is dropped.
    scene->addChild(page->topLayer_.get(), 4);
    page->topLayer_.reset();
    return scene;
}

MiniGameMainPage* MiniGameMainPage::create() {
    return createNode<MiniGameMainPage>();
}

bool MiniGameMainPage::init() {
    if (!MiniGameBaseLayer::init()) return false;
    design_ = kMiniGameSizeDevice;
    topLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(topLayer_, design_);

    Sprite* bar = commonSprite("gamebar1.png");
    Size barSize = bar->getContentSize();
    bar->setPosition(design_.width * 0.5f, design_.height - barSize.height * 0.5f);
    bar->setScaleX(design_.width / barSize.width);
    topLayer_->addChild(bar, 5);

    Sprite* title = commonSprite("hua2.png");
    Size titleSize = title->getContentSize();
    title->setPosition(titleSize.width * 0.5f, titleSize.height);
    bar->addChild(title);

    closeButton_ =
        minigames::commonButton("guanbi1.png", "guanbi2.png", [this](Object* sender) { closeMainPage(sender); });
    Size button = closeButton_->getContentSize();
    closeButton_->setPosition(barSize.width - button.width * 0.5f, button.height);
    Menu* menu = Menu::createWithItem(closeButton_);
    menu->setPosition(0, 0);
    bar->addChild(menu);

    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameMainPage::update(float) {
    // The grid is added to the page's parent, which does not exist yet during init(), so it waits
    // for the first frame. The flag keeps later frames from adding another.
    if (gridShown_) return;
    gridShown_ = true;
    MiniGameScrollView::showPopupScrollViewWithDelegate(this, getParent());
}

void MiniGameMainPage::closeMainPage(Object*) {
    // Switched off at once, since a second tap during the delay could ask for the page to be left
    // again.
    closeButton_->setEnabled(false);
    Audio::instance().playEffect(kClick);
    scheduleOnce(
        TimerKey("goBack"), [this](float) { goBack(); }, kCloseDelay);
}

void MiniGameMainPage::goBack() {
    Director::instance().popScene();
    JXAD::endFlurryTimedEvent("MiniGames");
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(Object* cell) {
    Audio::instance().playEffect(kClick);
    // The tag is the game's id, given to the cell in itemInScrollViewAtIndex(). It is stored
    // before the instructions are made, so code that reads the global from then on finds the new
    // game.
    int id = static_cast<Node*>(cell)->getTag();
    globle_GameId = id;
    if (Scene* instructions = MiniGameReminder::scene(id)) Director::instance().pushScene(instructions);
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*) {
    return cellCount_;
}

int MiniGameMainPage::numberOfCellInARow(MiniGameScrollView*) {
    return kCellsPerRow;
}

Size MiniGameMainPage::sizeOfCellInScrollView(MiniGameScrollView*) {
    return kCellSize;
}

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    // Indexes start at 0 but ids and picture names at 1: index 0 becomes tag 1 with "game1.png"
    // and "name1.png". The tag and both pictures must use the same number, or a cell would open a
    // game other than the one it shows.
    int n = index + 1;
    MenuItemImage* cell = minigames::commonButton(
        "gbar1.png", "gbar2.png", [this](Object* sender) { selectCellInScrollItemMenuCallFunc(sender); });
    cell->setTag(n);
    Size size = cell->getContentSize();
    Sprite* game = commonSprite(numbered("game%d.png", n));
    game->setPosition(size.width * 0.5f, size.height * 0.5f);
    cell->addChild(game);
    Sprite* name = commonSprite(numbered("name%d.png", n));
    name->setPosition(size.width * 0.5f, size.height * 0.8f);
    cell->addChild(name);
    return cell;
}
