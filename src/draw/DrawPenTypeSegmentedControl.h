// The row of five pen buttons at the top of the pens menu: pencil, highlighter, two-colour pen, chalk, colour pen.
// Each shows its pen, coloured with that pen's colour; the chosen one is the disabled one.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "draw/Decor.h"
#include "draw/ResourcesLoader.h"
#include "engine/scene/Node.h"

namespace engine {
// Sprites are handled here through pointers alone, so this declaration is enough for the header.
class Sprite;
}

namespace TavrelDraw {

class VQPlusControlButton;

// Holds two sprites for each tinted part: the one ending in N lies on the normal background, the
// one ending in D on the chosen background. The colour setters recolour both, so a button shows
// the right colour whichever background is up.
class DrawPenTypeSegmentedControl : public engine::Node {
public:
    using Selector = std::function<void(engine::Object* sender)>;
    // Also the length of kSegments and of buttons(). Raising it needs a new case in init: with 6,
    // type 5 would fall into the default branch and overwrite randomColorPenButton.
    static constexpr int kPenTypes = 5;

    [[nodiscard]] static DrawPenTypeSegmentedControl* create();
    // Has to succeed before setSelectedIndex is given 0 to 4, because until then the button
    // pointers it follows are null.
    bool init() override;

    // Gives -1 after init, until a touch or a caller picks a pen.
    [[nodiscard]] virtual int getSelectedIndex() const { return selectedIndex; }
    /// Marks the button of pen type `index`; reports nothing.
    virtual void setSelectedIndex(int index);
    [[nodiscard]] virtual engine::Object* getListener() const { return listener; }
    // The listener is kept as a plain pointer and is only tested for null: without one the
    // selector stays silent, even if it is set.
    virtual void setListener(engine::Object* value) { listener = value; }
    [[nodiscard]] virtual const Selector& getValueChangedSelector() const { return valueChangedSelector; }
    // The selector receives this control as its sender, not the button that was touched.
    virtual void setValueChangedSelector(Selector selector) { valueChangedSelector = std::move(selector); }

    [[nodiscard]] virtual VQPlusControlButton* getNormalPenButton() const { return normalPenButton; }
    // The button setters just store the pointer. init adds the button to the row itself, so a
    // button set later would be marked by setSelectedIndex without being shown by this call.
    virtual void setNormalPenButton(VQPlusControlButton* button) { normalPenButton = button; }
    [[nodiscard]] virtual VQPlusControlButton* getLightPenButton() const { return lightPenButton; }
    virtual void setLightPenButton(VQPlusControlButton* button) { lightPenButton = button; }
    [[nodiscard]] virtual VQPlusControlButton* getDoubleColorPenButton() const { return doubleColorPenButton; }
    virtual void setDoubleColorPenButton(VQPlusControlButton* button) { doubleColorPenButton = button; }
    [[nodiscard]] virtual VQPlusControlButton* getChalkPenButton() const { return chalkPenButton; }
    virtual void setChalkPenButton(VQPlusControlButton* button) { chalkPenButton = button; }
    [[nodiscard]] virtual VQPlusControlButton* getRandomColorPenButton() const { return randomColorPenButton; }
    virtual void setRandomColorPenButton(VQPlusControlButton* button) { randomColorPenButton = button; }

    [[nodiscard]] virtual engine::Sprite* getNormalPenColorSprN() const { return normalPenColorSprN; }
    // The sprite setters replace the pointer that the colour setters use and leave the old sprite
    // where it is. makeButton does not come through here; it writes the members by way of
    // tintedSlots.
    virtual void setNormalPenColorSprN(engine::Sprite* sprite) { normalPenColorSprN = sprite; }
    [[nodiscard]] virtual engine::Sprite* getNormalPenColorSprD() const { return normalPenColorSprD; }
    virtual void setNormalPenColorSprD(engine::Sprite* sprite) { normalPenColorSprD = sprite; }
    [[nodiscard]] virtual engine::Sprite* getLightPenColorSprN() const { return lightPenColorSprN; }
    virtual void setLightPenColorSprN(engine::Sprite* sprite) { lightPenColorSprN = sprite; }
    [[nodiscard]] virtual engine::Sprite* getLightPenColorSprD() const { return lightPenColorSprD; }
    virtual void setLightPenColorSprD(engine::Sprite* sprite) { lightPenColorSprD = sprite; }
    [[nodiscard]] virtual engine::Sprite* getLightPenLightSprN() const { return lightPenLightSprN; }
    virtual void setLightPenLightSprN(engine::Sprite* sprite) { lightPenLightSprN = sprite; }
    [[nodiscard]] virtual engine::Sprite* getLightPenLightSprD() const { return lightPenLightSprD; }
    virtual void setLightPenLightSprD(engine::Sprite* sprite) { lightPenLightSprD = sprite; }
    [[nodiscard]] virtual engine::Sprite* getDoubleColorPenColor1SprN() const { return doubleColorPenColor1SprN; }
    virtual void setDoubleColorPenColor1SprN(engine::Sprite* sprite) { doubleColorPenColor1SprN = sprite; }
    [[nodiscard]] virtual engine::Sprite* getDoubleColorPenColor1SprD() const { return doubleColorPenColor1SprD; }
    virtual void setDoubleColorPenColor1SprD(engine::Sprite* sprite) { doubleColorPenColor1SprD = sprite; }
    [[nodiscard]] virtual engine::Sprite* getDoubleColorPenColor2SprN() const { return doubleColorPenColor2SprN; }
    virtual void setDoubleColorPenColor2SprN(engine::Sprite* sprite) { doubleColorPenColor2SprN = sprite; }
    [[nodiscard]] virtual engine::Sprite* getDoubleColorPenColor2SprD() const { return doubleColorPenColor2SprD; }
    virtual void setDoubleColorPenColor2SprD(engine::Sprite* sprite) { doubleColorPenColor2SprD = sprite; }
    [[nodiscard]] virtual engine::Sprite* getChalkPenColorSprN() const { return chalkPenColorSprN; }
    virtual void setChalkPenColorSprN(engine::Sprite* sprite) { chalkPenColorSprN = sprite; }
    [[nodiscard]] virtual engine::Sprite* getChalkPenColorSprD() const { return chalkPenColorSprD; }
    virtual void setChalkPenColorSprD(engine::Sprite* sprite) { chalkPenColorSprD = sprite; }

    void setNormalPenColor(Color color);
    /// The pen and its glow.
    void setLightPenColor(Color color);
    // The outside colour goes to the Color1 sprites and the inside colour to the Color2 sprites.
    void setDoubleColorPenColor(Color outside, Color inside);
    void setChalkPenColor(Color color);

    /// The action of the five buttons, on touch down.
    void segButtonPressedCallback(engine::Object* sender);

private:
    // Returns null when a background frame or the button itself cannot be made, and init then
    // fails.
    VQPlusControlButton* makeButton(int type);
    /// Where the layers of a tinted part of pen `type` are kept, on the normal and the chosen button.
    std::pair<engine::Sprite**, engine::Sprite**> tintedSlots(int type, PenTint tint);

    // Compared first in setSelectedIndex, so it has to match the button that is disabled at the
    // moment. Enabling or disabling a button directly would break that.
    int selectedIndex = -1;
    engine::Object* listener = nullptr;
    // An empty selector counts as false and is skipped.
    Selector valueChangedSelector;
    /// The buttons in the order of the pen types.
    [[nodiscard]] std::array<VQPlusControlButton*, kPenTypes> buttons() const;

    // These five point at children of this node, added in init. buttons() lists them by pen type,
    // and both the marking and the search for a touched button rely on that order.
    VQPlusControlButton* normalPenButton = nullptr;
    VQPlusControlButton* lightPenButton = nullptr;
    VQPlusControlButton* doubleColorPenButton = nullptr;
    VQPlusControlButton* chalkPenButton = nullptr;
    VQPlusControlButton* randomColorPenButton = nullptr;
    // The sprites stay null until makeButton meets a layer with the matching tint.
    engine::Sprite* normalPenColorSprN = nullptr;
    engine::Sprite* normalPenColorSprD = nullptr;
    engine::Sprite* lightPenColorSprN = nullptr;
    engine::Sprite* lightPenColorSprD = nullptr;
    // The glow takes the same colour as the highlighter's pen, but needs its own pair because it
    // is a separate layer with its own scale.
    engine::Sprite* lightPenLightSprN = nullptr;
    engine::Sprite* lightPenLightSprD = nullptr;
    engine::Sprite* doubleColorPenColor1SprN = nullptr;
    engine::Sprite* doubleColorPenColor1SprD = nullptr;
    engine::Sprite* doubleColorPenColor2SprN = nullptr;
    engine::Sprite* doubleColorPenColor2SprD = nullptr;
    engine::Sprite* chalkPenColorSprN = nullptr;
    engine::Sprite* chalkPenColorSprD = nullptr;
};

}  // namespace TavrelDraw
