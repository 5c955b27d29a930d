// The blade of the cutting game: it follows the swiping finger, keeps the stretch of the last move for the cut
// test, and draws a tapering trail of coloured triangles (a white core between orange and yellow edges) with
// sparkles at the fingertip. The trail shortens by a point every second frame, so it vanishes when the finger
// rests.
#pragma once

#include <array>

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {
class ParticleSystem;
}

class DrawLines : public engine::LayerColor {
public:
    /// Swipe points kept for the trail.
    static constexpr int kHistory = 16;
    /// A move stores a point only this many pixels from the last one stored.
    static constexpr float kSpacing = 5;
    /// Two empty triangles, then four a stretch between stored points.
    static constexpr int kMostVertices = 6 + 12 * (kHistory - 2);

    [[nodiscard]] static DrawLines* create();
    /// The sparkles and an empty trail; the colour layer's own colour is never drawn.
    bool init() override;

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    /// A cancelled touch ends the blade like a lifted finger.
    void touchesCancelled(const engine::TouchSet& touches) override;

    /// The end of play: no more touches, no blade, no sparkles.
    void endBlade();

    /// Every second frame the oldest point goes.
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override;

    /// Drops the oldest point while three or more are stored.
    void erasureNail();
    /// The point `w` beside `p`, square to the way from `q` to `p` (to its right for a positive `w`).
    [[nodiscard]] static engine::Vec2 triangle(engine::Vec2 p, engine::Vec2 q, float w);
    /// Builds the trail's triangles from the stored points, in the layer's space; none below three points.
    [[nodiscard]] std::span<const engine::ColoredVertex> line();

    // What the game loop reads: the blade is the stretch from the previous point to the current one.
    [[nodiscard]] bool isTouching() const { return touching_; }
    [[nodiscard]] engine::Vec2 currentPoint() const { return current_; }
    [[nodiscard]] engine::Vec2 previousPoint() const { return previous_; }
    [[nodiscard]] int pointCount() const { return count_; }
    [[nodiscard]] engine::ParticleSystem* particles() const { return particles_; }

private:
    void begin(engine::Vec2 at);
    void store(engine::Vec2 pixel);

    engine::ParticleSystem* particles_ = nullptr;
    int count_ = 0;
    bool touching_ = false;
    engine::Vec2 current_, previous_;
    /// Swipe points in pixels, oldest first.
    std::array<engine::Vec2, kHistory> history_{};
    /// Alternates, so that every second frame shortens the trail.
    bool shortenNext_ = false;
    // The trail's working buffers, fixed so that a frame allocates nothing.
    std::array<engine::Vec2, kHistory> left_{}, right_{};
    std::array<engine::ColoredVertex, kMostVertices> vertices_{};
    std::array<engine::ColoredVertex, kMostVertices> placed_{};
};
