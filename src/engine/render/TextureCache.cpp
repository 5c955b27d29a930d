#include "engine/render/TextureCache.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace engine {

namespace {

// A page is all in memory from the start: wide enough for a scene's pictures to share one, and no taller.
constexpr int kPageWidth = 2048, kPageHeight = 1024;
constexpr int kLargest = 512;  // larger pictures have a texture of their own
constexpr int kPadding = 1;    // each picture is extruded by this much, so that filtering never reads a neighbour

/// The picture with its outermost pixels repeated around it.
Image extruded(const Image& image) {
    int w = image.width + 2 * kPadding, h = image.height + 2 * kPadding;
    Image out{w, h, std::vector<unsigned char>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y) {
        int sy = std::clamp(y - kPadding, 0, image.height - 1);
        for (int x = 0; x < w; ++x) {
            int sx = std::clamp(x - kPadding, 0, image.width - 1);
            const unsigned char* from = &image.pixels[(static_cast<size_t>(sy) * image.width + sx) * 4];
            std::copy(from, from + 4, &out.pixels[(static_cast<size_t>(y) * w + x) * 4]);
        }
    }
    return out;
}

/// Every pixel at full alpha.
bool isOpaque(const Image& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 255) return false;
    }
    return true;
}

}  // namespace

/// A shared texture page. It refills itself after a lost context by decoding its pictures again.
struct TextureCache::Page {
    struct Entry {
        std::string name;
        int x, y;
        /// The decoded picture until the page first goes up, so that it is not decoded twice.
        std::optional<Image> pending;
    };

    /// An empty page on a new texture, or on `texture`, whose pictures have all gone elsewhere.
    explicit Page(Ref<GpuTexture> texture = nullptr) : nodes(kPageWidth) {
        stbrp_init_target(&packer, kPageWidth, kPageHeight, nodes.data(), static_cast<int>(nodes.size()));
        GpuTexture::Refill refilling = [this](GpuTexture& texture) { refill(texture); };
        if (texture) {
            gpu = std::move(texture);
            gpu->setRefill(std::move(refilling));
        } else {
            gpu = GpuTexture::create(kPageWidth, kPageHeight, std::move(refilling));
        }
    }

    /// Puts a picture decoded for the page at (x, y): up at once if the page is up, else when it first goes up.
    void add(const std::string& name, Image image, int x, int y) {
        if (gpu->isLive()) {
            gpu->upload(extruded(image), x - kPadding, y - kPadding);
            entries.push_back({name, x, y, std::nullopt});
        } else {
            entries.push_back({name, x, y, std::move(image)});
        }
    }

    bool fit(int w, int h, int& x, int& y) {
        stbrp_rect rect{0, w + 2 * kPadding, h + 2 * kPadding, 0, 0, 0};
        if (!stbrp_pack_rects(&packer, &rect, 1)) return false;
        x = rect.x + kPadding, y = rect.y + kPadding;
        return true;
    }

    void refill(GpuTexture& texture) {
        for (Entry& entry : entries) {
            std::optional<Image> image = std::exchange(entry.pending, std::nullopt);
            if (!image) image = loadImage(entry.name);
            if (image) texture.upload(extruded(*image), entry.x - kPadding, entry.y - kPadding);
        }
    }

    stbrp_context packer{};
    std::vector<stbrp_node> nodes;
    Ref<GpuTexture> gpu;
    std::vector<Entry> entries;
};

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

float TextureCache::pixelsPerPoint() {
    if (pixelsPerPoint_ == 0) {
        pixelsPerPoint_ = 1;
        if (FileUtils::instance().isFileExist("package.plist")) {
            if (auto package = loadPlist("package.plist")) {
                pixelsPerPoint_ = static_cast<float>((*package)["pixelsPerPoint"].asInt(1));
            }
        }
    }
    return pixelsPerPoint_;
}

TextureCache::Page* TextureCache::room(int width, int height, int& x, int& y) {
    if (width > kLargest || height > kLargest) return nullptr;
    Page* page = pages_.empty() ? nullptr : pages_.back().get();
    if (!page || !page->fit(width, height, x, y)) {
        Ref<GpuTexture> reused;
        if (!spare_.empty()) {
            reused = std::move(spare_.front());
            spare_.erase(spare_.begin());
        }
        pages_.push_back(std::make_unique<Page>(std::move(reused)));
        page = pages_.back().get();
        page->fit(width, height, x, y);
    }
    return page;
}

Ref<Texture> TextureCache::place(Image image, const std::string& name) {
    float scale = pixelsPerPoint();
    int w = image.width, h = image.height;
    int x = 0, y = 0;
    if (Page* page = room(w, h, x, y)) {
        page->add(name, std::move(image), x, y);
        laidOut_ = false;
        Ref<Texture> texture(autoreleased<Texture>(page->gpu, Rect(x, y, w, h), name, scale));
        texture->setSource([name] { return loadImage(name); });
        return texture;
    }
    // Only a picture alone on its texture is told opaque: on a page, filtering may reach a neighbour's pixels.
    const bool opaque = isOpaque(image);
    auto pending = std::make_shared<std::optional<Image>>(std::move(image));
    auto gpu = GpuTexture::create(w, h, [name, pending](GpuTexture& texture) {
        std::optional<Image> decoded = std::exchange(*pending, std::nullopt);
        if (!decoded) decoded = loadImage(name);
        if (decoded) texture.upload(*decoded, 0, 0);
    });
    Ref<Texture> texture = Texture::onGpu(gpu, name, scale);
    texture->setSource([name] { return loadImage(name); });
    texture->setOpaque(opaque);
    return texture;
}

Texture* TextureCache::addImage(const std::string& name) {
    Texture* texture = textureForKey(name);
    if (!texture) {
        std::optional<Image> image = loadImage(name);
        if (!image) return nullptr;
        Ref<Texture> placed = place(std::move(*image), name);
        textures_[name] = placed;
        texture = placed.get();
    }
    Asked& asked = asked_[name];
    if (asked.order == 0 || asked.layout != layouts_) asked = {layouts_, ++asks_};
    return texture;
}

Texture* TextureCache::addImage(Image image, const std::string& key, float pixelsPerPoint) {
    Ref<Texture> texture = Texture::fromImage(std::move(image), key, pixelsPerPoint);
    textures_[key] = texture;
    return texture.get();
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnusedTextures() {
    forget([](const Texture& texture) { return texture.referenceCount() == 1; }, false);
}

void TextureCache::removeTextureForKey(const std::string& name) {
    forget([&name](const Texture& texture) { return texture.name() == name; }, false);
}

void TextureCache::removeAllTextures() {
    forget([](const Texture&) { return true; }, true);
    pixelsPerPoint_ = 0;  // read again from the package, which may be another one now
}

void TextureCache::layOutForNewScene() {
    forget([](const Texture& texture) { return texture.referenceCount() == 1; }, false, false);
    if (laidOut_) return;
    laidOut_ = true;
    ++layouts_;
    std::vector<std::unique_ptr<Page>> old = std::move(pages_);
    pages_.clear();
    auto pageOf = [&old](const Texture& texture) {
        auto found =
            std::find_if(old.begin(), old.end(), [&](const auto& page) { return page->gpu.get() == texture.gpu(); });
        return found == old.end() ? nullptr : found->get();
    };
    std::vector<Texture*> held;
    std::map<const Page*, size_t> moving;
    for (const auto& [name, texture] : textures_) {
        if (const Page* page = pageOf(*texture)) {
            held.push_back(texture.get());
            ++moving[page];
        }
    }
    auto when = [this](const Texture* texture) {
        const auto found = asked_.find(texture->name());
        return found == asked_.end() ? std::pair<unsigned, unsigned long>{0, 0}
                                     : std::pair{found->second.layout, found->second.order};
    };
    std::stable_sort(held.begin(), held.end(), [&](const Texture* a, const Texture* b) { return when(a) < when(b); });
    // A page all of whose pictures move is taken over by the new layout, the newest first, so that the old pages and
    // the new are not in memory side by side. One that keeps a picture which the cache does not know (drawn though
    // it was forgotten) stays as it is and takes nothing more.
    std::vector<Page*> takenOver;
    for (auto page = old.rbegin(); page != old.rend(); ++page) {
        if (moving[page->get()] == (*page)->entries.size()) {
            spare_.push_back((*page)->gpu);
            takenOver.push_back(page->get());
        }
    }
    for (Texture* texture : held) {
        Page* from = pageOf(*texture);
        const int wasX = static_cast<int>(texture->pixelRect().origin.x);
        const int wasY = static_cast<int>(texture->pixelRect().origin.y);
        auto entry = std::find_if(from->entries.begin(), from->entries.end(),
                                  [&](const Page::Entry& e) { return e.x == wasX && e.y == wasY; });
        int x = 0, y = 0;
        Page* target = room(texture->pixelsWide(), texture->pixelsHigh(), x, y);
        if (!target) continue;
        if (target->gpu.get() == from->gpu.get() && x == wasX && y == wasY && entry != from->entries.end()) {
            // Where it was: its pixels are on the texture already, or still waiting to go up.
            target->entries.push_back(std::move(*entry));
            from->entries.erase(entry);
            continue;
        }
        std::optional<Image> image = loadImage(texture->name());
        if (!image || image->width != texture->pixelsWide() || image->height != texture->pixelsHigh()) {
            // Its file is gone or changed: its place stays taken and empty, and the picture stays where it was.
            continue;
        }
        target->add(texture->name(), std::move(*image), x, y);
        texture->relocate(target->gpu, Rect(x, y, texture->pixelsWide(), texture->pixelsHigh()));
        if (entry != from->entries.end()) from->entries.erase(entry);
    }
    spare_.clear();
    std::erase_if(old, [&takenOver](const std::unique_ptr<Page>& page) {
        const bool taken = std::find(takenOver.begin(), takenOver.end(), page.get()) != takenOver.end();
        return (taken && page->entries.empty()) || (page->entries.empty() && page->gpu->referenceCount() == 1);
    });
    // The newest page, which takes what comes next, is the last of the new ones.
    pages_.insert(pages_.begin(), std::make_move_iterator(old.begin()), std::make_move_iterator(old.end()));
}

void TextureCache::forget(const std::function<bool(const Texture&)>& which, bool newestPageToo, bool compacting) {
    // A page refills itself with the pictures of its entries: those of pictures that are gone go too, and a picture
    // still drawn keeps its entry even when the cache forgets it.
    std::vector<std::string> gone;
    std::erase_if(textures_, [&](const auto& entry) {
        if (!which(*entry.second)) return false;
        if (entry.second->referenceCount() == 1) gone.push_back(entry.first);
        asked_.erase(entry.first);
        return true;
    });
    for (auto& page : pages_) {
        const size_t before = page->entries.size();
        std::erase_if(page->entries, [&gone](const Page::Entry& entry) {
            return std::find(gone.begin(), gone.end(), entry.name) != gone.end();
        });
        if (page->entries.size() != before) laidOut_ = false;
    }
    if (compacting) compact();
    // A page stays while a picture on it is drawn; the newest stays to take more.
    Page* newest = pages_.empty() || newestPageToo ? nullptr : pages_.back().get();
    std::erase_if(pages_, [newest](const std::unique_ptr<Page>& page) {
        return page->entries.empty() && page.get() != newest && page->gpu->referenceCount() == 1;
    });
}

void TextureCache::compact() {
    // The space of a picture that has gone is never given again, and what a page has held stays in memory: a page
    // that a few lasting pictures keep (a button every scene shows) would hold a scene's worth of memory for them.
    // When its pictures fill less than a quarter of it, they are decoded again onto the newest page.
    constexpr long kSparse = static_cast<long>(kPageWidth) * kPageHeight / 4;
    const size_t older = pages_.empty() ? 0 : pages_.size() - 1;
    for (size_t i = 0; i < older; ++i) {
        Page& page = *pages_[i];
        std::vector<Texture*> pictures;
        long area = 0;
        for (const Page::Entry& entry : page.entries) {
            Texture* texture = textureForKey(entry.name);
            // A picture that is drawn though the cache forgot it cannot be found to move: the page stays.
            if (!texture || texture->gpu() != page.gpu.get()) {
                pictures.clear();
                break;
            }
            pictures.push_back(texture);
            area += static_cast<long>(texture->pixelsWide() + 2 * kPadding) * (texture->pixelsHigh() + 2 * kPadding);
        }
        if (pictures.empty() || area >= kSparse) continue;
        std::vector<Page::Entry> kept;
        for (Texture* texture : pictures) {
            std::optional<Image> image = loadImage(texture->name());
            int x = 0, y = 0;
            Page* target = image ? room(image->width, image->height, x, y) : nullptr;
            if (!target || target == &page) {
                kept.push_back({texture->name(), static_cast<int>(texture->pixelRect().origin.x),
                                static_cast<int>(texture->pixelRect().origin.y), std::nullopt});
                continue;
            }
            target->add(texture->name(), std::move(*image), x, y);
            laidOut_ = false;
            texture->relocate(target->gpu, Rect(x, y, texture->pixelsWide(), texture->pixelsHigh()));
        }
        // room() may have added a page at the end; this one is still at i.
        pages_[i]->entries = std::move(kept);
    }
}

void TextureCache::reloadAllTextures() {
    gpu::contextLost();
}

}  // namespace engine
