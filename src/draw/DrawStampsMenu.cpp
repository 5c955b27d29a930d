/*
 * Builds a titled panel with a list of stamps in it and passes a choice on. A change in the list
 * runs the callback, which copies the list's index into the menu, reports the stamp change and
 * then the close. setSelectedIndex uses the list that init stores, so init must have succeeded
 * first.
 */
#include "draw/DrawStampsMenu.h"

#include "draw/DrawPensListLayer.h"
#include "draw/JXConstant.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr PanelLayout kPanel{"DrawResources/ui/draw_uibg2.png", 40, {-15, -45}, "Stamp", 22, 4};
constexpr Size kList{260, 280};
constexpr float kListAboveCentre = 6;

}  // namespace

DrawStampsMenu* DrawStampsMenu::create() {
    return createNode<DrawStampsMenu>();
}

bool DrawStampsMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    Sprite* panel = buildPanel(kPanel);
    if (!panel) return false;
    const Size& size = panel->getContentSize();
    DrawStampsListLayer* list = DrawStampsListLayer::create(scaled(kList.width), scaled(kList.height));
    if (!list) return false;
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(size.width / 2, size.height / 2 + scaled(kListAboveCentre));
    list->setListener(this);
    list->setValueChangedSelector([this](Object* sender) { drawStampsListLayerValueChangedCallback(sender); });
    panel->addChild(list);
    setDrawStampsListLayer(list);
    return true;
}

void DrawStampsMenu::setSelectedIndex(int index) {
    selectedIndex = index;
    drawStampsListLayer->setSelectedIndex(index);
}

void DrawStampsMenu::drawStampsListLayerValueChangedCallback(Object* sender) {
    (void)sender;
    setSelectedIndex(drawStampsListLayer->getSelectedIndex());
    // The index is stored first, so a handler of this report that asks the menu for
    // getSelectedIndex reads the new stamp; the close follows last.
    report(stampChangedSelector);
    report(getCloseSelector());
}

}  // namespace TavrelDraw
