/*
 * Registers the menu as a targeted touch delegate at the default priority, with swallowing turned
 * off.
 */
#include "kit/QZMenu.h"

#include "engine/core/Director.h"

QZMenu* QZMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    return engine::createNode<QZMenu>(items);
}

void QZMenu::registerWithTouchDispatcher() {
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, kDefaultPriority, false);
}
