// A fly that buzzes around a home point: left and right a little way either side of it, drifting up and down, in
// front of the child while it flies right and behind her while it flies left.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class PLV_FlySprite : public engine::Sprite {
public:
    [[nodiscard]] static PLV_FlySprite* spriteWithFileName(const std::string& file);

    void initSprite();
    void setShow(bool shown) { shown_ = shown; }
    [[nodiscard]] bool getShow() const { return shown_; }
    void setOriginalPt(engine::Vec2 home) { home_ = home; }
    [[nodiscard]] engine::Vec2 getOriginalPt() const { return home_; }

    void onEnter() override;
    void scheduleSpritePosition();
    void updateSpritePosition(float dt);
    /// The wings beat; once only, and never on a fly that has been sprayed.
    void playSpriteAnimation();

private:
    bool movingRight_ = true;
    float xStep_ = 0, yStep_ = 0;
    bool shown_ = true;
    engine::Vec2 home_;
    float imageScale_ = 0.5f;
};
