// A target of the cleaning levels: a sprite that remembers whether it is still there to be dealt with.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class PLV_Element : public engine::Sprite {
public:
    [[nodiscard]] static PLV_Element* spriteWithFileName(const std::string& file);

    void initSprite() { shown_ = true; }
    /// Shown: still a live target.
    void setShow(bool shown) { shown_ = shown; }
    [[nodiscard]] bool getShow() const { return shown_; }

    /// Fades out one step a hundredth of a second and leaves its parent when clear.
    void startFadeout();
    void reduceOpacity(float dt);
    void pauseFadeout();

private:
    bool shown_ = true;
};
