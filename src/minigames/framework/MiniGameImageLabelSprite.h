// A number drawn as one picture a character, for the top bar, the result and the coin pop-up.
#pragma once

#include <string>
#include <string_view>

#include "kit/PictureText.h"

/// Whether the mapped names are picture files or sprite-frame names.
enum MiniGameImageLabelSpriteFileType { kMiniGameImageLabelFile = 0, kMiniGameImageLabelFrame = 1 };
/// Where the label's origin lies on the row; any value past the centre means the right edge.
enum MiniGameImageLabelSpriteTextAlignment {
    kMiniGameImageLabelLeft = 0,
    kMiniGameImageLabelCentre = 1,
    kMiniGameImageLabelRight = 2,
};

class MiniGameImageLabelSprite : public kit::PictureText {
public:
    [[nodiscard]] static MiniGameImageLabelSprite* node();

    void mapTextWithImageName(std::string_view character, std::string picture);
    /// Shows `text`. Asked for what it shows already, it keeps its pictures, so that a label fed every frame
    /// makes no new sprites.
    void setTextWithSpace(std::string_view text, float spacing, MiniGameImageLabelSpriteFileType fileType,
                          MiniGameImageLabelSpriteTextAlignment alignment);

private:
    struct Shown {
        std::string text;
        float spacing = 0;
        MiniGameImageLabelSpriteFileType fileType = kMiniGameImageLabelFile;
        MiniGameImageLabelSpriteTextAlignment alignment = kMiniGameImageLabelLeft;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
    bool current_ = false;
};
