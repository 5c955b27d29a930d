// Fitting a screen designed for a fixed size onto a window of any shape. The main game and the mini-games both
// build their scenes from full-design layers, each pinned to one corner or edge of the window.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace kit {

/// The main game's design, and the mini-games' by default.
inline constexpr engine::Size kDesignSize{320, 480};

enum class Pin { LeftBottom, RightBottom, RightTop, LeftTop, MiddleTop, MiddleBottom };

/// The largest scale at which `design` fits inside the window.
[[nodiscard]] float fitScale(engine::Size design);
/// The smallest scale at which `design` covers the window.
[[nodiscard]] float fillScale(engine::Size design);
/// Scales `layer` (a layer built for `design`) to fit the window and moves it to the corner or edge `pin`: the one
/// implementation of the six `QZUtilities::scaleLayerTo...` anchorings.
void scaleLayerTo(engine::Node* layer, engine::Size design, Pin pin);
/// The sideways stretch that makes a picture as wide as `design`, in a layer pinned for it, span the whole window.
[[nodiscard]] float spanScaleX(engine::Size design);
/// Where `scaleLayerTo` puts the lower left corner of a layer built for `design`.
[[nodiscard]] engine::Vec2 pinnedOrigin(engine::Size design, Pin pin);

}  // namespace kit
