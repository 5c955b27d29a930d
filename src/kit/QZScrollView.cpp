/*
 * Opens, fills and closes the grid chooser. Opening puts a pop-up on the running scene, lets the
 * view pull its cells from the listener, then fades and scales everything in. Closing runs once,
 * guarded by closing_: the cells shrink, the view fades, and the last step takes the pop-up off
 * the scene. A single static pointer tracks the open chooser and is cleared both at that step and
 * on destruction.
 */
#include "kit/QZScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "kit/QZMenu.h"
#include "kit/QZPopLayer.h"
#include "kit/QZUtilities.h"

namespace {

/// The chooser open now, held by its pop-up. Closing asks the view itself, never which layer happens to be on
/// top of the scene.
QZScrollView*& theOpenChooser() {
    static QZScrollView* open = nullptr;
    return open;
}

}  // namespace

QZUI::QZPopLayer* QZScrollView::showPopupScrollViewWithDelegate(QZScrollViewDelegate* delegate) {
    using namespace engine;
    Scene* scene = Director::instance().getRunningScene();
    QZUI::QZPopLayer* pop = QZUI::QZPopLayer::create();
    if (!scene || !pop) return nullptr;
    pop->setIsSelfDismiss(false);
    QZUtilities::scaleLayerToLeftbottom(pop, kit::kDesignSize);
    scene->addChild(pop, 10);
    pop->setColor({0, 0, 0});
    pop->setOpacity(0);

    Size win = Director::instance().getWinSize();
    // The width is fixed at 320 and the height follows the window's shape: a 640 x 1136 window
    // gives 320 x 568.
    QZScrollView* view = createWithSize({320, 320 * win.height / win.width}, nullptr);
    if (!view) return pop;
    // Must come before reloadData, since the source methods ask the listener and would report no
    // cells without one. The pointer is plain, so the listener must outlive the view or be reset.
    view->setScrollDelegate(delegate);
    view->setAnchorPoint({0, 0});
    view->setPosition(0, 0);
    view->reloadData();
    pop->addChild(view);
    theOpenChooser() = view;

    pop->runAction(fadeTo(kOpenSeconds, kDimmedOpacity));
    for (MenuItem* cell : view->cells()) cell->runAction(scaleTo(kOpenSeconds, 1));
    return pop;
}

QZScrollView* QZScrollView::createWithSize(engine::Size viewSize, engine::Node* container) {
    return createGrid<QZScrollView>(viewSize, container);
}

QZScrollView* QZScrollView::openChooser() {
    return theOpenChooser();
}

QZScrollView::~QZScrollView() {
    // Only the current chooser clears the pointer; an older one that dies late must not wipe out
    // its successor.
    if (theOpenChooser() == this) theOpenChooser() = nullptr;
}

int QZScrollView::sourceCellCount() {
    return delegate_ ? delegate_->numberOfCellInScrollView(this) : 0;
}

int QZScrollView::sourceCellsPerRow() {
    // Falls back to 1 rather than 0, to keep the rule that a row holds at least one cell.
    return delegate_ ? delegate_->numberOfCellInARow(this) : 1;
}

engine::Size QZScrollView::sourceCellSize() {
    return delegate_ ? delegate_->sizeOfCellInScrollView(this) : engine::Size{};
}

engine::MenuItem* QZScrollView::sourceCell(int index) {
    return delegate_ ? delegate_->itemInScrollViewAtIndex(this, index) : nullptr;
}

void QZScrollView::decorate(engine::Node* container, float height) {
    using namespace engine;
    Sprite* header = Sprite::create("ui_slt.png");
    if (!header) return;
    float headerY = height - header->getContentSize().height / 2;
    header->setPosition(160, headerY);
    // Stretches the strip to the full width of 320: a picture 640 wide gets scale 0.5.
    header->setScale(320 / header->getContentSize().width);
    container->addChild(header);
    if (Sprite* title = Sprite::create("ui_choose.png")) {
        title->setPosition(160, headerY);
        container->addChild(title);
    }
    MenuItemImage* cancel =
        MenuItemImage::create("ui_cancel.png", "ui_cancel.png", [this](Object*) { removeScrollView(); });
    if (!cancel) return;
    QZMenu* menu = QZMenu::createWithArray({cancel});
    menu->setPosition(320 - cancel->getContentSize().width, headerY);
    menu->alignItemsHorizontallyWithPadding(80);
    container->addChild(menu);
}

void QZScrollView::removeScrollView() {
    // A second tap during the closing animation neither plays the sound nor tells the listener
    // again.
    if (closing_) return;
    engine::Audio::instance().playEffect("sub_button.wav");
    if (delegate_) delegate_->clickCloseButtonScrollView();
    // If the listener has already closed the chooser from its callback, this call does nothing.
    // Calling removePopScrollView directly closes without sound or notice.
    removePopScrollView();
}

void QZScrollView::removePopScrollView() {
    if (closing_) return;
    closing_ = true;
    using namespace engine;
    freezeCells();
    for (MenuItem* cell : cells()) cell->runAction(scaleTo(kOpenSeconds, kBuiltScale));
    runAction(sequence(fadeTo(kOpenSeconds, 0), call([this] { removeCallFunc(); })));
}

void QZScrollView::removeCallFunc() {
    // The pop-up holds the view, so removing it may drop the last other reference; this one keeps
    // the view alive until the method ends.
    engine::Ref<QZScrollView> keep(this);
    if (theOpenChooser() == this) theOpenChooser() = nullptr;
    engine::Node* pop = getParent();
    if (pop && pop->getParent()) pop->removeFromParentAndCleanup(true);
}
