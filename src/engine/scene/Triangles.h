// Triangles coloured at their corners, in the node's space: trails, glows, anything drawn without a picture.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Node.h"

namespace engine {

class Triangles : public Node {
public:
    static Triangles* create();
    bool init() override;

    /// Three corners a triangle, colours premultiplied; they are drawn as they stand until set again.
    void setTriangles(std::span<const ColoredVertex> vertices);
    void clearTriangles() { vertices_.clear(); }
    [[nodiscard]] const std::vector<ColoredVertex>& getTriangles() const { return vertices_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }
    /// Null, the default, draws with the engine's position-colour program, whichever it is after a lost context.
    void setShaderProgram(ShaderProgram* program) { program_ = program; }
    [[nodiscard]] ShaderProgram* getShaderProgram() const;

    /// The node's opacity scales every corner's colour.
    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    std::vector<ColoredVertex> vertices_;
    /// The corners in the world, kept between frames so that drawing allocates nothing.
    std::vector<ColoredVertex> placed_;
    BlendFunc blend_ = blend::kNormal;
    Ref<ShaderProgram> program_;
};

}  // namespace engine
