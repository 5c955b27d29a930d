/*
 * Runs a pop-up that takes the touches itself and closes on a tap or by its buttons.
 * initWithChildren sets it to close on any touch; buildPanel may then add a background, a title
 * strip and buttons, and the first button made ends closing by touch. Both ways of closing end in
 * dismiss, which also removes a background that was put into the scene.
 */
#include "kit/ModalLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

namespace kit {

bool ModalLayer::initWithChildren(engine::Size design, std::initializer_list<engine::Node*> children) {
    if (!LayerColor::init()) return false;
    design_ = design;
    isSelfDismiss = true;
    touched_ = false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    icon_ = titleBackground_ = backgroundSprite_ = nullptr;
    // The target and both callbacks are cleared here, so they have to be set after init.
    target_ = nullptr;
    onExitSelector = onEnterSelector = nullptr;
    touchFrame = engine::Rect(0, design.height, design.width, design.height);
    unTouchFrame = engine::Rect(-design.width, -design.height, 0, 0);
    for (engine::Node* child : children) {
        // Null children are skipped.
        if (child) addChild(child);
    }
    return true;
}

void ModalLayer::registerWithTouchDispatcher() {
    engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool ModalLayer::touchBegan(engine::Touch*) {
    // A pop-up inside something hidden is not there for the player.
    if (!isVisibleOnStage()) return false;
    touched_ = true;
    // No member is used after this call, since dismissing may free the layer.
    if (isSelfDismiss) dismiss();
    return true;
}

void ModalLayer::dismiss() {
    // Without this reference, leaving the parent could free the layer, and the next lines would
    // read backgroundSprite_ from a dead object.
    engine::Ref<ModalLayer> keep(this);
    if (getParent()) removeFromParentAndCleanup(true);
    // A background added to files.scene is no child of this layer, so it would stay on screen
    // without this.
    if (backgroundSprite_ && backgroundSprite_->getParent()) backgroundSprite_->removeFromParentAndCleanup(true);
}

void ModalLayer::goBackCallBack(engine::Object*) {
    dismiss();
}

void ModalLayer::onEnter() {
    LayerColor::onEnter();
    // The callback runs only if a target is set too, though the target itself is not passed on.
    if (target_ && onEnterSelector) onEnterSelector(this);
}

void ModalLayer::onExit() {
    LayerColor::onExit();
    if (target_ && onExitSelector) onExitSelector(this);
}

engine::Sprite* ModalLayer::setTitleBackground(const char* file) {
    if (titleBackground_) {
        titleBackground_->removeFromParentAndCleanup(true);
        titleBackground_ = nullptr;
        // The icon is a child of the strip and goes with it; a pointer left behind would make
        // setIcon remove a dead sprite.
        icon_ = nullptr;
    }
    engine::Sprite* title = engine::Sprite::create(file);
    if (!title) return nullptr;
    title->setAnchorPoint({0, 1});
    title->setPosition(0, design_.height);
    addChild(title);
    titleBackground_ = title;
    return title;
}

void ModalLayer::setIcon(const char* file) {
    if (!titleBackground_) return;
    // The old icon goes before the new one is tried, so a picture that can't be made leaves the
    // strip without an icon.
    if (icon_) icon_->removeFromParentAndCleanup(true);
    icon_ = engine::Sprite::create(file);
    if (!icon_) return;
    engine::Size strip = titleBackground_->getContentSize();
    icon_->setPosition(strip.width / 2, strip.height / 2);
    titleBackground_->addChild(icon_);
}

void ModalLayer::buildPanel(const PanelFiles& files) {
    using namespace engine;
    if (files.background) {
        backgroundSprite_ = Sprite::create(files.background);
        // In the scene the background is placed in window points and scaled to cover the window.
        // Inside this layer it is centred in design points and keeps its own scale.
        if (backgroundSprite_ && files.scene) {
            Size win = Director::instance().getWinSize();
            backgroundSprite_->setPosition(win.width / 2, win.height / 2);
            backgroundSprite_->setScale(fillScale(design_));
            files.scene->addChild(backgroundSprite_, 0);
        } else if (backgroundSprite_) {
            backgroundSprite_->setPosition(design_.width / 2, design_.height / 2);
            addChild(backgroundSprite_);
        }
    }
    // Without a title strip there is nowhere to put buttons or an icon, and isSelfDismiss stays as
    // it was, so by default a touch still closes the pop-up.
    if (!files.titleBackground || !setTitleBackground(files.titleBackground)) return;
    float stripMiddle = titleBackground_->getContentSize().height / 2;
    auto addButton = [this, stripMiddle](const char* normal, const char* selected, bool atRight) {
        if (!normal) return;
        MenuItemImage* item =
            MenuItemImage::create(normal, selected ? selected : "", [this](Object* sender) { goBackCallBack(sender); });
        if (!item) return;
        Menu* menu = Menu::createWithItem(item);
        float half = item->getContentSize().width / 2;
        // Flush with one side of the design: in a design 320 wide, a button 40 wide is centred at
        // 300 on the right or 20 on the left.
        menu->setPosition(atRight ? design_.width - half : half, stripMiddle);
        titleBackground_->addChild(menu);
        // Reached only once a button exists, so the player is not left with a pop-up that neither
        // a touch nor a button can close.
        isSelfDismiss = false;
    };
    addButton(files.backNormal, files.backSelected, false);
    addButton(files.closeNormal, files.closeSelected, true);
    if (files.icon) setIcon(files.icon);
}

}  // namespace kit
