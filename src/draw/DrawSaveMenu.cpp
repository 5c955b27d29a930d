/*
 * Holds three separate pieces of interface. The save menu lays out four share buttons around a
 * centre and passes each press on through its own selector. The background type row keeps one of
 * two segments chosen, while its third segment only starts a call and is not selected. The dial
 * follows a switch being turned: reaching the stop angle arms it, and letting go then starts the
 * microwave, which the delegate hears about.
 */
#include "draw/DrawSaveMenu.h"

#include "draw/Decor.h"
#include "draw/JXConstant.h"
#include "draw/VQMenuControlButton.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"
#include "support/Languages.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr PanelLayout kPanel{"DrawResources/ui/draw_uibg1.png", 50, {-5, -55}, "Save and share", 34, 4};
// Measured from the grid's centre lines to the near edge of a button, so two neighbours stand 40
// units apart.
constexpr float kGap = 20;
constexpr const char* kShareBackground = "draw_fxbg.png";
constexpr const char* kShareFont = "ArialMT";
constexpr float kShareFontSize = 14, kShareLabelY = -12;
/// The outline brown, so that the word reads on the pale panel.
constexpr Color3B kShareLabelColor{107, 63, 42};

struct ShareButton {
    const char* key;
    const char* icon;
    /// Which side of the grid's centre: -1 or 1 across, 1 up or -1 down.
    float across, up;
};
// The order has to match the handlers in init, which are picked by the same index.
constexpr ShareButton kShares[] = {{"Album", "draw_fx1.png", -1, 1},
                                   {"Twitter", "draw_fx2.png", 1, 1},
                                   {"Facebook", "draw_fx3.png", -1, -1},
                                   {"Mail", "draw_fx4.png", 1, -1}};

constexpr float kSegmentY = 27;
constexpr Size kControlSize{266, 54};

}  // namespace

DrawSaveMenu* DrawSaveMenu::create() {
    return createNode<DrawSaveMenu>();
}

bool DrawSaveMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    if (!buildPanel(kPanel)) return false;
    const Size& window = getContentSize();
    // The grid is centred on the window and then moved down by the panel's drop, so that it
    // follows the panel.
    Vec2 centre(window.width / 2, window.height / 2 - scaled(kPanel.panelDrop));
    using Handler = void (DrawSaveMenu::*)(Object*);
    constexpr Handler handlers[] = {&DrawSaveMenu::albumButtonPressedCallback, &DrawSaveMenu::twitterBtnPressedCallback,
                                    &DrawSaveMenu::facebookBtnPressedCallback, &DrawSaveMenu::mailBtnPressedCallback};
    for (size_t i = 0; i < std::size(kShares); ++i) {
        const ShareButton& share = kShares[i];
        Scale9Sprite* background = frameBackground(kShareBackground);
        VQMenuControlButton* button = VQMenuControlButton::create(background);
        if (!button) return false;
        Size size = background->getOriginalSize();
        addLayer(background, share.icon, 1);
        const char* word = QZSupports::QZLanguages::curLanguages()->valueForString(share.key);
        // A label that cannot be made is left out, and the button still works without its word.
        if (Label* label = Label::create(word, kShareFont, scaled(kShareFontSize))) {
            label->setColor(kShareLabelColor);
            // The negative height hangs the word below the background's lower edge.
            label->setPosition(size.width / 2, scaled(kShareLabelY));
            background->addChild(label);
        }
        button->setPreferredSize(size);
        button->setAnchorPoint({0.5f, 0.5f});
        // For a button 60 wide, the offset is 20 + 30 = 50 scaled units to either side, which
        // leaves the gap of 20 free between its edge and the centre line.
        button->setPosition(centre.x + share.across * (scaled(kGap) + size.width / 2),
                            centre.y + share.up * (scaled(kGap) + size.height / 2));
        // Copied out of the table so that the closure holds its own handler and does not depend on
        // the loop index.
        Handler handler = handlers[i];
        button->addHandler(ControlEvent::TouchUpInside, [this, handler](Object* sender) { (this->*handler)(sender); });
        addChild(button, 0);
    }
    return true;
}

void DrawSaveMenu::albumButtonPressedCallback(Object* sender) {
    (void)sender;
    // Like the other three callbacks, this reports one selector and does not ask for the menu to
    // close.
    report(saveToAlbumSelector_);
}

void DrawSaveMenu::twitterBtnPressedCallback(Object* sender) {
    (void)sender;
    report(shareToTwitterSelector_);
}

void DrawSaveMenu::facebookBtnPressedCallback(Object* sender) {
    (void)sender;
    report(shareToFacebookSelector_);
}

void DrawSaveMenu::mailBtnPressedCallback(Object* sender) {
    (void)sender;
    report(shareWithMailSelector_);
}

DrawBgTypeSegmentedControl* DrawBgTypeSegmentedControl::create() {
    return createNode<DrawBgTypeSegmentedControl>();
}

namespace {

/// A segment with its icon, smaller on the normal background than on the other.
template <class Button>
Button* segment(const char* normalFrame, const char* otherFrame, const char* icon, ControlState other) {
    Scale9Sprite* normal = frameBackground(normalFrame);
    Scale9Sprite* second = frameBackground(otherFrame);
    Button* button = Button::create();
    // Stops before the layers are added, since both backgrounds are used below; init fails when it
    // gets the null.
    if (!normal || !second || !button) return nullptr;
    addLayer(normal, icon, 0.8f);
    addLayer(second, icon, 1.0f);
    button->setBackgroundSpriteForState(normal, ControlState::Normal);
    button->setBackgroundSpriteForState(second, other);
    button->setPreferredSize(normal->getOriginalSize());
    // Anchored at the middle of the left edge, so the x values in init are left edges: 0, 89 and
    // 177 in a row 266 wide.
    button->setAnchorPoint({0, 0.5f});
    button->setZoomOnTouchDown(false);
    return button;
}

}  // namespace

bool DrawBgTypeSegmentedControl::init() {
    setContentSize(kControlSize * JXConstant::s_scale);
    pureColorButton_ =
        segment<VQPlusControlButton>("draw_ui2z.png", "draw_ui2zd.png", "draw_xzic1.png", ControlState::Disabled);
    imageButton_ =
        segment<VQPlusControlButton>("draw_ui2zj.png", "draw_ui2zjd.png", "draw_xzic2.png", ControlState::Disabled);
    // The album segment shows its second background while it is highlighted, not while disabled,
    // because it does not stay chosen.
    sysAlbumButton_ =
        segment<VQMenuControlButton>("draw_ui2y.png", "draw_ui2yd.png", "draw_xzic3.png", ControlState::Highlighted);
    if (!pureColorButton_ || !imageButton_ || !sysAlbumButton_) return false;
    auto pressed = [this](Object* sender) { segButtonPressedCallback(sender); };
    pureColorButton_->setPosition(0, scaled(kSegmentY));
    pureColorButton_->addHandler(ControlEvent::TouchDown, pressed);
    imageButton_->setPosition(scaled(89), scaled(kSegmentY));
    imageButton_->addHandler(ControlEvent::TouchDown, pressed);
    sysAlbumButton_->setPosition(scaled(177), scaled(kSegmentY));
    // The album opens on release inside the button, whereas the other two segments react as soon
    // as they are touched.
    sysAlbumButton_->addHandler(ControlEvent::TouchUpInside, pressed);
    addChild(pureColorButton_);
    addChild(imageButton_);
    addChild(sysAlbumButton_);
    // Makes sure that the call below is not taken for a repeat, so the first segment really gets
    // disabled. The buttons have to exist by now.
    selectedIndex_ = -1;
    setSelectedIndex(0);
    return true;
}

void DrawBgTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    // Only these two can be marked. Going from 0 to 1 enables the first and disables the second;
    // any other index is stored and leaves both enabled.
    VQPlusControlButton* buttons[] = {pureColorButton_, imageButton_};
    if (selectedIndex_ == 0 || selectedIndex_ == 1) buttons[selectedIndex_]->setEnabled(true);
    selectedIndex_ = index;
    if (index == 0 || index == 1) buttons[index]->setEnabled(false);
}

void DrawBgTypeSegmentedControl::segButtonPressedCallback(Object* sender) {
    // Handled before the selection, so the chosen segment stays as it was when the album is
    // opened.
    if (sender == sysAlbumButton_) {
        if (listener_ && sysAlbumCallSelector_) sysAlbumCallSelector_(this);
        return;
    }
    if (sender != pureColorButton_ && sender != imageButton_) return;
    setSelectedIndex(sender == pureColorButton_ ? 0 : 1);
    if (listener_ && valueChangedSelector_) valueChangedSelector_(this);
}

}  // namespace TavrelDraw

using namespace TavrelDraw;

MicroWaveSwitchSptrite* MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(const std::string& bottomFile,
                                                                                     const std::string& switchFile,
                                                                                     const std::string& arrowFile,
                                                                                     float stopAngle) {
    return engine::createNodeWith<MicroWaveSwitchSptrite>([&](MicroWaveSwitchSptrite* dial) {
        // The dial's own picture comes first because initSprite places the switch and the arrow by
        // its size. The stop angle also has to be set before initSprite, which turns the arrow to
        // it.
        if (!dial->initWithFile(bottomFile)) return false;
        dial->stopAngle_ = stopAngle;
        return dial->initSprite(switchFile, arrowFile);
    });
}

bool MicroWaveSwitchSptrite::initSprite(const std::string& switchFile, const std::string& arrowFile) {
    effectId_ = kEffectId;
    const Size& dial = getContentSize();
    switch_ = WVRotateSprite::spriteWithFileName(switchFile);
    arrow_ = Sprite::create(arrowFile);
    if (!switch_ || !arrow_) return false;
    switch_->setPosition(dial.width / 2, dial.height / 2);
    switch_->setDelegate(this);
    addChild(switch_);
    // The arrow turns about the dial's centre and stands above the dial's top edge.
    arrow_->setAnchorPoint({0.5f, -dial.height / (2 * arrow_->getContentSize().height)});
    arrow_->setPosition(switch_->getPosition());
    arrow_->setRotation(stopAngle_);
    // The blinking runs on without end; setArrowSpriteVisible hides the arrow without stopping it.
    arrow_->runAction(forever(sequence(fadeIn(kBlinkDuration), fadeOut(kBlinkDuration))));
    addChild(arrow_);
    armed_ = false;
    return true;
}

void MicroWaveSwitchSptrite::didStartRotateSprite(WVRotateSprite* sprite) {
    (void)sprite;
}

// Keeps the switch between 0 and the stop angle. With a stop angle of 90, a turn to -5 goes back
// to 0, 40 is left alone, and 95 is set to 90 and arms the dial. Landing exactly on 90 does not
// arm it yet.
void MicroWaveSwitchSptrite::didRotateSprite(WVRotateSprite* sprite) {
    if (armed_) {
        // Once armed, the switch is held at the stop angle, so turning it back before letting go
        // does not cancel the start.
        sprite->setRotation(stopAngle_);
    } else if (sprite->getRotation() < 0) {
        sprite->setRotation(0);
    } else if (sprite->getRotation() > stopAngle_) {
        sprite->setRotation(stopAngle_);
        setArrowSpriteVisible(false);
        armed_ = true;
    }
}

void MicroWaveSwitchSptrite::didEndRotateSprite(WVRotateSprite* sprite) {
    (void)sprite;
    // Starting waits for the release; a switch let go before it was armed stays where it is and
    // starts nothing.
    if (armed_) startMicroWave();
}

void MicroWaveSwitchSptrite::setTouchEnabled(bool enabled) {
    switch_->setTouchEnabled(enabled);
}

void MicroWaveSwitchSptrite::setArrowSpriteVisible(bool visible) {
    arrow_->setVisible(visible);
}

void MicroWaveSwitchSptrite::startMicroWave() {
    // The delegate is called before the switch is locked, so enabling touches from inside that
    // call would be undone by the next line.
    if (delegate_) delegate_->didStartMicroWave(this);
    setTouchEnabled(false);
}

void MicroWaveSwitchSptrite::stopMicroWave() {
    // The effect is stopped before the closing sound plays, and the delegate is told last.
    Audio::instance().stopEffect(effectId_);
    Audio::instance().playEffect("oven_end.mp3");
    if (delegate_) delegate_->didStopMicroWave(this);
}
