/*
 * Builds menu buttons on the engine's control button and gives them all one touch priority. The
 * create overloads that take arguments pass them to the matching init method, which runs the base
 * init first and sets the priority only if that succeeded. The title variant makes a label and
 * then goes through the label variant. The plus button changes only how a touch ends.
 */
#include "draw/VQMenuControlButton.h"

#include "engine/scene/Label.h"

using namespace engine;

VQMenuControlButton* VQMenuControlButton::create() {
    return createNode<VQMenuControlButton>();
}

VQMenuControlButton* VQMenuControlButton::create(Scale9Sprite* background) {
    return engine::createNodeWith<VQMenuControlButton>(&VQMenuControlButton::initWithBackgroundSprite, background);
}

VQMenuControlButton* VQMenuControlButton::create(Node* label, Scale9Sprite* background) {
    return engine::createNodeWith<VQMenuControlButton>(&VQMenuControlButton::initWithLabelAndBackgroundSprite, label,
                                                       background);
}

VQMenuControlButton* VQMenuControlButton::create(const std::string& title, const std::string& fontName,
                                                 float fontSize) {
    return engine::createNodeWith<VQMenuControlButton>(&VQMenuControlButton::initWithTitleAndFontNameAndFontSize, title,
                                                       fontName, fontSize);
}

bool VQMenuControlButton::init() {
    if (!ControlButton::init()) return false;
    setTouchPriority(kTouchPriority);
    return true;
}

bool VQMenuControlButton::initWithBackgroundSprite(Scale9Sprite* background) {
    if (!ControlButton::init(background)) return false;
    setTouchPriority(kTouchPriority);
    return true;
}

bool VQMenuControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!ControlButton::init(label, background)) return false;
    setTouchPriority(kTouchPriority);
    return true;
}

bool VQMenuControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                              float fontSize) {
    // A missing label ends the init here with false, before the base init runs. Otherwise the
    // label variant does the rest, the priority included, over a newly made background sprite.
    Label* label = Label::create(title, fontName, fontSize);
    return label && initWithLabelAndBackgroundSprite(label, Scale9Sprite::create());
}

namespace TavrelDraw {

VQPlusControlButton* VQPlusControlButton::create() {
    return createNode<VQPlusControlButton>();
}

void VQPlusControlButton::touchEnded(Touch* touch) {
    // The base handler is skipped for a disabled button, so the pushed state has to be cleared
    // here.
    if (!isEnabled()) {
        setPushed(false);
        return;
    }
    ControlButton::touchEnded(touch);
}

}  // namespace TavrelDraw
