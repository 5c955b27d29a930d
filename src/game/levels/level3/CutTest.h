// Whether the blade met a vegetable: a segment against an upright box, in plain geometry. A vegetable is tested
// with its unrotated box, and its edges and corners count as inside, so that a blade grazing a piece still cuts.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace cutting {

/// A stretch of the blade, from one touch point to the next.
struct segment {
    engine::Vec2 start, end;
};

/// Twice the signed area of p0, p1, p2: above 0 when p2 lies left of the line from p0 to p1.
[[nodiscard]] float cross(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2);
/// The dot product of p1 - p0 and p2 - p0, each difference cut to whole points first (toward zero).
[[nodiscard]] float dot(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2);
/// x1 <= p.x <= x2 and y1 <= p.y <= y2.
[[nodiscard]] bool inRectangle(engine::Vec2 p, float x1, float x2, float y1, float y2);
void swap(float& a, float& b);

/// Whether two segments meet: a proper crossing, or an end of one lying on the other.
[[nodiscard]] bool segcrossSimple(segment s1, segment s2);
/// Whether `blade` meets the box with the corners `cornerA` and `cornerB`, given in any order.
[[nodiscard]] bool segmentRectCollision(engine::Vec2 cornerA, engine::Vec2 cornerB, segment blade);

/// The box the blade is tested against: the content size times `scale`, from a corner half the unscaled size
/// below and left of the position. Rotation and the scale's shift of the corner are left out.
[[nodiscard]] engine::Rect getRect(const engine::Node* sprite, float scale);

/// The angle in radians, 0 to pi, between two vectors from the origin; 0 when either has no length.
[[nodiscard]] float angleBetween(engine::Vec2 a, engine::Vec2 b);

}  // namespace cutting
