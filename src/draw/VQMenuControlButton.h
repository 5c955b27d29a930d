// Buttons of the drawing menus. They listen before the pop layer under them (priority -128, swallowing), so that a
// menu's own buttons still work while the layer shuts out everything else. A plus button is a cell or segment that
// shows it is chosen by being disabled.
#pragma once

#include <string>

#include "engine/widgets/ControlButton.h"

class VQMenuControlButton : public engine::ControlButton {
public:
    static constexpr int kTouchPriority = -128;

    [[nodiscard]] static VQMenuControlButton* create();
    [[nodiscard]] static VQMenuControlButton* create(engine::Scale9Sprite* background);
    [[nodiscard]] static VQMenuControlButton* create(engine::Node* label, engine::Scale9Sprite* background);
    [[nodiscard]] static VQMenuControlButton* create(const std::string& title, const std::string& fontName,
                                                     float fontSize);

    bool init() override;
    bool initWithBackgroundSprite(engine::Scale9Sprite* background);
    bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Scale9Sprite* background);
    bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName, float fontSize);
};

namespace TavrelDraw {

class VQPlusControlButton : public VQMenuControlButton {
public:
    [[nodiscard]] static VQPlusControlButton* create();

    /// A disabled button only lets go of the finger; it sends nothing.
    void touchEnded(engine::Touch* touch) override;
};

}  // namespace TavrelDraw
