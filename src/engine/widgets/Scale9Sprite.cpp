/*
 * Draws a picture at any size as up to nine quads: the corners keep their size, the edges stretch
 * in one direction and the centre in both. The create functions find a texture or a sprite frame
 * and hand it to init, which stores the source rectangle, the cap insets and the starting size. At
 * draw time, split divides the width and the height independently, and the two results are
 * combined into texture coordinates and world-space corners.
 */
#include "engine/widgets/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

/// The three lengths that one side of a picture splits into, and the lengths they take when it is shown at `shown`:
/// the ends keep theirs, shrinking together only when the whole is too short for them.
struct Split {
    std::array<float, 3> source, shown;
};

Split split(float whole, float start, float middle, float shown) {
    // Insets that reach past the picture leave an end of zero rather than a negative length.
    float end = std::max(0.0f, whole - start - middle);
    Split s{{start, middle, end}, {start, 0, end}};
    float ends = start + end;
    // With a whole of 60 split 20, 20, 20, a shown length of 100 gives 20, 60, 20. A shown length
    // of 30 is less than the ends' 40, so they shrink to 15 each and the middle vanishes.
    if (ends > shown && ends > 0) {
        s.shown[0] = start * shown / ends;
        s.shown[2] = end * shown / ends;
    } else {
        s.shown[1] = shown - ends;
    }
    return s;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    return createNode<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    // The empty insets make setCapInsets divide the picture into thirds.
    return createNode<Scale9Sprite>(texture, Rect(Vec2{}, texture->contentSize()), Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    return createNode<Scale9Sprite>(texture, rect, capInsets);
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) return nullptr;
    return createNode<Scale9Sprite>(texture, Rect(Vec2{}, texture->contentSize()), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* sprite = createNode<Scale9Sprite>(frame->getTexture(), frame->getRect(), capInsets);
    // A named frame replaces the texture's name that init stored in picture_.
    if (sprite && !frame->getName().empty()) sprite->picture_ = frame->getName();
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    auto* sprite = createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(name), capInsets);
    if (sprite) sprite->picture_ = name;
    return sprite;
}

bool Scale9Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Scale9Sprite::init(Texture* texture, const Rect& rect, const Rect& capInsets) {
    if (!texture || !init()) return false;
    texture_ = texture;
    picture_ = texture->name();
    rect_ = rect;
    // rect_ must be set by now, because default insets are worked out from its size.
    setCapInsets(capInsets);
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    // Insets empty in both directions become the middle third: a 60 by 30 rectangle gives an
    // origin of 20, 10 and a size of 20 by 10. Insets empty in only one direction are kept as
    // given.
    if (capInsets.size.width <= 0 && capInsets.size.height <= 0) {
        Size third = rect_.size / 3;
        capInsets_ = Rect(third.width, third.height, third.width, third.height);
    }
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) return;
    const Size& size = getContentSize();
    Split columns = split(rect_.size.width, capInsets_.origin.x, capInsets_.size.width, size.width);
    // Rows from the picture's top, which is shown at the top.
    Split rows = split(rect_.size.height, capInsets_.origin.y, capInsets_.size.height, size.height);

    GpuTexture* gpu = texture_->gpu();
    const Rect& pixels = texture_->pixelRect();
    Size content = texture_->contentSize();
    // These factors turn content units into fractions of the whole GPU texture. If 128 pixels show
    // 64 units in a texture 256 wide, kx is 128 / 64 / 256 = 1/128, and a rectangle starting at x
    // 16 adds 0.125 to u0.
    float kx = pixels.size.width / content.width / static_cast<float>(gpu->width());
    float ky = pixels.size.height / content.height / static_cast<float>(gpu->height());
    float u0 = pixels.origin.x / static_cast<float>(gpu->width()) + rect_.origin.x * kx;
    float v0 = pixels.origin.y / static_cast<float>(gpu->height()) + rect_.origin.y * ky;
    // The colour is scaled by the opacity before it reaches the vertices: 200 at opacity 128
    // becomes 100, rounded down.
    auto premultiply = [this](std::uint8_t c) { return static_cast<std::uint8_t>(c * opacity_ / 255); };
    Color4B tint{premultiply(color_.r), premultiply(color_.g), premultiply(color_.b), opacity_};

    // The source runs down from the picture's top while node space runs up, so top starts at the
    // full height and falls as sourceTop grows.
    float sourceTop = 0, top = size.height;
    for (int row = 0; row < 3; ++row) {
        float sourceBottom = sourceTop + rows.source[row], bottom = top - rows.shown[row];
        float sourceLeft = 0, left = 0;
        for (int column = 0; column < 3; ++column) {
            float sourceRight = sourceLeft + columns.source[column], right = left + columns.shown[column];
            // Pieces without width or height are skipped, such as the middle ones when the ends
            // had to shrink.
            if (right > left && top > bottom) {
                float ua = u0 + sourceLeft * kx, ub = u0 + sourceRight * kx;
                float va = v0 + sourceTop * ky, vb = v0 + sourceBottom * ky;
                TexturedVertex quad[4] = {{world.apply({left, bottom}), ua, vb, tint},
                                          {world.apply({right, bottom}), ub, vb, tint},
                                          {world.apply({left, top}), ua, va, tint},
                                          {world.apply({right, top}), ub, va, tint}};
                renderer.drawQuad(gpu, blend_, quad);
            }
            sourceLeft = sourceRight, left = right;
        }
        sourceTop = sourceBottom, top = bottom;
    }
}

}  // namespace engine
