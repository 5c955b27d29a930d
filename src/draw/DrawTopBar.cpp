/*
 * Draws the bar's strip and its four buttons, and keeps three indexes that decide what the pen and
 * stamp buttons show. Each reload call removes its old button, layers pictures into new
 * backgrounds and hands the new button to place, which sizes and adds it. The index setters only
 * store a number, so a new pen, colour or stamp shows once the matching reload runs. The chosen
 * tool lives in selectedButtonType, which a rebuilt button reads to decide whether it is marked.
 */
#include "draw/DrawTopBar.h"

#include "draw/Decor.h"
#include "draw/JXConstant.h"
#include "draw/ResourcesLoader.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr const char* kStrip = "DrawResources/ui/draw_xdt.png";
constexpr const char* kBackNormal = "draw_zfh1.png";
constexpr const char* kBackPressed = "draw_zfh2.png";
constexpr const char* kBackArrow = "draw_jtz.png";
constexpr const char* kToolNormal = "draw_zjt1.png";
constexpr const char* kToolChosen = "draw_zjtd.png";
constexpr const char* kEraser = "draw_xp.png";

constexpr float kBackX = 4, kPenX = 56, kStampX = 108, kEraserX = 160;
// A chosen tool is drawn with a larger icon, 0.65 against 0.5 for a stamp, while the back arrow
// shrinks to 0.9 when pressed.
constexpr float kBackArrowScale = 1.0f, kBackArrowPressedScale = 0.9f;
constexpr float kIconScale = 0.7f, kIconChosenScale = 1.0f;
constexpr float kStampScale = 0.5f, kStampChosenScale = 0.65f;

}  // namespace

DrawTopBarButton* DrawTopBarButton::create() {
    return createNode<DrawTopBarButton>();
}

// The control state picks the background shown, so it moves together with the selected flag that
// setHighlighted reads back.
void DrawTopBarButton::setSelected(bool selected) {
    setState(selected ? ControlState::Selected : ControlState::Normal);
    ControlButton::setSelected(selected);
}

void DrawTopBarButton::setHighlighted(bool highlighted) {
    // No zoom and no pressed look: a held tool button keeps showing whether it is the chosen tool.
    Control::setHighlighted(highlighted);  // NOLINT(bugprone-parent-virtual-call): skips the pressed look
    // Puts the state back to Selected or Normal from the flag, so that neither pressing nor
    // releasing leaves a highlighted look behind.
    setSelected(isSelected());
}

DrawTopBar* DrawTopBar::create(float width, float height) {
    return engine::createNodeWith<DrawTopBar>(&DrawTopBar::initWithWidthAndHeight, width, height);
}

bool DrawTopBar::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    // These are set before the reloads below, which read them: with None, no tool button starts
    // out marked.
    selectedButtonType = None;
    penTypeSelectedIndex = penColorSelectedIndex = stampSelectedIndex = 0;
    setContentSize({width, height});
    Sprite* strip = Sprite::create(kStrip);
    if (!strip) return false;
    strip->setPosition(width / 2, height / 2);
    addChild(strip, -1);
    reloadBackButton();
    reloadPenButton();
    reloadStampButton();
    reloadEraserButton();
    return true;
}

void DrawTopBar::place(ControlButton* button, float x) {
    Scale9Sprite* normal = button->getBackgroundSpriteForState(ControlState::Normal);
    // The size comes from the Normal background, so that must be on the button before this call.
    if (normal) button->setPreferredSize(normal->getOriginalSize());
    // With the left edge as anchor, x is where the button begins: the pen at 56 starts 52 points
    // after the back button at 4.
    button->setAnchorPoint({0, 0.5f});
    button->setPosition(scaled(x), getContentSize().height / 2);
    button->setZoomOnTouchDown(false);
    addChild(button, 0);
}

void DrawTopBar::reloadBackButton() {
    if (backButton) removeChild(backButton, true);
    Scale9Sprite* normal = frameBackground(kBackNormal);
    Scale9Sprite* pressed = frameBackground(kBackPressed);
    addLayer(normal, kBackArrow, kBackArrowScale);
    addLayer(pressed, kBackArrow, kBackArrowPressedScale);
    backButton = ControlButton::create(normal);
    if (!backButton) return;
    backButton->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    place(backButton, kBackX);
}

DrawTopBarButton* DrawTopBar::toolButton(SelectedButtonType type) {
    DrawTopBarButton* button = DrawTopBarButton::create();
    if (!button) return nullptr;
    float x = type == Pen ? kPenX : type == Stamp ? kStampX : kEraserX;
    Scale9Sprite* normal = nullptr;
    Scale9Sprite* chosen = nullptr;
    if (type == Pen) {
        normal = penPicture(kToolNormal, kIconScale);
        chosen = penPicture(kToolChosen, kIconChosenScale);
    } else {
        // The stamp index must lie within the stamp table, as operator[] does not check it; index
        // 0 gives stamp_1.png.
        const std::string icon = type == Stamp
                                     ? resources().getStampFiles()[static_cast<size_t>(stampSelectedIndex)].fileName
                                     : std::string(kEraser);
        normal = frameBackground(kToolNormal);
        chosen = frameBackground(kToolChosen);
        addLayer(normal, icon, type == Stamp ? kStampScale : kIconScale);
        addLayer(chosen, icon, type == Stamp ? kStampChosenScale : kIconChosenScale);
    }
    if (normal) button->setBackgroundSpriteForState(normal, ControlState::Normal);
    if (chosen) button->setBackgroundSpriteForState(chosen, ControlState::Selected);
    place(button, x);
    // setSelectedButtonType returns early for a tool that is already chosen, so a rebuilt button
    // has to get its mark back here.
    if (selectedButtonType == type) button->setSelected(true);
    return button;
}

Scale9Sprite* DrawTopBar::penPicture(const char* background, float scale) const {
    Scale9Sprite* patch = frameBackground(background);
    if (!patch) return nullptr;
    ResourcesLoader& loader = resources();
    // One index serves both colour tables: 3 gives the plain red {196, 0, 0}, or a yellow outside
    // {255, 233, 0} with that same red inside.
    auto index = static_cast<size_t>(penColorSelectedIndex);
    for (const PenLayer& layer : penPictureLayers(penTypeSelectedIndex)) {
        Sprite* sprite = addLayer(patch, layer.frame, scale);
        if (!sprite) continue;
        switch (layer.tint) {
            case PenTint::PenColor:
            case PenTint::Glow:
                sprite->setColor(loader.getUsedColors()[index]);
                break;
            case PenTint::Outside:
                sprite->setColor(loader.getDoubleColors()[index].outsideColor);
                break;
            case PenTint::Inside:
                sprite->setColor(loader.getDoubleColors()[index].insideColor);
                break;
            // An untinted layer keeps the colours of its own picture.
            case PenTint::None:
                break;
        }
    }
    return patch;
}

void DrawTopBar::reloadPenButton() {
    if (penButton) removeChild(penButton, true);
    penButton = toolButton(Pen);
}

void DrawTopBar::reloadStampButton() {
    if (stampButton) removeChild(stampButton, true);
    stampButton = toolButton(Stamp);
}

void DrawTopBar::reloadEraserButton() {
    if (eraserButton) removeChild(eraserButton, true);
    eraserButton = toolButton(Eraser);
}

void DrawTopBar::setSelectedButtonType(int type) {
    if (type == selectedButtonType) return;
    int old = selectedButtonType;
    selectedButtonType = type;
    auto button = [this](int tool) -> DrawTopBarButton* {
        switch (tool) {
            case Pen:
                return penButton;
            case Stamp:
                return stampButton;
            case Eraser:
                return eraserButton;
            // None has no button, so changing to it only unmarks the old tool, and changing from
            // it only marks the new one.
            default:
                return nullptr;
        }
    };
    if (DrawTopBarButton* previous = button(old)) previous->setSelected(false);
    if (DrawTopBarButton* next = button(type)) next->setSelected(true);
}

}  // namespace TavrelDraw
