// A slider: a thumb dragged along a track, with the progress picture filling the track up to it. It sends
// value-changed whenever its value is set, by a finger or by code.
#pragma once

#include <string>

#include "engine/widgets/Control.h"

namespace engine {

class Sprite;

class ControlSlider : public Control {
public:
    /// The thumb is tinted this while a finger holds it.
    static constexpr Color3B kHeldThumbColor{128, 128, 128};

    /// Null (and one logged error a missing picture) if a picture can't be shown.
    static ControlSlider* create(const std::string& track, const std::string& progress, const std::string& thumb);
    /// The track may be a sprite without a picture, only a size: then just the thumb shows.
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    using Control::init;
    bool init(Sprite* track, Sprite* progress, Sprite* thumb);

    /// Kept within the minimum and the maximum; sends value-changed.
    void setValue(float value);
    [[nodiscard]] float getValue() const { return value_; }
    void setMinimumValue(float minimum);
    [[nodiscard]] float getMinimumValue() const { return minimum_; }
    void setMaximumValue(float maximum);
    [[nodiscard]] float getMaximumValue() const { return maximum_; }

    [[nodiscard]] Sprite* getTrackSprite() const { return track_; }
    [[nodiscard]] Sprite* getProgressSprite() const { return progress_; }
    [[nodiscard]] Sprite* getThumbSprite() const { return thumb_; }

    /// The track, widened by half the thumb at each end.
    [[nodiscard]] bool isTouchInside(const Touch* touch) const override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    void needsLayout() override;

private:
    [[nodiscard]] float valueAt(Vec2 world) const;
    void letGo();

    Sprite* track_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Rect progressRect_;
    float value_ = 0, minimum_ = 0, maximum_ = 1;
};

}  // namespace engine
