// The nine letters on a promotion button, popping up one after another in an endless wave, in a row or along an
// arc over the button.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

class QZ3904kSprite : public engine::Node {
public:
    static constexpr int kLetters = 9;

    /// `radius` 0 lays the letters in a row; `animStartDelay` is the pause before the first letter pops, which
    /// also lengthens every wave.
    [[nodiscard]] static QZ3904kSprite* create(float offsetAlpha, float radius, float animStartDelay);

    bool init() override { return true; }
    [[nodiscard]] virtual float getRadius() const { return radius_; }
    virtual void setRadius(float radius) { radius_ = radius; }
    [[nodiscard]] virtual float getOffsetAlpha() const { return offsetAlpha_; }
    virtual void setOffsetAlpha(float offsetAlpha) { offsetAlpha_ = offsetAlpha; }
    [[nodiscard]] virtual float getAnimStartDelay() const { return animStartDelay_; }
    virtual void setAnimStartDelay(float delay) { animStartDelay_ = delay; }

    /// Builds and starts the letters, once.
    void initSprite();
    [[nodiscard]] engine::Sprite* letter(int index) const { return letters_[static_cast<size_t>(index)]; }

private:
    void pulse(engine::Sprite* letter, float delay) const;

    std::array<engine::Sprite*, kLetters> letters_{};
    float radius_ = 0, offsetAlpha_ = 0, animStartDelay_ = 0;
};

namespace kit {

/// The promotion button with its letters, for the caller to place: it pops up after a second and settles a little
/// smaller, and `onTap` runs on every tap.
[[nodiscard]] engine::ControlButton* promotionButton(std::function<void()> onTap);

}  // namespace kit
