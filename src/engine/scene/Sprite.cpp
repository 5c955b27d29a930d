/*
 * Cuts pictures out of textures, draws them as tinted quads and groups them into timed animations.
 * A sheet's property list becomes a set of named frames, their rectangles turned from pixels into
 * points, which sprites and animations then share. The sprite factories that are given a picture
 * end in setting the texture, the picture's name and the rectangle together, and the rectangle's
 * size becomes the node's content size. At draw time that rectangle and the world transform give
 * the four vertices handed to the renderer. Both caches are singletons that hold references and
 * take no locks.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Frames.

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, std::string name) {
    if (!texture) return nullptr;
    return autoreleased<SpriteFrame>(texture, rect, std::move(name));
}

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // A sheet already listed is not read again, so asking for it twice costs one lookup.
    if (sheets_.contains(plist)) return true;
    std::optional<PlistValue> sheet = loadPlist(plist);
    if (!sheet) return false;
    // The texture's path is relative to the sheet: "ui/menu.plist" gives the folder "ui/". Without
    // a slash, npos + 1 wraps to 0 and the folder is empty.
    std::string folder = plist.substr(0, plist.find_last_of('/') + 1);
    std::string textureName = (*sheet)["texture"].asString("");
    const PlistValue& frames = (*sheet)["frames"];
    if (textureName.empty() || !frames.isDict()) {
        logError("Not a sheet: ", plist);
        return false;
    }
    Texture* texture = TextureCache::instance().addImage(folder + textureName);
    if (!texture) return false;
    // The sheet counts in pixels while frames are kept in points: at 2 pixels per point, a frame
    // 64 pixels wide becomes 32 points wide.
    float scale = texture->pixelsPerPoint();
    // The sheet is listed only once its texture has loaded, so a failed load can be tried again.
    // The names are what removeSpriteFramesFromFile later erases.
    std::vector<std::string>& names = sheets_[plist];
    for (const auto& [name, frame] : frames.items()) {
        Rect rect(static_cast<float>(frame["x"].asInt(0)), static_cast<float>(frame["y"].asInt(0)),
                  static_cast<float>(frame["width"].asInt(0)), static_cast<float>(frame["height"].asInt(0)));
        // A name that is already cached gets the new frame in place of the old one.
        frames_[name] =
            Ref<SpriteFrame>(SpriteFrame::create(texture, Rect(rect.origin / scale, rect.size / scale), name));
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    frames_[name] = frame;
}

// The pointer is borrowed from the cache's own reference; a caller that keeps the frame beyond its
// removal needs a reference of its own.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    if (found == frames_.end()) {
        logError("No such sprite frame: ", name);
        return nullptr;
    }
    return found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    for (const std::string& name : sheet->second) frames_.erase(name);
    sheets_.erase(sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of one means that the map's reference is the last, so no sprite or animation holds
    // the frame.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeAllSpriteFrames() {
    frames_.clear();
    sheets_.clear();
}

// Sprites.

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return createNode<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    // The texture is tested here because its size is needed before initWithTexture can refuse a
    // null one.
    return texture ? createWithTexture(texture, Rect(Vec2{}, texture->contentSize())) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    auto* sprite = create();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

bool Sprite::init() {
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && initWithTexture(texture, Rect(Vec2{}, texture->contentSize()));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return false;
    texture_ = texture;
    picture_ = texture->name();
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

// Null is accepted: the name becomes empty and draw then shows nothing. The rectangle and the
// content size stay as they were.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    picture_ = texture ? texture->name() : std::string();
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    // A frame without a name is reported under its texture's name.
    picture_ = frame->getName().empty() ? texture_->name() : frame->getName();
    setTextureRect(frame->getRect());
}

// Compares texture and rectangle but not names, so two frames with different names for the same
// region both count as displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

// Builds a new frame from the sprite's present state, not the object once passed to
// setDisplayFrame. The result is null while the sprite has no texture.
SpriteFrame* Sprite::displayFrame() {
    return SpriteFrame::create(texture_.get(), rect_, picture_);
}

// Needs a texture, which draw checks first; other callers must do the same.
void Sprite::quad(const AffineTransform& world, TexturedVertex (&corners)[4]) const {
    const Size& size = getContentSize();
    Size content = texture_->contentSize();
    const Rect& pixels = texture_->pixelRect();
    GpuTexture* gpu = texture_->gpu();
    // Converts points to texture coordinates, by way of pixels. A picture 100 points and 200
    // pixels wide in a GPU texture 400 pixels wide gives 200 / 100 / 400 = 0.005 a point, so its
    // full width spans 0.5.
    float kx = pixels.size.width / content.width / static_cast<float>(gpu->width());
    float ky = pixels.size.height / content.height / static_cast<float>(gpu->height());
    // The picture may begin partway into the GPU texture, so its pixel origin is added before the
    // rectangle's own offset.
    float u0 = pixels.origin.x / static_cast<float>(gpu->width()) + rect_.origin.x * kx;
    float v0 = pixels.origin.y / static_cast<float>(gpu->height()) + rect_.origin.y * ky;
    float u1 = u0 + rect_.size.width * kx, v1 = v0 + rect_.size.height * ky;
    // Flipping swaps texture coordinates only; the corners stay in place, so the node's bounds do
    // not change.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    // Colours are scaled by opacity here, with the fraction cut off: 200 at opacity 128 gives
    // 25600 / 255, which is 100.
    auto premultiply = [this](std::uint8_t c) { return static_cast<std::uint8_t>(c * opacity_ / 255); };
    Color4B tint{premultiply(color_.r), premultiply(color_.g), premultiply(color_.b), opacity_};
    // The picture's top row is its first: v0 belongs to the top edge.
    corners[0] = {world.apply({0, 0}), u0, v1, tint};
    corners[1] = {world.apply({size.width, 0}), u1, v1, tint};
    corners[2] = {world.apply({0, size.height}), u0, v0, tint};
    corners[3] = {world.apply({size.width, size.height}), u1, v0, tint};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_) return;
    TexturedVertex corners[4];
    quad(world, corners);
    renderer.drawQuad(texture_->gpu(), blend_, corners);
}

// Animations.

Animation* Animation::create(std::vector<SpriteFrame*> frames, float delayPerUnit, unsigned loops) {
    auto* animation = autoreleased<Animation>();
    for (SpriteFrame* frame : frames) {
        // Null frames, such as failed lookups by name, are skipped and so add nothing to the
        // duration.
        if (frame) animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::create() {
    return autoreleased<Animation>();
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (texture) addSpriteFrame(SpriteFrame::create(texture, Rect(Vec2{}, texture->contentSize()), file));
}

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

// Unlike the lookup of a sprite frame, a miss here returns null without logging.
Animation* AnimationCache::animationByName(const std::string& name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

}  // namespace engine
