// Downloaded files kept by URL in the writable folder, each named by the MD5 of its URL. Nothing expires; a file
// cut short by an interrupted download is kept like any other, and fails only when decoded.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Image.h"

namespace engine {
class Texture;
}

namespace QZSupports {

class QZCacheManager {
public:
    /// The one cache, in the writable folder as it is when first asked for.
    static QZCacheManager* shareManager();

    QZCacheManager(const QZCacheManager&) = delete;
    QZCacheManager& operator=(const QZCacheManager&) = delete;
    virtual ~QZCacheManager() = default;

    /// The folder of the files, ending with '/'. Workers ask for it too.
    [[nodiscard]] virtual std::string getCachePath() const;
    virtual void setCachePath(const std::string& path);

    /// The URL's file name: the MD5 of its bytes, 32 lowercase hexadecimal digits.
    [[nodiscard]] static std::string keyForURL(std::string_view url);
    [[nodiscard]] std::string fullFilePathForURL(std::string_view url) const;

    /// Replaces the URL's file; true only when every byte reached it.
    bool writeDataForKey(std::string_view url, const unsigned char* bytes, std::size_t length);
    bool writeDataForKey(std::string_view url, std::string_view bytes);
    /// The URL's file, its length in `length`; null when there is none.
    [[nodiscard]] std::unique_ptr<unsigned char[]> getDataForKey(std::string_view url, std::size_t& length) const;
    /// Appends the URL's file to `bytes`; false when it is missing or empty.
    bool getDataForKey(std::string_view url, std::string& bytes) const;
    bool deleteDataForKey(std::string_view url);

    /// The URL's file as a picture (PNG, JPEG or TIFF); nothing when it is missing, empty or no whole picture.
    [[nodiscard]] std::optional<engine::Image> imageForUrl(std::string_view url) const;
    /// The picture as a texture of the engine's cache, kept there under the URL's key; null without a usable file.
    /// Main thread only.
    [[nodiscard]] engine::Texture* texture2DForURL(std::string_view url) const;
    /// Saves the picture as the URL's file: an RGB PNG without alpha, the picture as it shows over black.
    bool saveImageByUrl(const engine::Image& image, std::string_view url) const;

private:
    QZCacheManager();

    mutable std::mutex mutex_;
    std::string cachePath_;
};

}  // namespace QZSupports
