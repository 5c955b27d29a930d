#include "game/levels/level3/CutTest.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

using engine::Vec2;

namespace cutting {

namespace {

/// A difference cut to whole points toward zero, as the collinear test measures it.
int whole(float difference) {
    return static_cast<int>(difference);
}

}  // namespace

float cross(Vec2 p0, Vec2 p1, Vec2 p2) {
    return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

float dot(Vec2 p0, Vec2 p1, Vec2 p2) {
    int sum = whole(p2.y - p0.y) * whole(p1.y - p0.y) + whole(p2.x - p0.x) * whole(p1.x - p0.x);
    return static_cast<float>(sum);
}

bool inRectangle(Vec2 p, float x1, float x2, float y1, float y2) {
    return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2;
}

void swap(float& a, float& b) {
    std::swap(a, b);
}

bool segcrossSimple(segment s1, segment s2) {
    auto [a, b] = s1;
    auto [e, f] = s2;
    float d1 = cross(a, b, e), d2 = cross(a, b, f), d3 = cross(e, f, a), d4 = cross(e, f, b);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // An end lying on the other segment: collinear, and not beyond either of its ends.
    if (d1 == 0 && dot(e, a, b) <= 0) return true;
    if (d2 == 0 && dot(f, a, b) <= 0) return true;
    if (d3 == 0 && dot(a, e, f) <= 0) return true;
    return d4 == 0 && dot(b, e, f) <= 0;
}

bool segmentRectCollision(Vec2 cornerA, Vec2 cornerB, segment blade) {
    // From here on A is the top left corner and B the bottom right.
    if (cornerA.x > cornerB.x) swap(cornerA.x, cornerB.x);
    if (cornerA.y < cornerB.y) swap(cornerA.y, cornerB.y);
    for (Vec2 end : {blade.start, blade.end}) {
        if (inRectangle(end, cornerA.x, cornerB.x, cornerB.y, cornerA.y)) return true;
    }
    const segment edges[] = {
        {{cornerA.x, cornerA.y}, {cornerB.x, cornerA.y}},  // top
        {{cornerA.x, cornerA.y}, {cornerA.x, cornerB.y}},  // left
        {{cornerB.x, cornerB.y}, {cornerA.x, cornerB.y}},  // bottom
        {{cornerB.x, cornerB.y}, {cornerB.x, cornerA.y}},  // right
    };
    return std::any_of(std::begin(edges), std::end(edges), [&](segment edge) { return segcrossSimple(blade, edge); });
}

engine::Rect getRect(const engine::Node* sprite, float scale) {
    engine::Size size = sprite->getContentSize();
    Vec2 at = sprite->getPosition();
    return {at.x - size.width / 2, at.y - size.height / 2, size.width * scale, size.height * scale};
}

float angleBetween(Vec2 a, Vec2 b) {
    float lengths = a.length() * b.length();
    if (lengths == 0) return 0;
    return std::acos(std::clamp(a.dot(b) / lengths, -1.0f, 1.0f));
}

}  // namespace cutting
