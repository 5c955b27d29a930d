/*
 * Builds the row of pen buttons and keeps one of them marked. init asks makeButton for each type;
 * makeButton stacks the pen's picture layers on a normal and a chosen background and stores the
 * tintable ones through tintedSlots, where the colour setters find them later. A touch runs
 * segButtonPressedCallback, which turns the sender into an index, lets setSelectedIndex swap the
 * disabled button and then calls the selector. A pen's place in kSegments, in init's switch and in
 * buttons() has to agree.
 */
#include "draw/DrawPenTypeSegmentedControl.h"

#include <algorithm>

#include "draw/Decor.h"
#include "draw/JXConstant.h"
#include "draw/VQMenuControlButton.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr Size kSize{264, 54};
// A pen's picture grows from 0.58 to 0.82 when its button is the chosen one.
constexpr float kNormalScale = 0.58f, kChosenScale = 0.82f;

struct Segment {
    float x;
    const char* normal;
    const char* chosen;
};
// The x values are button centres, 52 or 53 units apart in the 264 wide row. The two end segments
// have frames of their own, while the three between them share one pair.
constexpr Segment kSegments[DrawPenTypeSegmentedControl::kPenTypes] = {
    {27, "draw_uiz.png", "draw_uizd.png"},    {80, "draw_uizj.png", "draw_uizjd.png"},
    {132, "draw_uizj.png", "draw_uizjd.png"}, {184, "draw_uizj.png", "draw_uizjd.png"},
    {237, "draw_uiy.png", "draw_uiyd.png"},
};

}  // namespace

DrawPenTypeSegmentedControl* DrawPenTypeSegmentedControl::create() {
    return createNode<DrawPenTypeSegmentedControl>();
}

bool DrawPenTypeSegmentedControl::init() {
    setContentSize(kSize * JXConstant::s_scale);
    for (int type = 0; type < kPenTypes; ++type) {
        VQPlusControlButton* button = makeButton(type);
        // One missing button fails the whole row, so after a successful init buttons() holds no
        // null.
        if (!button) return false;
        switch (type) {
            case 0:
                setNormalPenButton(button);
                break;
            case 1:
                setLightPenButton(button);
                break;
            case 2:
                setDoubleColorPenButton(button);
                break;
            case 3:
                setChalkPenButton(button);
                break;
            default:
                setRandomColorPenButton(button);
                break;
        }
        button->setPosition(scaled(kSegments[type].x), scaled(kSize.height / 2));
        addChild(button);
    }
    // No button is disabled yet, and -1 says so; a first setSelectedIndex(0) is therefore not
    // taken for a repeat.
    selectedIndex = -1;
    return true;
}

VQPlusControlButton* DrawPenTypeSegmentedControl::makeButton(int type) {
    const Segment& segment = kSegments[type];
    Scale9Sprite* normal = frameBackground(segment.normal);
    Scale9Sprite* chosen = frameBackground(segment.chosen);
    VQPlusControlButton* button = VQPlusControlButton::create();
    if (!normal || !chosen || !button) return nullptr;
    for (const PenLayer& layer : penPictureLayers(type)) {
        Sprite* n = addLayer(normal, layer.frame, kNormalScale);
        // The highlighter's glow keeps its size on the chosen button too.
        Sprite* d = addLayer(chosen, layer.frame, layer.tint == PenTint::Glow ? kNormalScale : kChosenScale);
        // A slot holds a single sprite, so with two layers of the same tint in one pen only the
        // later one would follow the colour setters.
        auto [onNormal, onChosen] = tintedSlots(type, layer.tint);
        if (onNormal) {
            *onNormal = n;
            *onChosen = d;
        }
    }
    button->setBackgroundSpriteForState(normal, ControlState::Normal);
    button->setBackgroundSpriteForState(chosen, ControlState::Disabled);
    button->setPreferredSize(normal->getOriginalSize());
    button->setZoomOnTouchDown(false);
    button->addHandler(ControlEvent::TouchDown, [this](Object* sender) { segButtonPressedCallback(sender); });
    return button;
}

// Hands out the addresses of the members, so that makeButton can fill them. For PenColor, a type
// other than 0 and 1 gets the chalk slots.
std::pair<Sprite**, Sprite**> DrawPenTypeSegmentedControl::tintedSlots(int type, PenTint tint) {
    switch (tint) {
        case PenTint::PenColor:
            if (type == 0) return {&normalPenColorSprN, &normalPenColorSprD};
            if (type == 1) return {&lightPenColorSprN, &lightPenColorSprD};
            return {&chalkPenColorSprN, &chalkPenColorSprD};
        case PenTint::Glow:
            return {&lightPenLightSprN, &lightPenLightSprD};
        case PenTint::Outside:
            return {&doubleColorPenColor1SprN, &doubleColorPenColor1SprD};
        case PenTint::Inside:
            return {&doubleColorPenColor2SprN, &doubleColorPenColor2SprD};
        case PenTint::None:
            break;
    }
    return {nullptr, nullptr};
}

std::array<VQPlusControlButton*, DrawPenTypeSegmentedControl::kPenTypes> DrawPenTypeSegmentedControl::buttons() const {
    return {normalPenButton, lightPenButton, doubleColorPenButton, chalkPenButton, randomColorPenButton};
}

// Going from 1 to 3 enables button 1 and disables button 3. An index outside 0 to 4, such as -1,
// is stored too and leaves no button marked.
void DrawPenTypeSegmentedControl::setSelectedIndex(int index) {
    if (index == selectedIndex) return;
    int old = selectedIndex;
    selectedIndex = index;
    auto all = buttons();
    if (old >= 0 && old < kPenTypes) all[static_cast<size_t>(old)]->setEnabled(true);
    if (index >= 0 && index < kPenTypes) all[static_cast<size_t>(index)]->setEnabled(false);
}

namespace {

void tint(std::initializer_list<Sprite*> sprites, Color color) {
    for (Sprite* sprite : sprites) {
        // A layer that could not be added leaves a null in its slot, which is skipped here.
        if (sprite) sprite->setColor(color);
    }
}

}  // namespace

void DrawPenTypeSegmentedControl::setNormalPenColor(Color color) {
    tint({normalPenColorSprN, normalPenColorSprD}, color);
}

void DrawPenTypeSegmentedControl::setLightPenColor(Color color) {
    tint({lightPenColorSprN, lightPenLightSprN, lightPenColorSprD, lightPenLightSprD}, color);
}

void DrawPenTypeSegmentedControl::setDoubleColorPenColor(Color outside, Color inside) {
    tint({doubleColorPenColor1SprN, doubleColorPenColor1SprD}, outside);
    tint({doubleColorPenColor2SprN, doubleColorPenColor2SprD}, inside);
}

void DrawPenTypeSegmentedControl::setChalkPenColor(Color color) {
    tint({chalkPenColorSprN, chalkPenColorSprD}, color);
}

void DrawPenTypeSegmentedControl::segButtonPressedCallback(Object* sender) {
    auto all = buttons();
    auto found = std::find(all.begin(), all.end(), sender);
    if (found == all.end()) return;
    // The index changes before the selector runs, so a handler that asks getSelectedIndex() gets
    // the new pen.
    setSelectedIndex(static_cast<int>(found - all.begin()));
    if (listener && valueChangedSelector) valueChangedSelector(this);
}

}  // namespace TavrelDraw
