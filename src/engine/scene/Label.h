// A line or a box of text in an installed font, drawn at the package's pixels a point and sized in points.
// The text is white in its picture; the label's colour and opacity tint it as a sprite's.
#pragma once

#include <string>

#include "engine/scene/Fonts.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    /// One line (or one a newline) as large as the text. A font that is not installed falls back to one that has
    /// the text's glyphs. Null (and one error) when no installed font can draw it.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    /// The text in a box of `dimensions` points, broken between words to fit its width and aligned in it; a height
    /// of 0 takes the height of the text.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                         TextAlignment alignment, VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    bool init(const std::string& text, const std::string& fontName, float fontSize);
    bool init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
              TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    /// Draws the new text; the same text draws nothing again.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    [[nodiscard]] const std::string& getFontName() const { return fontName_; }
    [[nodiscard]] float getFontSize() const { return fontSize_; }
    [[nodiscard]] const Size& getDimensions() const { return dimensions_; }
    /// The font file that draws the text now.
    [[nodiscard]] const std::string& getFontFile() const { return fontFile_; }

private:
    bool redraw();

    std::string text_, fontName_, fontFile_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
};

}  // namespace engine
