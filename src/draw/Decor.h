// How the drawing module dresses its buttons: nine-patch backgrounds from sheet frames with pictures laid on them,
// and the layered pen pictures that the top bar and the pens menu both show.
#pragma once

#include <span>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace TavrelDraw {

/// A button background from a frame of the loaded sheets, shown at its own size.
[[nodiscard]] engine::Scale9Sprite* frameBackground(const std::string& frame);
/// A picture laid at the centre of the background's own size, `drop` points lower, tinted white; null if missing.
engine::Sprite* addLayer(engine::Node* background, const std::string& frame, float scale, float drop = 0);

/// What colour a layer of a pen picture takes.
enum class PenTint { None, PenColor, Glow, Outside, Inside };

struct PenLayer {
    const char* frame;
    PenTint tint;
};

/// The layers of a pen's picture from the bottom up, for pen types 0 to 4.
[[nodiscard]] std::span<const PenLayer> penPictureLayers(int penType);

}  // namespace TavrelDraw
