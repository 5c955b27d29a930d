// A picture on screen: a rectangle of a texture, tinted by its colour and opacity.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A named rectangle of a texture, in points from the picture's top left.
class SpriteFrame : public Object {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect, std::string name = {});
    SpriteFrame(Texture* texture, const Rect& rect, std::string name);

    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Rect& getRect() const { return rect_; }
    [[nodiscard]] const std::string& getName() const { return name_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    std::string name_;
};

/// The frames of every loaded sheet, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    /// Loads a sheet: a property list naming its texture and its frames. False (and one error) if it can't.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame, or null with one logged error.
    [[nodiscard]] SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();

private:
    std::map<std::string, Ref<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> sheets_;
};

class Sprite : public Node {
public:
    Sprite();
    static Sprite* create();
    /// A packaged picture; null (and one logged error) if it is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Another texture keeps the rectangle.
    virtual void setTexture(Texture* texture);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    /// Shows part of the texture, in points from its top left; also the content size.
    void setTextureRect(const Rect& rect);
    [[nodiscard]] const Rect& getTextureRect() const { return rect_; }
    /// A frame brings its texture and its size.
    void setDisplayFrame(SpriteFrame* frame);
    [[nodiscard]] bool isFrameDisplayed(SpriteFrame* frame) const;
    [[nodiscard]] SpriteFrame* displayFrame();
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    [[nodiscard]] bool isFlipX() const { return flipX_; }
    [[nodiscard]] bool isFlipY() const { return flipY_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    /// The packaged path or frame name that the sprite shows now.
    [[nodiscard]] const std::string& getPictureName() const { return picture_; }
    [[nodiscard]] const std::string& describePicture() const override { return picture_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;
    /// The quad's corners in the order bottom left, bottom right, top left, top right, in node space.
    void quad(const AffineTransform& world, struct TexturedVertex (&corners)[4]) const;

private:
    Ref<Texture> texture_;
    Rect rect_;
    std::string picture_;
    BlendFunc blend_ = blend::kNormal;
    bool flipX_ = false, flipY_ = false;
};

/// Frames shown one after another, `delayPerUnit` seconds each, `loops` times.
class Animation : public Object {
public:
    static Animation* create(std::vector<SpriteFrame*> frames, float delayPerUnit, unsigned loops = 1);
    static Animation* create();

    void addSpriteFrame(SpriteFrame* frame) { frames_.emplace_back(frame); }
    void addSpriteFrameWithFileName(const std::string& file);
    void setDelayPerUnit(float delay) { delay_ = delay; }
    [[nodiscard]] float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    [[nodiscard]] unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return restore_; }
    [[nodiscard]] const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    [[nodiscard]] float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

class AnimationCache {
public:
    static AnimationCache& instance();
    void addAnimation(Animation* animation, const std::string& name) { animations_[name] = animation; }
    [[nodiscard]] Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name) { animations_.erase(name); }

private:
    std::map<std::string, Ref<Animation>> animations_;
};

}  // namespace engine
