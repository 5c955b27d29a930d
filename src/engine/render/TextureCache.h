// Every packaged picture is decoded once and kept by name until purged.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    /// The packaged picture `name`, or null (with one logged error) if it is missing or not a picture.
    Texture* addImage(const std::string& name);
    /// A picture made in memory, kept under `key` and drawn at `pixelsPerPoint`.
    Texture* addImage(Image image, const std::string& key, float pixelsPerPoint);
    [[nodiscard]] Texture* textureForKey(const std::string& name) const;

    /// Drops the pictures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    /// After a lost context: every picture is uploaded again when next drawn.
    void reloadAllTextures();

    /// How many pixels a point the packaged pictures have.
    [[nodiscard]] float pixelsPerPoint();
    [[nodiscard]] size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    struct Page;
    /// Finds room for a picture on the newest page, or on a new one; null if it has a texture of its own.
    Page* room(int width, int height, int& x, int& y);
    Ref<Texture> place(Image image, const std::string& name);
    /// Moves the pictures of pages that are mostly empty onto the newest page, so that those pages go.
    void compact();
    /// Drops the cache's hold on the pictures `which` picks.
    void forget(const std::function<bool(const Texture&)>& which, bool newestPageToo);

    std::map<std::string, Ref<Texture>> textures_;
    std::vector<std::unique_ptr<Page>> pages_;
    float pixelsPerPoint_ = 0;
};

}  // namespace engine
