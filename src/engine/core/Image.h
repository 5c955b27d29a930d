// Decoded pictures: RGBA, 8 bits a channel, rows from the top, alpha premultiplied as the renderer draws them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes: r, g, b, a, with r, g and b already multiplied by a.
    std::vector<unsigned char> pixels;

    [[nodiscard]] bool empty() const { return width == 0 || height == 0; }
};

/// Decodes a PNG, JPEG or TIFF. Bytes that are empty, cut short or not a picture give nullopt and one error
/// naming the file.
[[nodiscard]] std::optional<Image> decodeImage(std::span<const unsigned char> bytes, std::string_view nameForErrors);
/// Decodes a packaged picture.
[[nodiscard]] std::optional<Image> loadImage(std::string_view packagedName);
/// Decodes a picture of the machine's file system, e.g. a downloaded one.
[[nodiscard]] std::optional<Image> loadImageFile(const std::string& path);

/// Encodes with straight alpha, as files keep it, and replaces the file atomically.
/// A failure is logged and returns false; the old file stays.
[[nodiscard]] bool saveImagePng(const Image& image, const std::string& path);
/// As saveImagePng, but an RGB file without an alpha channel: the picture as it shows over black.
[[nodiscard]] bool saveImagePngWithoutAlpha(const Image& image, const std::string& path);
/// As saveImagePng; JPEG keeps no alpha, which is dropped after the colours are made straight again.
[[nodiscard]] bool saveImageJpeg(const Image& image, const std::string& path, int quality = 90);

/// r, g, b multiplied by a, rounded.
void premultiplyAlpha(std::span<unsigned char> rgba);
/// The reverse, for writing files; a transparent pixel becomes transparent black.
void unpremultiplyAlpha(std::span<unsigned char> rgba);

}  // namespace engine
