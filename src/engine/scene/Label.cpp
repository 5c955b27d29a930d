/*
 * Turns a string into a texture and shows it as the sprite's picture. Both init forms end in
 * redraw, which setString also calls when the text changes. There the stored text, font and box
 * choose a font file, the text is rendered in pixels, padded or cut to the box, and handed to the
 * sprite with a rect in points. The texture cache's pixels per point converts between the two
 * units, so each size here belongs to one or the other.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Floors instead of truncating, so that text larger than its room moves the same way as text that
// fits: room 50, used 61 and share 0.5 give -5.5 and so -6, where a plain cast would give -5.
int offsetFor(int room, int used, float share) {
    return static_cast<int>(std::floor(static_cast<float>(room - used) * share));
}

// The share of the spare width that goes to the left of the text: none, half or all of it.
float horizontalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Center:
            return 0.5f;
        case TextAlignment::Right:
            return 1;
    }
    return 0;
}

/// Counted from the top: the picture's first row is its top one.
float verticalShare(VerticalTextAlignment alignment) {
    switch (alignment) {
        case VerticalTextAlignment::Top:
            return 0;
        case VerticalTextAlignment::Center:
            return 0.5f;
        case VerticalTextAlignment::Bottom:
            return 1;
    }
    return 0;
}

/// `text` placed in a transparent picture of `width` x `height` pixels, cut where it does not fit.
Image placed(const Image& text, int width, int height, float xShare, float yShare) {
    // The vector starts as zeros, four bytes a pixel, which is what makes the box transparent. The
    // size_t cast comes first so that the product is not computed in int.
    Image box{width, height, std::vector<unsigned char>(static_cast<size_t>(width) * height * 4)};
    int dx = offsetFor(width, text.width, xShare), dy = offsetFor(height, text.height, yShare);
    // The columns of the box that the text covers. Text 120 wide centred in 100 gives dx = -10, x0
    // = 0 and x1 = 100, so copying starts at the text's column x0 - dx = 10 and ten columns are
    // lost on each side.
    int x0 = std::max(0, dx), x1 = std::min(width, dx + text.width);
    // Without this a negative width would turn into a huge byte count in memcpy.
    if (x1 <= x0) return box;
    for (int y = std::max(0, dy); y < std::min(height, dy + text.height); ++y) {
        const unsigned char* from = &text.pixels[(static_cast<size_t>(y - dy) * text.width + (x0 - dx)) * 4];
        std::memcpy(&box.pixels[(static_cast<size_t>(y) * width + x0) * 4], from, static_cast<size_t>(x1 - x0) * 4);
    }
    return box;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createNode<Label>(text, fontName, fontSize);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    return createNode<Label>(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize) {
    // With no dimensions the box takes the size of the text and nothing wraps. Center still
    // matters: it aligns the lines of a text with newlines among themselves.
    return init(text, fontName, fontSize, Size{}, TextAlignment::Center, VerticalTextAlignment::Top);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                 TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    return redraw();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    redraw();
}

bool Label::redraw() {
    float pixelsPerPoint = TextureCache::instance().pixelsPerPoint();
    std::string file = fonts::fileFor(fontName_, text_);
    // This failure and the one after rendering return before fontFile_ or the texture is touched,
    // so a label that already has a picture keeps it.
    if (file.empty()) {
        logError("No installed font has the letters of \"", text_, "\" (asked for ", fontName_, ")");
        return false;
    }
    // The wrap width rounds down while the box below rounds up, so rounding cannot make a wrapped
    // line wider than its box: 100.3 points at 2 pixels a point wrap at 200 in a box of 201.
    fonts::TextStyle style{file, static_cast<int>(std::lround(fontSize_ * pixelsPerPoint)),
                           static_cast<int>(std::floor(dimensions_.width * pixelsPerPoint)), alignment_};
    std::optional<Image> text = fonts::render(text_, style);
    if (!text) return false;
    fontFile_ = file;

    // A box takes the size asked for. Text alone gets even sides, which keep a centred label on whole pixels so that
    // its letters stay sharp.
    auto side = [pixelsPerPoint](float points, int text) {
        // A free side of 31 pixels becomes 32, one of 32 stays, and 0 stays 0.
        return points > 0 ? static_cast<int>(std::ceil(points * pixelsPerPoint)) : text + text % 2;
    };
    int width = side(dimensions_.width, text->width), height = side(dimensions_.height, text->height);
    // An empty text with a free side has no pixels to upload. The label drops its old texture but
    // keeps the dimensions asked for as its rect.
    if (width == 0 || height == 0) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, dimensions_.width, dimensions_.height));
        return true;
    }
    // When the sizes already match, the pixels are moved and not copied; text must not be read
    // after this.
    Image picture = width == text->width && height == text->height
                        ? std::move(*text)
                        : placed(*text, width, height, horizontalShare(alignment_), verticalShare(verticalAlignment_));
    Ref<Texture> texture = Texture::fromImage(std::move(picture), "label:" + text_, pixelsPerPoint);
    setTexture(texture.get());
    setTextureRect(Rect(Vec2{}, texture->contentSize()));
    return true;
}

}  // namespace engine
