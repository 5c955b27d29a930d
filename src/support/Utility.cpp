/*
 * Static helpers that keep no state of their own. Version comparison does the most work: both
 * strings are cut into three digit runs, which are subtracted pair by pair until one pair differs.
 * The runs are views into the caller's text, so they are good only while the comparison lasts.
 * Text lookup goes to the shared language table, and picture stacking builds engine sprites.
 */
#include "support/Utility.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <vector>

#include "engine/scene/Sprite.h"
#include "support/Languages.h"

namespace QZSupports {

namespace {

/// The digits of a version's part, without leading zeros.
using Part = std::string_view;

/// Up to three parts: runs of "." separate them, and each part is the run of digits it starts with.
std::vector<Part> versionParts(std::string_view text) {
    // "1..02b.3" gives "1", "2" and "3". A part that starts with no digit, like "v1", gives an
    // empty run, which counts as 0.
    std::vector<Part> parts;
    while (parts.size() < 3) {
        const auto start = text.find_first_not_of('.');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const auto end = std::min(text.find('.'), text.size());
        Part digits = text.substr(0, end);
        digits = digits.substr(0, std::min(digits.find_first_not_of("0123456789"), digits.size()));
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        parts.push_back(digits);
        text.remove_prefix(end);
    }
    // Short versions are filled up with empty parts, so "1.2" equals "1.2.0" and callers may index
    // all three.
    parts.resize(3);
    return parts;
}

/// first - second, for digit strings of any length, brought into int's range.
int difference(Part first, Part second) {
    constexpr std::size_t kExact = 18;  // digits that a long long holds with room for a difference
    if (first.size() <= kExact && second.size() <= kExact) {
        auto value = [](Part digits) {
            long long number = 0;
            for (char digit : digits) number = number * 10 + (digit - '0');
            return number;
        };
        return static_cast<int>(std::clamp(value(first) - value(second), (long long)INT_MIN, (long long)INT_MAX));
    }
    // Beyond that the difference is beyond int anyway: only its sign counts.
    const int order = first.size() != second.size() ? (first.size() < second.size() ? -1 : 1) : first.compare(second);
    return order == 0 ? 0 : (order < 0 ? INT_MIN : INT_MAX);
}

}  // namespace

engine::Color3B QZUtility::intToccc3(int value) {
    // Bits above the lowest 24 are dropped: 0xFF8000 gives 255, 128, 0.
    return {static_cast<std::uint8_t>((value >> 16) & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>(value & 0xFF)};
}

int QZUtility::ccc3ToInt(engine::Color3B colour) {
    return colour.r << 16 | colour.g << 8 | colour.b;
}

float QZUtility::scaleFit(engine::Size size, engine::Size target) {
    const float a = target.width / size.width;
    const float b = target.height / size.height;
    // 200x100 into 100x80 has ratios 0.5 and 0.8 and gives 0.8, so the width still exceeds the
    // target; 100x100 into 200x50 has 2 and 0.5 and gives 0.5.
    return a < 1 && b < 1 ? std::max(a, b) : std::min(a, b);
}

int QZUtility::compareVerstionString(std::string_view first, std::string_view second) {
    const std::vector<Part> ours = versionParts(first), theirs = versionParts(second);
    for (std::size_t i = 0; i < 3; ++i) {
        if (int diff = difference(ours[i], theirs[i]); diff != 0) return diff;
    }
    return 0;
}

const char* QZUtility::localizedString(const char* key) {
    // The result may point into the language table, so it must not be kept across a reset of the
    // language, which clears that table.
    return QZLanguages::curLanguages()->valueForString(key);
}

engine::Sprite* QZUtility::mergeSprites(const std::string& baseFile, std::initializer_list<std::string> files) {
    engine::Sprite* base = engine::Sprite::create(baseFile);
    if (!base) return nullptr;
    const engine::Size size = base->getContentSize();
    for (const std::string& file : files) {
        // A further picture that cannot be created is skipped; the rest are still added.
        if (engine::Sprite* layer = engine::Sprite::create(file)) {
            layer->setPosition({size.width / 2, size.height / 2});
            base->addChild(layer);
        }
    }
    return base;
}

std::string QZUtility::fileExtention(std::string_view path) {
    // The folder is cut off first, so that a dot in it does not count: "dir.v2/icon" has no
    // extension.
    const auto slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace QZSupports
