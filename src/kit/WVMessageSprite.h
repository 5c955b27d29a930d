// A picture with a localised caption centred on it, fading in and out as one.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

class WVMessageSprite : public engine::Sprite {
public:
    [[nodiscard]] static WVMessageSprite* spriteWithImageAndText(const std::string& pictureFile,
                                                                 const std::string& textKey);

    /// The caption for the text of `textKey` in the device's language.
    bool initWithText(const std::string& textKey);
    void setText(const std::string& textKey);
    void fadeIn();
    void fadeOut();

    [[nodiscard]] engine::Label* caption() const { return caption_; }

private:
    engine::Label* caption_ = nullptr;
};
