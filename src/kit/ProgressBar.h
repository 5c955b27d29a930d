// A bar that shows the left part of its picture, in proportion to a fraction.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class ProgressBar : public engine::Sprite {
public:
    [[nodiscard]] static ProgressBar* spriteWithFileName(const std::string& file);

    /// Shows the whole picture until the first fraction is set.
    virtual ProgressBar* initSprite();
    /// 0 shows nothing, 1 the whole picture.
    void setProgressPercent(float fraction);
    [[nodiscard]] float getProgressPercent() const { return progressPercent; }
    /// Kept for the levels that call it; the bar does not animate.
    void setProgressPercentWithAnimation(float fraction, float seconds) {
        (void)fraction;
        (void)seconds;
    }

private:
    float progressPercent = 0;
};
