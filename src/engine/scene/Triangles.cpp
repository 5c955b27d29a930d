/*
 * Draws a list of coloured triangles under the node's transform, blend mode and opacity. The
 * corners set by the caller stay untouched, and draw rebuilds the placed and faded copies from
 * them, so fading never accumulates.
 */
#include "engine/scene/Triangles.h"

#include "engine/render/Shaders.h"

namespace engine {

Triangles* Triangles::create() {
    return createNode<Triangles>();
}

bool Triangles::init() {
    return true;
}

ShaderProgram* Triangles::getShaderProgram() const {
    return program_ ? program_.get() : ShaderCache::instance().programForKey(shaders::kPositionColor);
}

void Triangles::setTriangles(std::span<const ColoredVertex> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
}

void Triangles::draw(Renderer& renderer, const AffineTransform& world) {
    if (vertices_.size() < 3) return;
    placed_.resize(vertices_.size());
    auto fade = [opacity = opacity_](std::uint8_t c) { return static_cast<std::uint8_t>(c * opacity / 255); };
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Color4B& c = vertices_[i].color;
        placed_[i] = {world.apply(vertices_[i].position), {fade(c.r), fade(c.g), fade(c.b), fade(c.a)}};
    }
    // Integer division drops an unfinished last triangle: 7 corners give 7 / 3 * 3 = 6, so two
    // triangles are drawn.
    size_t whole = placed_.size() / 3 * 3;
    renderer.drawColoredTriangles(blend_, std::span(placed_).first(whole), program_.get());
}

}  // namespace engine
