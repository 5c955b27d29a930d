/*
 * Turns a sprite into a sticker by painting its outline and shadow into render textures and
 * stacking them behind it. silhouette makes a one-colour picture of a shape, and reload uses it
 * first for the outline and then for the shadow. The setters store a value and run reload, which
 * takes the old parts off, paints new ones, sizes the sticker and adds the parts again. A change
 * made directly to the wrapped sprite shows in outline and shadow only after another reload.
 */
#include "draw/VQSticker.h"

#include <cmath>
#include <numbers>

#include "engine/render/Blend.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr int kShadowZ = 1, kBorderZ = 2, kSpriteZ = 3;
/// Keeps what is drawn where the drawn picture is opaque: the cleared colour in the sprite's shape.
constexpr BlendFunc kKeepInShape{BlendFactor::Zero, BlendFactor::SrcAlpha};

int pixelsFor(float points) {
    // Rounds up so that a fraction of a point isn't cut off: 10.2 gives 11.
    return static_cast<int>(std::ceil(points));
}

void removeIfPresent(Node* parent, Node* child) {
    // The child is taken off without cleanup, because reload adds the same sprite again and its
    // actions should go on.
    if (child && child->getParent() == parent) parent->removeChild(child, false);
}

}  // namespace

VQSticker* VQSticker::create(Sprite* sprite, float borderWidth, Color4F borderColor, Size shadowOffset,
                             Color4F shadowColor) {
    return engine::createNodeWith<VQSticker>(&VQSticker::initWithSprite, sprite, borderWidth, borderColor, shadowOffset,
                                             shadowColor);
}

bool VQSticker::initWithSprite(Sprite* sprite, float borderWidth, Color4F borderColor, Size shadowOffset,
                               Color4F shadowColor) {
    if (!Sprite::init()) return false;
    // The values go straight into the fields rather than through the setters, so that the pictures
    // are painted once, by the reload at the end.
    sprite_ = sprite;
    borderRenderTexture_.reset();
    shadowRenderTexture_.reset();
    borderWidth_ = borderWidth;
    borderColor_ = borderColor;
    shadowOffset_ = shadowOffset;
    shadowColor_ = shadowColor;
    reload();
    return true;
}

void VQSticker::setSprite(Sprite* sprite) {
    if (sprite != sprite_.get()) {
        // The old sprite has to leave the sticker while sprite_ still points to it; afterwards
        // reload knows only the new one.
        removeIfPresent(this, sprite_.get());
        sprite_ = sprite;
    }
    reload();
}

void VQSticker::setBorderWidth(float width) {
    if (width == borderWidth_) return;
    borderWidth_ = width;
    reload();
}

void VQSticker::setBorderColor(Color4F color) {
    if (color == borderColor_) return;
    borderColor_ = color;
    reload();
}

void VQSticker::setShadowOffset(Size offset) {
    if (offset.width == shadowOffset_.width && offset.height == shadowOffset_.height) return;
    shadowOffset_ = offset;
    reload();
}

void VQSticker::setShadowColor(Color4F color) {
    if (color == shadowColor_) return;
    shadowColor_ = color;
    reload();
}

void VQSticker::setColor(const Color3B& color) {
    Sprite::setColor(color);
    if (sprite_) sprite_->setColor(color);
    if (borderRenderTexture_) borderRenderTexture_->getSprite()->setColor(color);
    if (shadowRenderTexture_) shadowRenderTexture_->getSprite()->setColor(color);
}

void VQSticker::setBorderRenderTexture(RenderTexture* texture) {
    // Only the reference changes hands. Taking the old picture off the sticker and adding the new
    // one is left to reload.
    borderRenderTexture_ = texture;
}

void VQSticker::setShadowRenderTexture(RenderTexture* texture) {
    shadowRenderTexture_ = texture;
}

RenderTexture* VQSticker::silhouette(Sprite& sprite, Color4F color) {
    // The sprite itself is drawn, so all that is changed for the drawing is noted first and put
    // back afterwards.
    bool ignoreAnchor = sprite.isIgnoreAnchorPointForPosition();
    Vec2 anchor = sprite.getAnchorPoint();
    Vec2 position = sprite.getPosition();
    bool visible = sprite.isVisible();
    BlendFunc blend = sprite.getBlendFunc();

    const Size& size = sprite.getContentSize();
    RenderTexture* texture = RenderTexture::create(pixelsFor(size.width), pixelsFor(size.height));
    if (!texture) return nullptr;
    // The whole picture is filled with the colour, then the sprite's alpha scales what is there:
    // where alpha is 1 the colour stays, at 0.5 half of it is left, at 0 nothing.
    texture->beginWithClear(color.r, color.g, color.b, color.a);
    sprite.ignoreAnchorPointForPosition(false);
    // A centred anchor at half the size makes the sprite cover the picture exactly, wherever it
    // stands in its parent.
    sprite.setAnchorPoint({0.5f, 0.5f});
    sprite.setPosition(size.width / 2, size.height / 2);
    // A hidden sprite would leave no shape, so it is shown for the drawing.
    sprite.setVisible(true);
    sprite.setBlendFunc(kKeepInShape);
    texture->visitInto(sprite);
    texture->end();

    sprite.ignoreAnchorPointForPosition(ignoreAnchor);
    sprite.setAnchorPoint(anchor);
    sprite.setPosition(position);
    sprite.setVisible(visible);
    sprite.setBlendFunc(blend);
    texture->setPosition(position);
    texture->setVisible(visible);
    return texture;
}

void VQSticker::reload() {
    // The parts must come off while the fields still name them; after the two resets the old
    // pictures could no longer be found here.
    removeIfPresent(this, sprite_.get());
    removeIfPresent(this, borderRenderTexture_.get());
    removeIfPresent(this, shadowRenderTexture_.get());
    setBorderRenderTexture(nullptr);
    setShadowRenderTexture(nullptr);

    float b = borderWidth_;
    if (b != 0 && sprite_) {
        // The reference keeps the silhouette alive while its copies are drawn; it is never added
        // to the sticker.
        Ref<RenderTexture> shape = silhouette(*sprite_, borderColor_);
        if (shape) {
            // silhouette copies the sprite's visibility, and a hidden shape would draw nothing
            // into the outline.
            shape->setVisible(true);
            const Size& size = shape->getContentSize();
            RenderTexture* border =
                RenderTexture::create(static_cast<int>(2 * b + size.width), static_cast<int>(2 * b + size.height));
            if (border) {
                border->begin();
                for (int i = 0; i < kOutlineCopies; ++i) {
                    // Steps of 20 degrees make 18 copies close the circle. For the 100 by 30 shape
                    // with a border of 3, copy 0 is centred at (53, 21), straight above the middle
                    // at (53, 18). Changing kOutlineCopies without the step leaves a gap or draws
                    // copies twice.
                    double angle = 20.0 * i * static_cast<double>(std::numbers::pi_v<float> / 180.0f);
                    shape->setPosition(b + size.width / 2 + b * static_cast<float>(std::sin(angle)),
                                       b + size.height / 2 + b * static_cast<float>(std::cos(angle)));
                    border->visitInto(*shape);
                }
                border->end();
                border->setPosition(sprite_->getPosition());
                border->setVisible(sprite_->isVisible());
                setBorderRenderTexture(border);
            }
        }
    }

    bool hasShadow = (shadowOffset_.width != 0 || shadowOffset_.height != 0) && sprite_;
    if (hasShadow) {
        // The shadow is cast by the outlined shape if there is one, so the outline has to be
        // finished first.
        Sprite* shaped = borderRenderTexture_ ? borderRenderTexture_->getSprite() : sprite_.get();
        setShadowRenderTexture(silhouette(*shaped, shadowColor_));
    }

    Size size;
    if (shadowRenderTexture_) {
        const Size& shadow = shadowRenderTexture_->getContentSize();
        // Room for the shadow's shift in either direction: a picture of 106 by 36 with an offset
        // of (3, -3) makes a sticker of 109 by 39.
        size = {shadow.width + std::abs(static_cast<float>(static_cast<int>(shadowOffset_.width))),
                shadow.height + std::abs(static_cast<float>(static_cast<int>(shadowOffset_.height)))};
    } else if (borderRenderTexture_) {
        size = borderRenderTexture_->getContentSize();
    } else if (sprite_) {
        size = sprite_->getContentSize();
    }
    setContentSize(size);

    float ox = shadowOffset_.width, oy = shadowOffset_.height;
    // Sprite and outline move half the offset one way and the shadow half the other way. In the
    // 109 by 39 sticker the front is centred at (53, 21) and the shadow at (56, 18), which is the
    // offset of (3, -3) apart, and both just fit inside.
    Vec2 front((size.width - ox) / 2, (size.height - oy) / 2);
    if (shadowRenderTexture_) {
        shadowRenderTexture_->setPosition((size.width + ox) / 2, (size.height + oy) / 2);
        addChild(shadowRenderTexture_.get(), kShadowZ);
        shadowRenderTexture_->saveContents();
    }
    if (borderRenderTexture_) {
        borderRenderTexture_->setPosition(front);
        addChild(borderRenderTexture_.get(), kBorderZ);
        borderRenderTexture_->saveContents();
    }
    if (sprite_) {
        sprite_->setPosition(front);
        addChild(sprite_.get(), kSpriteZ);
    }
}

}  // namespace TavrelDraw
