/*
 * Puts together the common frame of the drawing menus: panel picture, close button, title sticker
 * and stars. A menu calls buildPanel once with its layout, then adds its own content to the panel
 * returned. Design-point offsets are multiplied by the screen scale on the way, while window and
 * panel sizes are used as they are. The close button and the back key both end in report, which
 * calls the stored selector.
 */
#include "draw/VQPanelMenu.h"

#include "draw/Decor.h"
#include "draw/JXConstant.h"
#include "draw/VQMenuControlButton.h"
#include "draw/VQSticker.h"
#include "engine/scene/Label.h"
#include "support/Languages.h"

using namespace engine;

namespace TavrelDraw {

namespace {

// Content added to the layer with a z between these two lies over the panel and under the close
// button.
constexpr int kPanelZ = -999;
constexpr int kCloseZ = 999;
constexpr const char* kCloseButton = "draw_gbbtn.png";

struct Star {
    const char* frame;
    Vec2 at;
};
// Positions are design points inside the 320 by 80 box below. At a scale of 2 the first star
// stands at (140, 70) in a box of 640 by 160.
constexpr Star kStars[] = {{"ui_xx1.png", {70, 35}}, {"ui_xx2.png", {143, 52}}, {"ui_xx3.png", {240, 27}}};
constexpr Size kStarsSize{320, 80};

const char* localised(const std::string& key) {
    return QZSupports::QZLanguages::curLanguages()->valueForString(key.c_str());
}

}  // namespace

StarsBar* StarsBar::create() {
    return createNode<StarsBar>();
}

bool StarsBar::init() {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(kStarsSize * JXConstant::s_scale);
    for (const Star& star : kStars) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(star.frame);
        // One missing frame fails the whole bar.
        if (!sprite) return false;
        sprite->setPosition(star.at * JXConstant::s_scale);
        addChild(sprite);
    }
    return true;
}

VQSticker* VQPanelMenu::makeTitle(const std::string& key) {
    Label* label = Label::create(localised(key), kTitleFont, scaled(kTitleFontSize));
    if (!label) return nullptr;
    label->setColor({255, 255, 255});
    return VQSticker::create(label, scaled(kTitleBorder), kTitleBorderColor, kTitleShadowOffset * JXConstant::s_scale,
                             kTitleShadowColor);
}

void VQPanelMenu::retitle(VQSticker* title, const std::string& key) {
    if (!title) return;
    // The sticker hands back the very sprite it was made from, which for makeTitle is the label.
    // The reload afterwards is needed because outline and shadow are pictures painted from the old
    // text.
    if (auto* label = dynamic_cast<Label*>(title->getSprite())) label->setString(localised(key));
    title->reload();
}

Sprite* VQPanelMenu::buildPanel(const PanelLayout& layout) {
    const Size& window = getContentSize();
    panel_ = Sprite::create(layout.panelFile);
    // Only a missing panel picture makes the build fail. Close button, title and stars are each
    // left out if they can't be made, so close_ and title_ may stay null.
    if (!panel_) return nullptr;
    panel_->setPosition(window.width / 2, window.height / 2 - scaled(layout.panelDrop));
    addChild(panel_, kPanelZ);
    const Size& panel = panel_->getContentSize();

    close_ = VQMenuControlButton::create(frameBackground(kCloseButton));
    if (close_) {
        // The button takes the background picture's own size as its preferred size.
        if (Scale9Sprite* background = close_->getBackgroundSprite()) {
            close_->setPreferredSize(background->getOriginalSize());
        }
        close_->setAnchorPoint({0.5f, 0.5f});
        // The button is a child of the layer, so this is in window coordinates. A panel of 280 by
        // 360 in a window of 320 by 480 gives the corner (300, 420) before the offset. panelDrop
        // isn't part of the sum: closeOffset counts from the corner of an undropped panel and must
        // allow for the drop itself.
        close_->setPosition((window.width + panel.width) / 2 + scaled(layout.closeOffset.x),
                            (window.height + panel.height) / 2 + scaled(layout.closeOffset.y));
        close_->addHandler(ControlEvent::TouchUpInside, [this](Object* sender) { closeButtonPressedCallback(sender); });
        addChild(close_, kCloseZ);
    }

    title_ = makeTitle(layout.titleKey);
    if (title_) {
        title_->setPosition(panel.width / 2, panel.height - scaled(layout.titleBelowTop));
        panel_->addChild(title_);
    }
    if (StarsBar* stars = StarsBar::create()) {
        stars->setPosition(panel.width / 2, panel.height - scaled(layout.starsBelowTop));
        panel_->addChild(stars);
    }
    return panel_;
}

void VQPanelMenu::report(const Selector& selector) {
    // The listener only decides whether the call is made. The selector gets the menu as its
    // sender, not the listener and not the button that was pressed.
    if (listener_ && selector) selector(this);
}

void VQPanelMenu::closeButtonPressedCallback(Object* sender) {
    (void)sender;
    report(closeSelector);
}

void VQPanelMenu::keyBackClicked() {
    report(closeSelector);
}

}  // namespace TavrelDraw
