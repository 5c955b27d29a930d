// Small operations: packed colours, a fitting scale, version numbers, texts, stacked pictures and file extensions.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Sprite;
}

namespace QZSupports {

class QZUtility {
public:
    /// 0xRRGGBB to a colour and back.
    [[nodiscard]] static engine::Color3B intToccc3(int value);
    [[nodiscard]] static int ccc3ToInt(engine::Color3B colour);

    /// The scale that brings `size` to `target`: the larger ratio when both shrink, the smaller otherwise.
    [[nodiscard]] static float scaleFit(engine::Size size, engine::Size target);

    /// Compares "major.minor.patch" numbers: the difference of the first unequal part, 0 when they are equal.
    /// Missing parts count 0; a part's value is its leading digits. Parts of any length compare without
    /// overflow: a difference beyond int gives the int nearest to it.
    [[nodiscard]] static int compareVerstionString(std::string_view first, std::string_view second);

    /// The interface text for `key` in the device's language, or `key` itself.
    [[nodiscard]] static const char* localizedString(const char* key);

    /// The base picture with each further picture centred on it as a child; null when the base is missing.
    static engine::Sprite* mergeSprites(const std::string& baseFile, std::initializer_list<std::string> files);

    /// The last path component's extension from its last ".", lowercased: ".png" for "dir/Icon.PNG".
    [[nodiscard]] static std::string fileExtention(std::string_view path);
};

}  // namespace QZSupports
