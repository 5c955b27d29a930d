#include "engine/scene/RenderTexture.h"

#include <cmath>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

std::set<RenderTexture*>& liveTextures() {
    static std::set<RenderTexture*> textures;
    return textures;
}

bool endsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

/// Whether drawing clear pixels, (0, 0, 0, 0), this way leaves every pixel under them as it was.
bool leavesUnder(BlendFunc blend) {
    return blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha ||
           blend.dst == BlendFactor::OneMinusSrcColor;
}

/// The render texture's sprite: while the texture is clear it has nothing to add to the pixels under it.
class Shown : public Sprite {
public:
    bool init(Texture* texture, std::shared_ptr<const bool> clear) {
        clear_ = std::move(clear);
        return initWithTexture(texture, Rect(Vec2{}, texture->contentSize()));
    }
    void draw(Renderer& renderer, const AffineTransform& world) override {
        if (*clear_ && leavesUnder(getBlendFunc())) return;
        Sprite::draw(renderer, world);
    }

private:
    std::shared_ptr<const bool> clear_;
};

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createNode<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0) {
        logError("A render texture needs a size, not ", width, " x ", height);
        return false;
    }
    float pixelsPerPoint = TextureCache::instance().pixelsPerPoint();
    int pixelsWide = static_cast<int>(std::lround(static_cast<float>(width) * pixelsPerPoint));
    int pixelsHigh = static_cast<int>(std::lround(static_cast<float>(height) * pixelsPerPoint));
    saved_ = std::make_shared<std::optional<Image>>();
    clear_ = std::make_shared<bool>(true);
    // A new context brings back what was last read, else a clear picture. The pixels go up as they were read,
    // premultiplied, so that nothing is multiplied twice.
    gpu_ = GpuTexture::create(pixelsWide, pixelsHigh, [saved = saved_](GpuTexture& texture) {
        if (*saved && (*saved)->width == texture.width() && (*saved)->height == texture.height()) {
            texture.upload(**saved, 0, 0);
        } else {
            texture.clearPixels();
        }
    });
    Ref<Texture> texture = Texture::onGpu(gpu_, "render texture", pixelsPerPoint);
    sprite_ = createNode<Shown>(texture.get(), std::shared_ptr<const bool>(clear_));
    if (!sprite_) return false;
    Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    sprite_->setPosition(size.width / 2, size.height / 2);
    addChild(sprite_.get());
    liveTextures().insert(this);
    return true;
}

RenderTexture::~RenderTexture() {
    // The renderer must not go on drawing into a texture that is gone.
    end();
    liveTextures().erase(this);
}

Rect RenderTexture::view() const {
    return Rect(Vec2{}, getContentSize());
}

void RenderTexture::begin() {
    if (drawing_) return;
    drawing_ = true;
    // Binding the texture puts back what was saved if the context is new; after that the contents may change.
    Renderer::instance().pushTarget(gpu_.get(), view());
    callsSinceClear_ = Renderer::instance().drawCalls();
    saved_->reset();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    Renderer& renderer = Renderer::instance();
    // Whatever was drawn is flushed into the texture before the renderer goes back to the target under it.
    renderer.popTarget();
    if (renderer.drawCalls() != callsSinceClear_) *clear_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Clearing a clear picture changes nothing.
    if (!drawing_ && *clear_ && a == 0) return;
    bool wasDrawing = drawing_;
    begin();
    Renderer& renderer = Renderer::instance();
    renderer.clear({r * a, g * a, b * a, a});
    if (!renderer.isClipping()) {
        // What was drawn before is gone.
        *clear_ = a == 0;
        callsSinceClear_ = renderer.drawCalls();
    } else if (a != 0) {
        *clear_ = false;
    }
    if (!wasDrawing) end();
}

void RenderTexture::visitInto(Node& node) {
    if (!drawing_) {
        logError("A node is drawn into a render texture that was not begun");
        return;
    }
    node.visit(Renderer::instance(), AffineTransform{});
}

Image RenderTexture::newImage() {
    Renderer& renderer = Renderer::instance();
    if (drawing_) return renderer.readPixels();
    renderer.pushTarget(gpu_.get(), view());
    Image image = renderer.readPixels();
    renderer.popTarget();
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha) {
    Image image = newImage();
    std::string path = FileUtils::instance().getWritablePath() + fileName;
    bool jpeg = endsWith(fileName, ".jpg") || endsWith(fileName, ".jpeg");
    if (withAlpha) return jpeg ? saveImageJpeg(image, path) : saveImagePng(image, path);
    if (!jpeg) return saveImagePngWithoutAlpha(image, path);
    // Premultiplied colours are already the picture over black.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return saveImageJpeg(image, path);
}

void RenderTexture::saveContents() {
    // A clear picture comes back clear from a new context without a copy.
    if (*clear_) {
        saved_->reset();
        return;
    }
    // A texture of a context that is gone has nothing left to read.
    if (!gpu_->isLive()) return;
    *saved_ = newImage();
}

void renderTexturesWillLoseContext() {
    for (RenderTexture* texture : liveTextures()) texture->saveContents();
}

}  // namespace engine
