// A picture that stretches by its middle: its corners keep their size, its edges stretch along themselves and its
// centre both ways. It draws as nine quads of its texture, so it joins the batch of the sprites on its page.
#pragma once

#include <string>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
    /// Shows nothing: a background for a button that has none.
    static Scale9Sprite* create();
    /// The whole packaged picture, stretching by its middle third; null (and one logged error) if it is missing.
    static Scale9Sprite* create(const std::string& file);
    /// `rect` is the part of the picture shown, `capInsets` the part of it that stretches, both in points from their
    /// top left. An empty `capInsets` means the middle third.
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});

    bool init() override;
    bool init(Texture* texture, const Rect& rect, const Rect& capInsets);

    /// The size it is shown at: its content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    [[nodiscard]] Size getPreferredSize() const { return getContentSize(); }
    /// The size of the picture itself.
    [[nodiscard]] Size getOriginalSize() const { return rect_.size; }
    void setCapInsets(const Rect& capInsets);
    [[nodiscard]] const Rect& getCapInsets() const { return capInsets_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    /// The packaged path or frame name shown.
    [[nodiscard]] const std::string& getPictureName() const { return picture_; }
    [[nodiscard]] const std::string& describePicture() const override { return picture_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Rect capInsets_;
    std::string picture_;
    BlendFunc blend_ = blend::kNormal;
};

}  // namespace engine
