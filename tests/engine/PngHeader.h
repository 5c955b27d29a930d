// What a PNG file says of its pixels in its header, for tests of the pictures the game writes.
#pragma once

#include <array>
#include <fstream>
#include <string>

/// PNG colour types.
inline constexpr int kPngRgb = 2, kPngRgba = 6;

/// The colour type of the PNG at `path`; -1 when the file is missing or does not start as a PNG.
[[nodiscard]] inline int pngColourType(const std::string& path) {
    std::array<char, 26> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(head.data(), head.size())) return -1;
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (std::string(head.data(), 8) != signature || std::string(head.data() + 12, 4) != "IHDR") return -1;
    return static_cast<unsigned char>(head[25]);
}
