// Every packaged picture is decoded once and kept by name until purged. Small pictures share texture pages; before a
// new scene is drawn, the pictures still held are laid out afresh, so that a scene's pages do not depend on what was
// shown before it.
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
    /// For a scene that starts: drops the pictures that nothing but the cache holds, and packs the small pictures
    /// still held onto pages afresh, as if nothing had been on them before: in the order they were first asked for
    /// since the last layout, after those not asked for since, which keep their order. A scene lies as it would had
    /// it been the first, so it draws with the same calls however the game got there. Does nothing while no picture
    /// came or went on a page since the last time.
    void layOutForNewScene();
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
    /// Drops the cache's hold on the pictures `which` picks; then compacts the pages if asked.
    void forget(const std::function<bool(const Texture&)>& which, bool newestPageToo, bool compacting = true);

    std::map<std::string, Ref<Texture>> textures_;
    std::vector<std::unique_ptr<Page>> pages_;
    /// The textures of old pages that a fresh layout fills before it makes new ones.
    std::vector<Ref<GpuTexture>> spare_;
    /// Whether the pages are as the last fresh layout left them.
    bool laidOut_ = false;
    /// For each picture: the layout in force when it was last asked for, and its first ask under that layout.
    struct Asked {
        unsigned layout = 0;
        unsigned long order = 0;
    };
    std::map<std::string, Asked, std::less<>> asked_;
    unsigned layouts_ = 0;
    unsigned long asks_ = 0;
    float pixelsPerPoint_ = 0;
};

}  // namespace engine
