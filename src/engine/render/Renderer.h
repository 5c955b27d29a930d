// Batches everything drawn in a frame: consecutive quads with one texture and one blend function are one draw call.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "engine/render/Blend.h"

namespace engine {

class GpuTexture;
class ShaderProgram;

struct TexturedVertex {
    Vec2 position;
    float u = 0, v = 0;
    Color4B color;
};

struct ColoredVertex {
    Vec2 position;
    Color4B color;
};

class Renderer {
public:
    static Renderer& instance();

    /// Starts drawing into the window, `pixels` large, showing the part `view` of the world in points.
    void beginFrame(Size pixels, Rect view);
    void endFrame();
    void clear(Color4F color);

    /// Corners in the order bottom left, bottom right, top left, top right.
    void drawQuad(GpuTexture* texture, BlendFunc blend, const TexturedVertex (&corners)[4]);
    /// A quad of one colour, drawn with the white texture so that it joins the batch.
    void drawColorQuad(BlendFunc blend, const Vec2 (&corners)[4], Color4B color);
    /// Triangles coloured at their corners, with the position-colour program unless another is given.
    void drawColoredTriangles(BlendFunc blend, std::span<const ColoredVertex> vertices,
                              ShaderProgram* program = nullptr);
    void flush();

    /// Redirects drawing into `target` (`view` in points covering all of it, its top row first) until popTarget.
    void pushTarget(GpuTexture* target, Rect view);
    void popTarget();
    /// Reads the current target's pixels, top row first, premultiplied.
    [[nodiscard]] Image readPixels();

    /// Keeps drawing inside `rect`, in points of the current target, and inside the clips pushed before it, until
    /// popClip. A new target starts unclipped.
    void pushClip(const Rect& rect);
    void popClip();
    /// Whether a clip holds drawing into the current target.
    [[nodiscard]] bool isClipping() const { return !targets_.empty() && !targets_.back().clips.empty(); }

    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    /// GL state that the renderer assumes is forgotten, as after a lost context.
    void invalidateStateCache();
    [[nodiscard]] GpuTexture* whiteTexture();

private:
    Renderer();
    struct Target {
        GpuTexture* texture;
        unsigned framebuffer;
        Size pixels;
        Rect view;
        bool flipped;
        std::vector<Rect> clips = {};
    };
    void ensureContext();
    void applyTarget(const Target& target);
    static void applyClip(const Target& target);
    void setState(GpuTexture* texture, BlendFunc blend);

    std::vector<TexturedVertex> vertices_;
    std::vector<unsigned short> indices_;
    GpuTexture* batchTexture_ = nullptr;
    BlendFunc batchBlend_;
    std::vector<Target> targets_;
    int drawCalls_ = 0;
    unsigned buffers_[2] = {};
    unsigned generation_ = 0;
    bool outsideFrame_ = false;
    // Cached GL state.
    unsigned boundProgram_ = ~0u;
    BlendFunc boundBlend_{BlendFactor::Zero, BlendFactor::Zero};
    bool stateKnown_ = false;
};

}  // namespace engine
