// The titled panel that every drawing menu stands on: a panel picture, a round close button at its top right, a
// title sticker under a row of stars. The close button and the back key report close to the menu's listener; the
// menu never removes itself, the one who opened it does.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class VQMenuControlButton;

namespace TavrelDraw {

class VQSticker;

/// Three stars over a menu's title.
class StarsBar : public engine::Node {
public:
    [[nodiscard]] static StarsBar* create();
    bool init() override;
};

/// Where a panel's parts go. Offsets are design points: the panel below the window's centre, the close button from
/// the panel's top right corner (seen from the window's centre), title and stars below the panel's top.
struct PanelLayout {
    const char* panelFile;
    float panelDrop;
    engine::Vec2 closeOffset;
    const char* titleKey;
    float titleBelowTop;
    float starsBelowTop;
};

class VQPanelMenu : public engine::Layer {
public:
    using Selector = std::function<void(engine::Object* sender)>;
    /// The titles' lettering: white in a warm brown outline, with a soft shadow down and to the right.
    static constexpr const char* kTitleFont = "ChalkboardSE-Bold";
    static constexpr float kTitleFontSize = 22;
    static constexpr float kTitleBorder = 3;
    static constexpr engine::Color4F kTitleBorderColor{0.42f, 0.15f, 0.04f, 1.0f};
    static constexpr engine::Size kTitleShadowOffset{3, -3};
    static constexpr engine::Color4F kTitleShadowColor{0, 0, 0, 0.2f};

    [[nodiscard]] virtual engine::Object* getListener() const { return listener_; }
    virtual void setListener(engine::Object* listener) { listener_ = listener; }
    [[nodiscard]] virtual const Selector& getCloseSelector() const { return closeSelector; }
    virtual void setCloseSelector(Selector selector) { closeSelector = std::move(selector); }

    void closeButtonPressedCallback(engine::Object* sender);
    void keyBackClicked() override;

    /// A title sticker of the localised text of `key`.
    [[nodiscard]] static VQSticker* makeTitle(const std::string& key);
    /// Sets the title's text to the localised `key` and rebuilds the sticker.
    static void retitle(VQSticker* title, const std::string& key);

protected:
    /// Adds the panel and its parts to a layer fresh from init and keypad on; the parts go on the panel returned.
    engine::Sprite* buildPanel(const PanelLayout& layout);
    /// Calls `selector` with this menu when a listener is set.
    void report(const Selector& selector);

    [[nodiscard]] engine::Sprite* getPanel() const { return panel_; }
    [[nodiscard]] VQSticker* getTitle() const { return title_; }

private:
    engine::Object* listener_ = nullptr;
    Selector closeSelector;
    engine::Sprite* panel_ = nullptr;
    VQSticker* title_ = nullptr;
    VQMenuControlButton* close_ = nullptr;
};

}  // namespace TavrelDraw
