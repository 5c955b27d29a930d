// Whether a finger lands on a node, as every widget asks it.
#pragma once

#include <cmath>

#include "engine/scene/Node.h"

namespace engine::widgets {

/// The smallest area that a node still takes touches on, in square points: a node scaled to nothing takes none.
inline constexpr float kSmallestArea = 1e-6f;

/// True when `world` (window points) lies on `node`'s content box, edges included. A node squeezed flat by its own
/// scale or an ancestor's is never hit.
inline bool hits(const Node& node, Vec2 world) {
    AffineTransform toWorld = node.nodeToWorldTransform();
    if (std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < kSmallestArea) return false;
    Vec2 local = toWorld.inverted().apply(world);
    const Size& size = node.getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

}  // namespace engine::widgets
