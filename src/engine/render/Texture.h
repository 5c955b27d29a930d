// Pictures on the GPU. Small pictures share texture pages; a picture that repeats, a render target and a large
// picture have a texture of their own. Every GL object rebuilds itself after a lost context.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "engine/core/Ref.h"

namespace engine {

/// One GL texture. Its contents come from a refill function, which runs again whenever the context is new.
class GpuTexture : public Object {
public:
    using Refill = std::function<void(GpuTexture&)>;

    static Ref<GpuTexture> create(int width, int height, Refill refill = nullptr);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// The GL name, made and filled again if the context is new.
    unsigned glName();
    void setRefill(Refill refill) { refill_ = std::move(refill); }
    /// GL_REPEAT across and up, else clamp to edge; ES 2.0 repeats only on power-of-two sides.
    void setWrap(bool repeatX, bool repeatY);
    void setLinear(bool linear);
    [[nodiscard]] bool repeatsX() const { return repeatX_; }
    [[nodiscard]] bool repeatsY() const { return repeatY_; }
    [[nodiscard]] bool isLinear() const { return linear_; }
    /// Writes premultiplied pixels at (x, y), counted from the top left.
    void upload(const Image& image, int x, int y);
    /// Makes every pixel clear, (0, 0, 0, 0), on the GPU: no picture of the texture's size is made for it.
    void clearPixels();
    /// Forgets the GL name without deleting it: the context that owned it is gone.
    [[nodiscard]] bool isLive() const;

    GpuTexture(int width, int height, Refill refill);
    ~GpuTexture() override;

private:
    void applyParameters();

    int width_, height_;
    Refill refill_;
    unsigned name_ = 0;
    unsigned generation_ = 0;
    bool repeatX_ = false, repeatY_ = false;
    bool linear_ = true;
    bool filling_ = false;
};

/// How a picture is sampled: its wrap across (s) and up (t), and its filter.
struct TextureOptions {
    bool repeatX = false;
    bool repeatY = false;
    bool linear = true;
    constexpr bool operator==(const TextureOptions&) const = default;
};

/// A picture: a rectangle of pixels on a GPU texture, with its size in points.
class Texture : public Object {
public:
    /// A picture of its own, filled from `image` (kept for rebuilding after a lost context).
    static Ref<Texture> fromImage(Image image, std::string name, float pixelsPerPoint);
    static Ref<Texture> onGpu(Ref<GpuTexture> gpu, std::string name, float pixelsPerPoint);
    Texture(Ref<GpuTexture> gpu, Rect pixels, std::string name, float pixelsPerPoint);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] GpuTexture* gpu() const { return gpu_.get(); }
    /// Where the picture lies on its GPU texture, in pixels from the top left.
    [[nodiscard]] const Rect& pixelRect() const { return pixels_; }
    [[nodiscard]] int pixelsWide() const { return static_cast<int>(pixels_.size.width); }
    [[nodiscard]] int pixelsHigh() const { return static_cast<int>(pixels_.size.height); }
    [[nodiscard]] float pixelsPerPoint() const { return pixelsPerPoint_; }
    [[nodiscard]] Size contentSize() const { return content_; }

    /// Options other than the default move the picture off a shared page onto a texture of its own, so that its
    /// neighbours keep theirs; a repeating picture's is a power of two on each side, the picture stretched to fill it.
    void setTexParameters(const TextureOptions& options);
    [[nodiscard]] TextureOptions texParameters() const;
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    /// Moves the picture to `pixels` on `gpu`, which already holds it there; whatever draws it follows.
    void relocate(Ref<GpuTexture> gpu, Rect pixels);

    /// How the picture's pixels are found again: from its file, or from the image it was made of.
    void setSource(std::function<std::optional<Image>()> source) { source_ = std::move(source); }

    /// Whether every pixel of the picture is known to be fully opaque, so that nothing under it ever shows.
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

private:
    /// Moves the picture onto a texture of its own, `width` x `height` pixels, filled from its source.
    bool moveToOwnTexture(int width, int height);

    Ref<GpuTexture> gpu_;
    Rect pixels_;
    Size content_;
    std::string name_;
    float pixelsPerPoint_;
    std::function<std::optional<Image>()> source_;
    bool opaque_ = false;
};

namespace gpu {
/// Called when the GL context was lost and a new one is current: every GL object is made again when next used.
void contextLost();
[[nodiscard]] unsigned contextGeneration();
}  // namespace gpu

}  // namespace engine
