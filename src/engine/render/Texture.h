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
    void setRepeat(bool repeat);
    void setLinear(bool linear);
    [[nodiscard]] bool repeats() const { return repeat_; }
    /// Writes premultiplied pixels at (x, y), counted from the top left.
    void upload(const Image& image, int x, int y);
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
    bool repeat_ = false;
    bool linear_ = true;
    bool filling_ = false;
};

struct TextureOptions {
    bool repeat = false;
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

    /// A repeating picture moves onto a power-of-two texture of its own, stretched to fill it.
    void setTexParameters(const TextureOptions& options);
    [[nodiscard]] bool repeats() const { return gpu_->repeats(); }
    void setAntiAliasTexParameters() { gpu_->setLinear(true); }
    void setAliasTexParameters() { gpu_->setLinear(false); }

    /// How the picture's pixels are found again: from its file, or from the image it was made of.
    void setSource(std::function<std::optional<Image>()> source) { source_ = std::move(source); }

private:
    Ref<GpuTexture> gpu_;
    Rect pixels_;
    Size content_;
    std::string name_;
    float pixelsPerPoint_;
    std::function<std::optional<Image>()> source_;
};

namespace gpu {
/// Called when the GL context was lost and a new one is current: every GL object is made again when next used.
void contextLost();
[[nodiscard]] unsigned contextGeneration();
}  // namespace gpu

}  // namespace engine
