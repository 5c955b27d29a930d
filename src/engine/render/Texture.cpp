/*
 * Manages textures on the GPU and the pictures that lie on them. A GpuTexture gets its GL name
 * when first asked for it, and again after a lost context, when its refill function supplies the
 * pixels anew. A Texture is a rectangle of pixels on a GpuTexture, which it may share with other
 * pictures. When a picture needs wrapping or filtering that its place does not allow, it moves to
 * a texture of its own, filled from its source.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image_resize.h>

#include <bit>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace engine {

namespace {

// Starts at 1, so that the 0 in a program or renderer not yet set up differs from it.
unsigned generation = 1;

}  // namespace

namespace gpu {

// Frees nothing and visits no object. Each one finds out for itself when it next compares its own
// generation with this one.
void contextLost() {
    ++generation;
}

unsigned contextGeneration() {
    return generation;
}

}  // namespace gpu

GpuTexture::GpuTexture(int width, int height, Refill refill)
    : width_(width), height_(height), refill_(std::move(refill)) {}

Ref<GpuTexture> GpuTexture::create(int width, int height, Refill refill) {
    return Ref<GpuTexture>(autoreleased<GpuTexture>(width, height, std::move(refill)));
}

GpuTexture::~GpuTexture() {
    // In a new context the old name could already stand for a different texture, so a name that is
    // no longer live is left alone.
    if (isLive()) glDeleteTextures(1, &name_);
}

bool GpuTexture::isLive() const {
    return name_ != 0 && generation_ == generation;
}

// Creates the texture if it is not live, which also leaves it bound to GL_TEXTURE_2D. Without a
// refill function its pixels are undefined until something is uploaded or cleared.
unsigned GpuTexture::glName() {
    if (isLive() || filling_) return name_;
    generation_ = generation;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    applyParameters();
    if (refill_) {
        // The refill function normally calls upload, which asks glName again. The name and
        // generation are already set, and filling_ also stops a second start should the texture
        // not count as live meanwhile.
        filling_ = true;
        refill_(*this);
        filling_ = false;
    }
    return name_;
}

// Works on the bound texture, so callers bind it first. The filter must be set because GL's
// default one expects mipmaps, and none are made here.
void GpuTexture::applyParameters() {
    GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatX_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatY_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// A texture that is not live just remembers the values, and glName applies them when it creates
// it. OpenGL ES 2.0 repeats only sides that are powers of two; Texture::setTexParameters sees to
// that, not this method.
void GpuTexture::setWrap(bool repeatX, bool repeatY) {
    repeatX_ = repeatX;
    repeatY_ = repeatY;
    if (isLive()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        applyParameters();
    }
}

void GpuTexture::setLinear(bool linear) {
    linear_ = linear;
    if (isLive()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        applyParameters();
    }
}

// The image must fit inside the texture at x, y, or GL refuses it. A texture that is not live is
// first created and refilled, and the image then goes on top. After a lost context only what the
// refill function supplies comes back.
void GpuTexture::upload(const Image& image, int x, int y) {
    glBindTexture(GL_TEXTURE_2D, glName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

// Clears through a temporary framebuffer, so no block of zeros has to be uploaded. The scissor is
// turned off because glClear obeys it and would miss the pixels outside the clip.
void GpuTexture::clearPixels() {
    unsigned texture = glName();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLfloat colour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Whatever was drawing goes on as it was.
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(bound));
    glDeleteFramebuffers(1, &framebuffer);
}

Texture::Texture(Ref<GpuTexture> gpu, Rect pixels, std::string name, float pixelsPerPoint)
    : gpu_(std::move(gpu)),
      pixels_(pixels),
      content_(pixels.size / pixelsPerPoint),
      name_(std::move(name)),
      pixelsPerPoint_(pixelsPerPoint) {}

Ref<Texture> Texture::fromImage(Image image, std::string name, float pixelsPerPoint) {
    int w = image.width, h = image.height;
    // The refill function and the source share this one image, which stays in memory as long as
    // either exists. Its size is read above, before the move.
    auto kept = std::make_shared<Image>(std::move(image));
    auto gpu = GpuTexture::create(w, h, [kept](GpuTexture& texture) { texture.upload(*kept, 0, 0); });
    auto* texture = autoreleased<Texture>(gpu, Rect(0, 0, w, h), std::move(name), pixelsPerPoint);
    texture->setSource([kept] { return std::optional<Image>(*kept); });
    return Ref<Texture>(texture);
}

// No source is set, so this texture cannot move to one of its own as long as that is so.
Ref<Texture> Texture::onGpu(Ref<GpuTexture> gpu, std::string name, float pixelsPerPoint) {
    Rect all(0, 0, gpu->width(), gpu->height());
    return Ref<Texture>(autoreleased<Texture>(std::move(gpu), all, std::move(name), pixelsPerPoint));
}

// The content size in points stays as it was, even if the new rectangle has a different size.
void Texture::relocate(Ref<GpuTexture> gpu, Rect pixels) {
    gpu_ = std::move(gpu);
    pixels_ = pixels;
}

// Read from the GPU texture, so pictures that share one report the same options.
TextureOptions Texture::texParameters() const {
    return {gpu_->repeatsX(), gpu_->repeatsY(), gpu_->isLinear()};
}

void Texture::setAntiAliasTexParameters() {
    TextureOptions options = texParameters();
    options.linear = true;
    setTexParameters(options);
}

void Texture::setAliasTexParameters() {
    TextureOptions options = texParameters();
    options.linear = false;
    setTexParameters(options);
}

void Texture::setTexParameters(const TextureOptions& options) {
    if (options == texParameters()) return;
    int w = pixelsWide(), h = pixelsHigh();
    // True if the picture fills its whole GPU texture.
    bool alone = pixels_.origin == Vec2{} && gpu_->width() == w && gpu_->height() == h;
    bool repeats = options.repeatX || options.repeatY;
    int potW = static_cast<int>(std::bit_ceil(static_cast<unsigned>(w)));
    int potH = static_cast<int>(std::bit_ceil(static_cast<unsigned>(h)));
    // Repeating works on a whole texture with sides that are powers of two. A picture of 100 by 60
    // moves to a texture of 128 by 64. If it cannot move, the options stay as they were.
    if (repeats && !(alone && potW == w && potH == h)) {
        if (!moveToOwnTexture(potW, potH)) return;
    } else if (!alone && options != TextureOptions{}) {
        if (!moveToOwnTexture(w, h)) return;
    }
    gpu_->setWrap(options.repeatX, options.repeatY);
    gpu_->setLinear(options.linear);
}

bool Texture::moveToOwnTexture(int width, int height) {
    if (!source_) {
        logError("A picture without a source cannot have a texture of its own: ", name_);
        return false;
    }
    auto source = source_;
    // Captures the source by value and not this Texture, because the function may run long after
    // this call: at the first glName, and again after each lost context.
    gpu_ = GpuTexture::create(width, height, [source, width, height](GpuTexture& texture) {
        std::optional<Image> image = source();
        if (!image) return;
        if (image->width == width && image->height == height) {
            texture.upload(*image, 0, 0);
            return;
        }
        Image stretched{width, height, std::vector<unsigned char>(static_cast<size_t>(width) * height * 4)};
        // Strides of 0 mean rows without gaps, and 4 is the number of channels. Stretching fills
        // the texture to its edges, so a repeated picture shows no empty strip between its copies.
        stbir_resize_uint8(image->pixels.data(), image->width, image->height, 0, stretched.pixels.data(), width, height,
                           0, 4);
        texture.upload(stretched, 0, 0);
    });
    // The content size in points stays that of the picture.
    pixels_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    return true;
}

}  // namespace engine
