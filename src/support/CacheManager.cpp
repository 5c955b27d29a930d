/*
 * Stores bytes and pictures on disk under a name derived from their URL, and builds images and
 * textures from them on demand. Reading, writing and deleting all find the file through
 * fullFilePathForURL, so they agree as long as the folder stays the same. The mutex guards only
 * the folder's name, not the files.
 */
#include "support/CacheManager.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/render/TextureCache.h"
#include "support/Md5.h"

namespace QZSupports {

namespace {

/// A downloaded picture has one pixel a point.
constexpr float kDownloadedPixelsPerPoint = 1;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

QZCacheManager::QZCacheManager() : cachePath_(engine::FileUtils::instance().getWritablePath()) {}

QZCacheManager* QZCacheManager::shareManager() {
    static QZCacheManager* const instance = new QZCacheManager();
    return instance;
}

std::string QZCacheManager::getCachePath() const {
    std::lock_guard lock(mutex_);
    return cachePath_;
}

void QZCacheManager::setCachePath(const std::string& path) {
    std::lock_guard lock(mutex_);
    cachePath_ = path;
}

std::string QZCacheManager::keyForURL(std::string_view url) {
    return QZMd5::digestOfString(url);
}

// The two parts are simply joined, so a folder set as "/a/b" without its slash would put the files
// beside b instead of inside it.
std::string QZCacheManager::fullFilePathForURL(std::string_view url) const {
    return getCachePath() + keyForURL(url);
}

bool QZCacheManager::writeDataForKey(std::string_view url, const unsigned char* bytes, std::size_t length) {
    // Opening with "wb" empties an existing file at once, so the old contents are gone even if the
    // write then fails.
    std::FILE* file = std::fopen(fullFilePathForURL(url).c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes, 1, length, file) == length;
    // Closing flushes the last buffered bytes, so a full disk may show only here. It stands first
    // in the condition so that the file is closed after a short write too.
    return std::fclose(file) == 0 && written;
}

bool QZCacheManager::writeDataForKey(std::string_view url, std::string_view bytes) {
    return writeDataForKey(url, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::unique_ptr<unsigned char[]> QZCacheManager::getDataForKey(std::string_view url, std::size_t& length) const {
    length = 0;
    // A miss is the usual case, not an error worth logging.
    const std::string path = fullFilePathForURL(url);
    // With an error code, a path that cannot be examined counts as a miss instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    std::optional<std::vector<unsigned char>> data = engine::readFile(path);
    if (!data) return nullptr;
    // An empty file gives a non-null buffer with length 0, which is why the callers below test
    // both.
    auto buffer = std::make_unique_for_overwrite<unsigned char[]>(data->size());
    std::copy(data->begin(), data->end(), buffer.get());
    length = data->size();
    return buffer;
}

bool QZCacheManager::getDataForKey(std::string_view url, std::string& bytes) const {
    std::size_t length = 0;
    const std::unique_ptr<unsigned char[]> data = getDataForKey(url, length);
    if (!data || length == 0) return false;
    bytes.append(reinterpret_cast<const char*>(data.get()), length);
    return true;
}

bool QZCacheManager::deleteDataForKey(std::string_view url) {
    return std::remove(fullFilePathForURL(url).c_str()) == 0;
}

std::optional<engine::Image> QZCacheManager::imageForUrl(std::string_view url) const {
    std::size_t length = 0;
    const std::unique_ptr<unsigned char[]> data = getDataForKey(url, length);
    if (!data || length == 0) return std::nullopt;
    return engine::decodeImage({data.get(), length}, fullFilePathForURL(url));
}

// The texture cache is asked first, so a file rewritten for the same URL does not show while its
// earlier texture is still held there.
engine::Texture* QZCacheManager::texture2DForURL(std::string_view url) const {
    engine::TextureCache& textures = engine::TextureCache::instance();
    const std::string key = keyForURL(url);
    if (engine::Texture* texture = textures.textureForKey(key)) return texture;
    std::optional<engine::Image> image = imageForUrl(url);
    if (!image) return nullptr;
    // At one pixel a point, a 200 x 100 picture measures 200 x 100 points.
    return textures.addImage(std::move(*image), key, kDownloadedPixelsPerPoint);
}

bool QZCacheManager::saveImageByUrl(const engine::Image& image, std::string_view url) const {
    return engine::saveImagePngWithoutAlpha(image, fullFilePathForURL(url));
}

}  // namespace QZSupports
