// A text drawn with one picture a character.
#pragma once

#include <string>

#include "kit/PictureText.h"

// Chooses whether the character pictures are looked up as files or as frames.
enum WVImageLabelSpriteFileType { kWVImageLabelSpriteFile = 0, kWVImageLabelSpriteFrame = 1 };
enum WVImageLabelSpriteTextAlignment {
    kWVImageLabelSpriteAlignLeft = 0,
    kWVImageLabelSpriteAlignCenter = 1,
    kWVImageLabelSpriteAlignRight = 2,
};

// Holds no state of its own: setTextWithSpace passes everything to the inherited setText, so a
// later call goes the same way as the first.
class WVImageLabelSprite : public kit::PictureText {
public:
    [[nodiscard]] static WVImageLabelSprite* node();

    void setTextWithSpace(const std::string& text, float spacing, WVImageLabelSpriteFileType fileType,
                          WVImageLabelSpriteTextAlignment alignment);
};
