#include "engine/render/Texture.h"

#include <stb/stb_image_resize.h>

#include <bit>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace engine {

namespace {

unsigned generation = 1;

}  // namespace

namespace gpu {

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
    if (isLive()) glDeleteTextures(1, &name_);
}

bool GpuTexture::isLive() const {
    return name_ != 0 && generation_ == generation;
}

unsigned GpuTexture::glName() {
    if (isLive() || filling_) return name_;
    generation_ = generation;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    applyParameters();
    if (refill_) {
        filling_ = true;
        refill_(*this);
        filling_ = false;
    }
    return name_;
}

void GpuTexture::applyParameters() {
    GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GpuTexture::setRepeat(bool repeat) {
    repeat_ = repeat;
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

void GpuTexture::upload(const Image& image, int x, int y) {
    glBindTexture(GL_TEXTURE_2D, glName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

Texture::Texture(Ref<GpuTexture> gpu, Rect pixels, std::string name, float pixelsPerPoint)
    : gpu_(std::move(gpu)),
      pixels_(pixels),
      content_(pixels.size / pixelsPerPoint),
      name_(std::move(name)),
      pixelsPerPoint_(pixelsPerPoint) {}

Ref<Texture> Texture::fromImage(Image image, std::string name, float pixelsPerPoint) {
    int w = image.width, h = image.height;
    auto kept = std::make_shared<Image>(std::move(image));
    auto gpu = GpuTexture::create(w, h, [kept](GpuTexture& texture) { texture.upload(*kept, 0, 0); });
    auto* texture = autoreleased<Texture>(gpu, Rect(0, 0, w, h), std::move(name), pixelsPerPoint);
    texture->setSource([kept] { return std::optional<Image>(*kept); });
    return Ref<Texture>(texture);
}

Ref<Texture> Texture::onGpu(Ref<GpuTexture> gpu, std::string name, float pixelsPerPoint) {
    Rect all(0, 0, gpu->width(), gpu->height());
    return Ref<Texture>(autoreleased<Texture>(std::move(gpu), all, std::move(name), pixelsPerPoint));
}

void Texture::setTexParameters(const TextureOptions& options) {
    if (options.repeat == gpu_->repeats()) return;
    if (!options.repeat) {
        gpu_->setRepeat(false);
        return;
    }
    int w = pixelsWide(), h = pixelsHigh();
    bool alone = pixels_.origin == Vec2{} && gpu_->width() == w && gpu_->height() == h;
    int potW = static_cast<int>(std::bit_ceil(static_cast<unsigned>(w)));
    int potH = static_cast<int>(std::bit_ceil(static_cast<unsigned>(h)));
    if (alone && potW == w && potH == h) {
        gpu_->setRepeat(true);
        return;
    }
    if (!source_) {
        logError("A picture without a source cannot repeat: ", name_);
        return;
    }
    auto source = source_;
    gpu_ = GpuTexture::create(potW, potH, [source, potW, potH](GpuTexture& texture) {
        std::optional<Image> image = source();
        if (!image) return;
        Image stretched{potW, potH, std::vector<unsigned char>(static_cast<size_t>(potW) * potH * 4)};
        stbir_resize_uint8(image->pixels.data(), image->width, image->height, 0, stretched.pixels.data(), potW, potH, 0,
                           4);
        texture.upload(stretched, 0, 0);
    });
    gpu_->setRepeat(true);
    // The content size in points stays that of the picture.
    pixels_ = Rect(0, 0, potW, potH);
}

}  // namespace engine
