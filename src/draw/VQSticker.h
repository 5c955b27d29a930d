// A sprite, a label usually, made into a sticker: its silhouette traced around it as an outline and dropped behind
// it as a shadow, both painted once into pictures of their own.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {
class RenderTexture;
}

namespace TavrelDraw {

class VQSticker : public engine::Sprite {
public:
    /// Copies of the silhouette laid around a circle make the outline.
    static constexpr int kOutlineCopies = 18;

    [[nodiscard]] static VQSticker* create(engine::Sprite* sprite, float borderWidth, engine::Color4F borderColor,
                                           engine::Size shadowOffset, engine::Color4F shadowColor);
    using engine::Sprite::init;
    virtual bool initWithSprite(engine::Sprite* sprite, float borderWidth, engine::Color4F borderColor,
                                engine::Size shadowOffset, engine::Color4F shadowColor);

    [[nodiscard]] virtual engine::Sprite* getSprite() const { return sprite_.get(); }
    /// Always builds the sticker again.
    virtual void setSprite(engine::Sprite* sprite);
    [[nodiscard]] virtual float getBorderWidth() const { return borderWidth_; }
    virtual void setBorderWidth(float width);
    [[nodiscard]] virtual engine::Color4F getBorderColor() const { return borderColor_; }
    virtual void setBorderColor(engine::Color4F color);
    [[nodiscard]] virtual engine::Size getShadowOffset() const { return shadowOffset_; }
    virtual void setShadowOffset(engine::Size offset);
    [[nodiscard]] virtual engine::Color4F getShadowColor() const { return shadowColor_; }
    virtual void setShadowColor(engine::Color4F color);
    /// Tints the sticker, its sprite, its outline and its shadow alike.
    void setColor(const engine::Color3B& color) override;

    [[nodiscard]] engine::RenderTexture* getBorderRenderTexture() const { return borderRenderTexture_.get(); }
    void setBorderRenderTexture(engine::RenderTexture* texture);
    [[nodiscard]] engine::RenderTexture* getShadowRenderTexture() const { return shadowRenderTexture_.get(); }
    void setShadowRenderTexture(engine::RenderTexture* texture);

    /// Paints the outline and the shadow again, e.g. after the label's text changed.
    void reload();

    /// A picture of `sprite`'s shape filled with `color`, standing where the sprite stands.
    [[nodiscard]] static engine::RenderTexture* silhouette(engine::Sprite& sprite, engine::Color4F color);

private:
    engine::Ref<engine::Sprite> sprite_;
    float borderWidth_ = 0;
    engine::Color4F borderColor_;
    engine::Size shadowOffset_;
    engine::Color4F shadowColor_;
    engine::Ref<engine::RenderTexture> borderRenderTexture_;
    engine::Ref<engine::RenderTexture> shadowRenderTexture_;
};

}  // namespace TavrelDraw
