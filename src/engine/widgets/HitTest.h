// Whether a finger lands on a node, as every widget asks it.
#pragma once

#include <cmath>

#include "engine/scene/Node.h"

namespace engine::widgets {

/// The smallest area that a node still takes touches on, in square points: a node scaled to nothing takes none.
inline constexpr float kSmallestArea = 1e-6f;

/// True when `world` (window points) lies on `area`, given in `node`'s space, edges included. A node squeezed flat by
/// its own scale or an ancestor's is never hit.
inline bool hits(const Node& node, Vec2 world, const Rect& area) {
    AffineTransform toWorld = node.nodeToWorldTransform();
    if (std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < kSmallestArea) return false;
    return area.containsPoint(toWorld.inverted().apply(world));
}

/// True when `world` lies on `node`'s content box.
inline bool hits(const Node& node, Vec2 world) {
    const Size& size = node.getContentSize();
    return hits(node, world, Rect(0, 0, size.width, size.height));
}

}  // namespace engine::widgets
