// Points, sizes, rectangles, colours and 2D transforms. Units are points, y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Plain float components with value semantics; the operators return new vectors, and equality is
// exact, without a tolerance.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float length() const { return std::hypot(x, y); }
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
    [[nodiscard]] constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when `o` lies counter-clockwise of this vector with y up: (1, 0) cross (0, 1) is 1,
    // and swapping the two gives -1.
    [[nodiscard]] constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    [[nodiscard]] Vec2 normalized() const {
        float l = length();
        // A zero vector has no direction and comes back as zero instead of being divided by 0; (3,
        // 4) has length 5 and becomes (0.6, 0.8).
        return l > 0 ? *this / l : Vec2{};
    }
};

using Point = Vec2;

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size&) const = default;
};

// The origin is the lower left corner as long as the size is not negative. Nothing here corrects a
// negative width: it puts maxX below minX, and the rectangle then contains no point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}

    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float midX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float midY() const { return origin.y + size.height / 2; }
    [[nodiscard]] constexpr Vec2 center() const { return {midX(), midY()}; }

    /// Edges count as inside.
    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    [[nodiscard]] constexpr bool intersectsRect(const Rect& o) const {
        // Looks for a gap on either axis and negates the answer. Touching edges leave no gap, so
        // spans 0 to 10 and 10 to 20 intersect.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    /// This rect grown about its centre to at least `side` on each axis.
    [[nodiscard]] constexpr Rect grownTo(float side) const {
        // A side already long enough is kept. For (10, 10, 20, 60) and a side of 40, the width
        // becomes 40, the height stays 60, and the centre (20, 40) puts the origin at (0, 10).
        float w = std::max(size.width, side), h = std::max(size.height, side);
        return {midX() - w / 2, midY() - h / 2, w, h};
    }
    [[nodiscard]] Rect unionWith(const Rect& o) const {
        // An empty rectangle still counts as a place: joining a default one with (5, 5, 10, 10)
        // gives (0, 0, 15, 15), so gather bounds starting from a real rectangle.
        float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
}  // namespace colors

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform after `parent`: first this, then the parent's.
    [[nodiscard]] constexpr AffineTransform then(const AffineTransform& p) const {
        // The order matters. Scaling by 2 and then moving by 10 gives a = 2, tx = 10 and sends x =
        // 3 to 16; moving first gives tx = 20 and sends it to 26.
        return {a * p.a + b * p.c, a * p.b + b * p.d,          c * p.a + d * p.c,
                c * p.b + d * p.d, tx * p.a + ty * p.c + p.tx, tx * p.b + ty * p.d + p.ty};
    }
    [[nodiscard]] constexpr AffineTransform inverted() const {
        float det = a * d - b * c;
        // A transform that flattens the plane has no inverse; the identity is returned, so callers
        // get no sign of it.
        if (det == 0) return {};
        float k = 1 / det;
        // Undoes the move as well as the linear part: for a = d = 2, tx = 10 the result has a =
        // 0.5, tx = -5, which takes 16 back to 3.
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }
    /// The smallest upright rectangle holding `r` transformed.
    [[nodiscard]] Rect apply(const Rect& r) const {
        // Under rotation any corner may become the outermost, so all four are transformed. A 10 by
        // 10 square turned by 45 degrees needs a box about 14.1 on a side.
        Vec2 p[] = {apply(r.origin), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                    apply({r.maxX(), r.maxY()})};
        // The bounds start at a real corner; starting at zero would stretch the box to the origin.
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (Vec2 q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float degreesToRadians(float degrees) {
    return degrees * kPi / 180;
}
inline constexpr float radiansToDegrees(float radians) {
    return radians * 180 / kPi;
}

}  // namespace engine
