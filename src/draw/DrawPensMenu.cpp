/*
 * Puts together the pens menu and keeps its controls in step with dataControl. setDataControl
 * copies the settings in and shows them; from then on the type row, the colour list and the slider
 * each write their change back into dataControl through their callbacks. A new type or colour is
 * reported at once, while a slider move changes only the stored scale and the preview.
 * dataControl.penType has to be right before showPen runs, because moving the slider there stores
 * a scale for that pen.
 */
#include "draw/DrawPensMenu.h"

#include <array>

#include "draw/DrawPenTypeSegmentedControl.h"
#include "draw/DrawPensListLayer.h"
#include "draw/JXConstant.h"
#include "draw/ResourcesLoader.h"
#include "draw/VQMenuControlButton.h"
#include "draw/VQSticker.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlSlider.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr PanelLayout kPanel{"DrawResources/ui/draw_uibg3.png", 35, {-15, -50}, "Pencil", 34, 16};
constexpr Size kSliderTrack{170, 37};
constexpr const char* kThumb = "draw_tan.png";
constexpr const char* kIndicator = "DrawResources/brush/pen_brush_1.png";
// Both lie on one line. The 170 wide track reaches from 113 left of the panel's centre to 57 right
// of it, which leaves 43 units before the indicator's centre at 100.
constexpr float kSliderY = 72, kSliderLeftOfCentre = 28, kIndicatorRightOfCentre = 100;
constexpr float kTypesBelowTop = 68;
constexpr Size kList{250, 210};

// The titles of the pens. The two-colour pen is spelled one way when the menu opens and another once it is chosen
// in the menu; both keys are in the language files.
constexpr std::array<const char*, 5> kOpeningTitles{"Pencil", "Highlighter", "Two-color pen", "Chalk", "Color Pen"};
constexpr std::array<const char*, 5> kChosenTitles{"Pencil", "Highlighter", "Two-color Pen", "Chalk", "Color Pen"};

/// The highlighter and the two-colour pen draw two sprites, the outer one at twice their scale: half the range.
bool halfWidth(int type) {
    return type == 1 || type == 2;
}

// Clamps the type into the table, so -1 gives the first title and 7 the last.
const char* title(const std::array<const char*, 5>& titles, int type) {
    return titles[static_cast<size_t>(std::clamp(type, 0, 4))];
}

}  // namespace

int DrawPensMenu::DataControl::colorIndexOf(int type) const {
    switch (type) {
        case 0:
            return normalPenColorIndex;
        case 1:
            return lightPenColorIndex;
        case 2:
            return doubleColorPenColorIndex;
        case 3:
            return chalkPenColorIndex;
        default:
            return 0;
    }
}

// Returns a reference so that the slider callback can store through it. A type without a case
// shares the pencil's scale.
float& DrawPensMenu::DataControl::scaleOf(int type) {
    switch (type) {
        case 1:
            return lightPenScale;
        case 2:
            return doubleColorPenScale;
        case 3:
            return chalkPenScale;
        case 4:
            return randomColorPenScale;
        default:
            return normalPenScale;
    }
}

float DrawPensMenu::DataControl::scaleOf(int type) const {
    // The cast only reuses the switch above: the value is read and copied out, and nothing is
    // written to the const object.
    return const_cast<DataControl*>(this)->scaleOf(type);
}

// Values 0 to 1 give scales 0.5 to 2.5, or 0.25 to 1.25 for the half-width pens. For type 1 a
// value of 0.25 gives 2 * 0.25 + 0.5 = 1, halved to 0.5.
float DrawPensMenu::scaleAt(int type, float value) {
    float scale = kWidestStep * value + kThinnest;
    return halfWidth(type) ? scale / 2 : scale;
}

// The inverse of scaleAt: for type 1 a scale of 0.5 is doubled to 1, and (1 - 0.5) / 2 gives 0.25.
// Nothing is clamped, so a scale outside the pen's range gives a value outside 0 to 1.
float DrawPensMenu::valueFor(int type, float scale) {
    return ((halfWidth(type) ? 2 * scale : scale) - kThinnest) / kWidestStep;
}

DrawPensMenu* DrawPensMenu::create() {
    return createNode<DrawPensMenu>();
}

bool DrawPensMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    Sprite* panel = buildPanel(kPanel);
    if (!panel) return false;
    const Size& size = panel->getContentSize();
    setTitleSticker(getTitle());

    auto* track = Sprite::create();
    auto* progress = Sprite::create();
    track->setContentSize(kSliderTrack * JXConstant::s_scale);
    progress->setContentSize(kSliderTrack * JXConstant::s_scale);
    ControlSlider* slider = ControlSlider::create(track, progress, Sprite::createWithSpriteFrameName(kThumb));
    if (!slider) return false;
    slider->setTouchPriority(VQMenuControlButton::kTouchPriority);
    slider->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    // Set before the handler is attached, since the callback uses penWidthSlider and
    // penWidthIndicator, and neither is stored yet.
    slider->setValue(0.5f);
    slider->setAnchorPoint({0.5f, 0.5f});
    slider->setPosition(size.width / 2 - scaled(kSliderLeftOfCentre), scaled(kSliderY));
    slider->addHandler(ControlEvent::ValueChanged,
                       [this](Object* sender) { penWidthSliderValueChangedCallback(sender); });
    panel->addChild(slider);
    setPenWidthSlider(slider);

    Sprite* indicator = Sprite::create(kIndicator);
    if (!indicator) return false;
    indicator->setColor({255, 255, 255});
    indicator->setPosition(size.width / 2 + scaled(kIndicatorRightOfCentre), scaled(kSliderY));
    panel->addChild(indicator);
    setPenWidthIndicator(indicator);

    DrawPenTypeSegmentedControl* types = DrawPenTypeSegmentedControl::create();
    if (!types) return false;
    types->setAnchorPoint({0.5f, 0.5f});
    types->setPosition(size.width / 2, size.height - scaled(kTypesBelowTop));
    // The menu has to be set as listener as well, because the type row tests it before it runs the
    // selector.
    types->setListener(this);
    types->setValueChangedSelector([this](Object* sender) { penTypeSegmentedControlValueChangedCallback(sender); });
    panel->addChild(types);
    setPenTypeSegmentedControl(types);

    DrawPensListLayer* list = DrawPensListLayer::create(scaled(kList.width), scaled(kList.height));
    if (!list) return false;
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(size.width / 2, size.height / 2);
    list->setListener(this);
    list->setValueChangedSelector([this](Object* sender) { drawPensListLayerValueChangedCallback(sender); });
    panel->addChild(list);
    setDrawPensListLayer(list);
    return true;
}

void DrawPensMenu::showPen(int type) {
    drawPensListLayer->setPenType(type);
    // The list keeps its old index when the pen changes, so the colour remembered for this pen is
    // set right after the new cells are in.
    drawPensListLayer->setSelectedIndex(dataControl.colorIndexOf(type));
    showWidth(type);
}

void DrawPensMenu::showWidth(int type) {
    float scale = dataControl.scaleOf(type);
    // Doubling undoes the halving of scaleAt, so the same slider position gives the same size of
    // dab for every pen.
    penWidthIndicator->setScale(halfWidth(type) ? 2 * scale : scale);
    // The slider reports the value, which stores the same scale again.
    penWidthSlider->setValue(valueFor(type, scale));
}

// The colour indices are used unchecked and have to lie within the loader's lists. init must have
// succeeded, since the controls are used without a null test.
void DrawPensMenu::setDataControl(const DataControl& data) {
    // Copied first, because showPen below reads the colour index and the scale from dataControl
    // and not from data.
    dataControl = data;
    ResourcesLoader& loader = resources();
    const auto& colours = loader.getUsedColors();
    const DoubleColorPenFile& pair = loader.getDoubleColors()[static_cast<size_t>(data.doubleColorPenColorIndex)];
    penTypeSegmentedControl->setSelectedIndex(data.penType);
    penTypeSegmentedControl->setNormalPenColor(colours[static_cast<size_t>(data.normalPenColorIndex)]);
    penTypeSegmentedControl->setLightPenColor(colours[static_cast<size_t>(data.lightPenColorIndex)]);
    penTypeSegmentedControl->setDoubleColorPenColor(pair.outsideColor, pair.insideColor);
    penTypeSegmentedControl->setChalkPenColor(colours[static_cast<size_t>(data.chalkPenColorIndex)]);
    showPen(data.penType);
    retitle(titleSticker, title(kOpeningTitles, data.penType));
}

void DrawPensMenu::penWidthSliderValueChangedCallback(Object* sender) {
    (void)sender;
    float value = penWidthSlider->getValue();
    dataControl.scaleOf(dataControl.penType) = scaleAt(dataControl.penType, value);
    // Type 0 gives the full scale, the same one that showWidth sets, whichever pen is chosen.
    penWidthIndicator->setScale(scaleAt(0, value));
}

void DrawPensMenu::penTypeSegmentedControlValueChangedCallback(Object* sender) {
    (void)sender;
    // Has to come before showPen: the slider's callback stores its scale under dataControl.penType
    // and would otherwise overwrite the width of the pen just left.
    dataControl.penType = penTypeSegmentedControl->getSelectedIndex();
    showPen(dataControl.penType);
    retitle(titleSticker, title(kChosenTitles, dataControl.penType));
    report(penStyleChangedSelector);
}

void DrawPensMenu::drawPensListLayerValueChangedCallback(Object* sender) {
    (void)sender;
    // For types 0 to 3 this has to be a real cell, because it is stored and used to look up the
    // colour without a check.
    int i = drawPensListLayer->getSelectedIndex();
    auto index = static_cast<size_t>(i);
    ResourcesLoader& loader = resources();
    switch (dataControl.penType) {
        case 0:
            dataControl.normalPenColorIndex = i;
            penTypeSegmentedControl->setNormalPenColor(loader.getUsedColors()[index]);
            break;
        case 1:
            dataControl.lightPenColorIndex = i;
            penTypeSegmentedControl->setLightPenColor(loader.getUsedColors()[index]);
            break;
        case 2:
            dataControl.doubleColorPenColorIndex = i;
            penTypeSegmentedControl->setDoubleColorPenColor(loader.getDoubleColors()[index].outsideColor,
                                                            loader.getDoubleColors()[index].insideColor);
            break;
        case 3:
            dataControl.chalkPenColorIndex = i;
            penTypeSegmentedControl->setChalkPenColor(loader.getUsedColors()[index]);
            break;
        // The rainbow cell has no colour to store, but touching it still sends both reports below.
        default:
            break;
    }
    // The new style goes out before the request to close.
    report(penStyleChangedSelector);
    report(getCloseSelector());
}

}  // namespace TavrelDraw
