/*
 * Turns swipe points into a blade trail, in two strands that share the point history. Touch
 * handlers append points in pixels and refresh the current and previous points in the layer's own
 * units, while the per-frame update takes points off the tail, even with no finger down. Drawing
 * rebuilds the whole mesh from what is left, scales it back to layer units and places it in the
 * world. A touch has to go through begin before the history is read, since the spacing test looks
 * at the last stored point.
 */
#include "game/levels/level3/DrawLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Particles.h"
#include "kit/QZUtilities.h"

using namespace engine;

namespace {

constexpr const char* kSparkles = "CutParticle.plist";
constexpr int kSparklesZ = 10;
constexpr Color4B kWhite{255, 255, 255, 255}, kOrange{255, 200, 0, 255}, kYellow{255, 255, 0, 255};
/// The tip reaches this many points beyond the last stored point.
constexpr float kTipLength = 10;
/// Half the trail's width grows by half a pixel a point from the tail, within these.
constexpr float kThinnest = 3, kWidest = 8;

float pixelsPerPoint() {
    return Director::instance().getContentScaleFactor();
}

}  // namespace

DrawLines* DrawLines::create() {
    return createNode<DrawLines>();
}

bool DrawLines::init() {
    if (!LayerColor::init()) return false;
    // Every later use tests the pointer, so the blade works without sparkles if none could be
    // created.
    particles_ = ParticleSystem::create(kSparkles);
    if (particles_) {
        // Hidden until the first move, so a plain tap shows none.
        particles_->setVisible(false);
        addChild(particles_, kSparklesZ);
    }
    count_ = 0;
    shortenNext_ = false;
    current_ = previous_ = {0, 0};
    scheduleUpdate();
    return true;
}

void DrawLines::begin(Vec2 at) {
    current_ = previous_ = at;
    touching_ = true;
    count_ = 0;
    store(at * pixelsPerPoint());
    if (particles_) {
        particles_->resetSystem();
        particles_->setPosition(at);
    }
}

// A full history shifts down by one and loses its oldest point, so count_ stays at 16 and the
// order stays oldest first.
void DrawLines::store(Vec2 pixel) {
    if (count_ == kHistory) {
        std::move(history_.begin() + 1, history_.end(), history_.begin());
        history_[kHistory - 1] = pixel;
        return;
    }
    history_[count_++] = pixel;
}

void DrawLines::touchesBegan(const TouchSet& touches) {
    begin(QZUtilities::getLocationByTouchesInNode(touches, this));
}

void DrawLines::touchesMoved(const TouchSet& touches) {
    Vec2 at = QZUtilities::getLocationByTouchesInNode(touches, this);
    // A finger that was down before the blade came on starts the blade where it is now.
    if (!touching_ || count_ == 0) {
        begin(at);
        return;
    }
    // Updated on every move, even one too short to store a point, so the cut test follows the
    // finger more finely than the trail does.
    current_ = at;
    previous_ = convertToNodeSpace(touches.front()->getPreviousLocation());
    if (particles_) {
        particles_->setVisible(true);
        particles_->setPosition(current_);
    }
    Vec2 pixel = current_ * pixelsPerPoint();
    // At a scale factor of 2, a move of 2 points is 4 pixels and stores nothing; 3 points is 6
    // pixels and does.
    if (pixel.distance(history_[count_ - 1]) >= kSpacing) store(pixel);
}

void DrawLines::touchesEnded(const TouchSet& touches) {
    touching_ = false;
    previous_ = QZUtilities::getLocationByTouchesInNode(touches, this);
    if (particles_) particles_->stopSystem();
}

void DrawLines::touchesCancelled(const TouchSet& touches) {
    touchesEnded(touches);
}

void DrawLines::endBlade() {
    setTouchEnabled(false);
    touching_ = false;
    removeAllChildren();
    // The pointer does not own the node, and the touch handlers test it, so it must not outlive
    // the child's removal.
    particles_ = nullptr;
}

void DrawLines::update(float) {
    if (shortenNext_) erasureNail();
    shortenNext_ = !shortenNext_;
}

void DrawLines::erasureNail() {
    // Stopping at two keeps a last point for touchesMoved to measure from; line() already draws
    // nothing at that count.
    if (count_ < 3) return;
    std::move(history_.begin() + 1, history_.begin() + count_, history_.begin());
    --count_;
}

Vec2 DrawLines::triangle(Vec2 p, Vec2 q, float w) {
    // With q (0, 0), p (10, 0) and w 3 the angle is 0 and the result is (10, -3).
    float a = std::atan2(p.y - q.y, p.x - q.x);
    return {p.x + std::sin(a) * w, p.y - std::cos(a) * w};
}

std::span<const ColoredVertex> DrawLines::line() {
    int n = count_;
    if (n < 3) return {};
    const auto& h = history_;
    float scale = pixelsPerPoint();
    float a = std::atan2(h[n - 1].y - h[n - 2].y, h[n - 1].x - h[n - 2].x);
    Vec2 tip = h[n - 1] + Vec2{std::cos(a), std::sin(a)} * (kTipLength * scale);
    // The core runs through the stored points to the tip; the edges start at the tip and meet again at the tail.
    auto core = [&](int i) { return i == n - 1 ? tip : h[i]; };
    left_[0] = right_[0] = tip;
    for (int j = 1; j <= n - 2; ++j) {
        // j counts from the head and m from the tail: with 16 points, j = 1 gives m = 14 and a
        // half width of 7, while m = 6 and below stay at 3.
        int m = n - 1 - j;
        float w = std::clamp(static_cast<float>(m) * 0.5f, kThinnest, kWidest);
        left_[j] = triangle(h[m], h[m - 1], w);
        right_[j] = triangle(h[m], h[m - 1], -w);
    }
    left_[n - 1] = right_[n - 1] = h[0];

    size_t v = 0;
    auto put = [&](Vec2 pixel, Color4B colour) { vertices_[v++] = {pixel / scale, colour}; };
    put(core(n - 1), kWhite), put(core(n - 2), kWhite), put(left_[0], kOrange);
    put(core(n - 1), kWhite), put(right_[0], kYellow), put(core(n - 2), kWhite);
    // Sixteen points make 14 rounds of 12 vertices, which with the 6 above fill the 174 places of
    // vertices_ exactly.
    for (int l = 0; l <= n - 3; ++l) {
        Vec2 near = core(n - l - 2), far = core(n - l - 3);
        put(near, kWhite), put(far, kWhite), put(left_[l + 1], kOrange);
        put(left_[l + 1], kOrange), put(far, kWhite), put(left_[l + 2], kOrange);
        put(right_[l + 1], kYellow), put(right_[l + 2], kYellow), put(near, kWhite);
        put(near, kWhite), put(right_[l + 2], kYellow), put(far, kWhite);
    }
    // The span views vertices_, so the next call overwrites what it shows.
    return std::span(vertices_).first(v);
}

void DrawLines::draw(Renderer& renderer, const AffineTransform& world) {
    std::span<const ColoredVertex> trail = line();
    if (trail.empty()) return;
    for (size_t i = 0; i < trail.size(); ++i) placed_[i] = {world.apply(trail[i].position), trail[i].color};
    logDebug("line~~~~~~~~~~1");
    renderer.drawColoredTriangles(blend::kNormal, std::span(placed_).first(trail.size()),
                                  ShaderCache::instance().programForKey(shaders::kPositionColor));
    logDebug("line~~~~~~~~~~5");
}
