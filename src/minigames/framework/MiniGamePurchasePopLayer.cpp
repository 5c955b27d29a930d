/*
 * Shows the player's coins against a price and lets them pay, leave for the mini-games or close.
 * The opener receives a holder node with the pop-up inside, and closing removes that whole holder.
 * Balance and price are fixed when the pop-up is built and decide whether paying is possible. All
 * three buttons end in close, whose flag makes later taps do nothing.
 */
#include "minigames/framework/MiniGamePurchasePopLayer.h"

#include "app/services/DesignSize.h"
#include "app/services/JXAD.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::addAt;
using minigames::commonSprite;
using minigames::numberLabel;

namespace {

/// Who asks for the main page, as the page hears it.
constexpr int kMainPageFromCoins = 4;

}  // namespace

Node* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* delegate) {
    Scene* holder = Scene::create();
    if (MiniGamePurchasePopLayer* pop = create()) {
        // Price and delegate are filled in before initInfo, which prints the price and enables the
        // spend button by it.
        pop->price_ = price;
        pop->delegate_ = delegate;
        pop->initInfo();
        holder->addChild(pop, 1);
    }
    // The holder is returned even when the pop-up could not be made; it is then empty.
    return holder;
}

MiniGamePurchasePopLayer* MiniGamePurchasePopLayer::create() {
    return createNode<MiniGamePurchasePopLayer>();
}

bool MiniGamePurchasePopLayer::init() {
    if (!Layer::init()) return false;
    // Read once and not refreshed, so coins earned later show only in a newly opened pop-up.
    balance_ = MiniGameUtil::getTotalCoins();
    dimming_ = minigames::overlayDimming(255);
    addChild(dimming_);
    return true;
}

void MiniGamePurchasePopLayer::initInfo() {
    Sprite* panel = commonSprite("mb.png");
    // The panel becomes a child of the dimming layer, which carries the fit scale, so plain design
    // coordinates are right here.
    panel->setPosition(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    addAt(panel, commonSprite("ZI2.png"), 0.5f, 0.84f);
    Sprite* strip = commonSprite("tiao1.png");
    addAt(panel, strip, 0.5f, 0.76f);
    addAt(strip, numberLabel("hs_", balance_), 0.55f, 0.2f);
    Sprite* priceHeading = commonSprite("ZI1.png");
    addAt(panel, priceHeading, 0.5f, 0.58f);
    addAt(priceHeading, numberLabel("time_", price_), 0.65f, 0.54f);

    Size panelSize = panel->getContentSize();
    MenuItemImage* closeItem =
        minigames::commonButton("x1.png", "x2.png", [this](Object* sender) { closeCallback(sender); });
    Size closeSize = closeItem->getContentSize();
    closeItem->setPosition(panelSize.width - closeSize.width * 0.5f, panelSize.height - closeSize.height * 0.5f);
    MenuItemImage* play =
        minigames::commonButton("play1.png", "play2.png", [this](Object* sender) { playCallback(sender); });
    play->setPosition(panelSize.width * 0.5f, panelSize.height * 0.4f);
    spend_ = MenuItemImage::create(
        MiniGameUtil::getUICommonPath("unlock1.png"), MiniGameUtil::getUICommonPath("unlock2.png"),
        MiniGameUtil::getUICommonPath("unlock3.png"), [this](Object* sender) { unlockCallback(sender); });
    spend_->setPosition(panelSize.width * 0.5f, panelSize.height * 0.2f);
    // Having exactly the price is enough: with a price of 100, 100 coins enable the button and 99
    // do not.
    spend_->setEnabled(balance_ >= price_);
    Menu* menu = Menu::createWithItems({closeItem, play, spend_});
    menu->setPosition(0, 0);
    panel->addChild(menu);

    // The panel grows from 30% to full size in 0.3 seconds, while the dimming goes from opaque
    // black (255) down to 150 in half a second.
    panel->setScale(0.3f);
    panel->runAction(scaleTo(0.3f, 1));
    dimming_->addChild(panel);
    dimming_->runAction(fadeTo(0.5f, 150));
}

void MiniGamePurchasePopLayer::close() {
    if (closed_) return;
    closed_ = true;
    Audio::instance().playEffect("button.wav");
    // Removing the holder can drop the last reference to this object, so one is held until the
    // function returns.
    Ref<MiniGamePurchasePopLayer> keep(this);
    // A holder not yet placed on a scene is left alone, though the pop-up still counts as closed.
    if (Node* holder = getParent(); holder && holder->getParent()) holder->removeFromParentAndCleanup(true);
}

void MiniGamePurchasePopLayer::closeCallback(Object*) {
    close();
}

void MiniGamePurchasePopLayer::unlockCallback(Object*) {
    // The balance is tested again here, so the method does not depend on the button being
    // disabled.
    if (closed_ || balance_ < price_) return;
    close();
    balance_ -= price_;
    MiniGameUtil::setTotalCoins(balance_);
    if (delegate_) delegate_->purchaseFinished(nullptr);
}

void MiniGamePurchasePopLayer::playCallback(Object*) {
    if (closed_) return;
    // The page is pushed, not swapped in, so the current scene stays beneath it. If no page could
    // be made, the events are still logged and the pop-up still closes.
    if (Scene* page = MiniGameMainPage::scene(kMainPageFromCoins, false)) Director::instance().pushScene(page);
    JXAD::logFlurryTimedEvent("MiniGames");
    JXAD::logFlurryEvent("MiniGamesToGetCoins");
    close();
}
