// Blend functions in the engine's own words, so that no scene needs OpenGL's headers. Alpha is premultiplied.
#pragma once

namespace engine {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
/// Ordinary drawing of premultiplied colours.
inline constexpr BlendFunc kNormal{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
/// Glows: adds the colour over what is there.
inline constexpr BlendFunc kAdditive{BlendFactor::One, BlendFactor::One};
/// Replaces what is there, alpha included.
inline constexpr BlendFunc kOpaque{BlendFactor::One, BlendFactor::Zero};
/// Cuts the picture's alpha out of what is there (the eraser).
inline constexpr BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
}  // namespace blend

}  // namespace engine
