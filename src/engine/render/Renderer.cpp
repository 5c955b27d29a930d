/*
 * Turns quads and coloured triangles into OpenGL ES draws on a stack of render targets. drawQuad
 * collects vertices and indices on the CPU, and flush uploads and draws them with the batch's
 * texture and blend function. Whatever changes state that a queued quad depends on, such as a new
 * texture, target or clip, calls flush first, so the drawing order holds. The top of the target
 * stack supplies the projection, viewport and scissor. A frame runs from beginFrame to endFrame,
 * with pushes and pops of targets and clips paired in between.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// 8192 quads have 32768 vertices, so the highest index is 32767, and an unsigned short can name
// each vertex of a full batch.
constexpr size_t kMaxQuads = 8192;  // indices stay within 16 bits
constexpr size_t kMaxVertices = kMaxQuads * 4;

// Maps the view to GL's -1 to 1 range, as a column-major matrix with the offsets in its last
// column. For a view starting at x = 100 and 200 wide, sx is 0.01 and tx is -2, so 100 lands on -1
// and 300 on 1. The view's width and height must not be zero. Negating both y terms puts the top
// of the view at -1, the first pixel row.
std::array<float, 16> ortho(Rect view, bool flipped) {
    float sx = 2 / view.size.width, sy = 2 / view.size.height;
    float tx = -1 - view.origin.x * sx, ty = -1 - view.origin.y * sy;
    if (flipped) sy = -sy, ty = -ty;
    return {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
}

}  // namespace

GLenum gl::factor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
    }
    // Reached only by a value that is none of the enumerators.
    return GL_ONE;
}

// glGetError hands out one recorded error at a time and clears it, so the loop runs until none is
// left. Otherwise an old error would be reported under a later `where`.
bool gl::checkErrors(const char* where) {
    bool any = false;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        logError("GL error 0x", std::hex, error, " in ", where);
        any = true;
    }
    return any;
}

// Reserves a full batch, and since clearing a vector keeps its capacity, queueing quads does not
// reallocate. No GL call is made here: ensureContext makes the buffers once there is a context.
Renderer::Renderer() {
    vertices_.reserve(kMaxVertices);
    indices_.reserve(kMaxQuads * 6);
}

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

// Four white pixels of four bytes each make the 16 bytes of 255. The pixels come from the refill
// function, so the texture can be filled again in a new context. The static Ref keeps it alive
// between calls.
GpuTexture* Renderer::whiteTexture() {
    static Ref<GpuTexture> white = GpuTexture::create(2, 2, [](GpuTexture& texture) {
        texture.upload(Image{2, 2, std::vector<unsigned char>(16, 255)}, 0, 0);
    });
    return white.get();
}

void Renderer::invalidateStateCache() {
    stateKnown_ = false;
    boundProgram_ = ~0u;
}

// generation_ starts at 0 and the context counter at 1, so the first call makes the buffers too.
// Buffer names from a lost context are overwritten, not deleted, because they went with that
// context.
void Renderer::ensureContext() {
    if (generation_ == gpu::contextGeneration()) return;
    generation_ = gpu::contextGeneration();
    glGenBuffers(2, buffers_);
    invalidateStateCache();
}

void Renderer::beginFrame(Size pixels, Rect view) {
    ensureContext();
    drawCalls_ = 0;
    targets_.clear();
    GLint framebuffer = 0;
    // The host may have its own framebuffer bound for the window, so the bound one is asked for
    // and kept as the bottom target. popTarget can then return to it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    targets_.push_back({nullptr, static_cast<unsigned>(framebuffer), pixels, view, false});
    applyTarget(targets_.back());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void Renderer::endFrame() {
    // Quads still queued have no later state change to push them out, so they are drawn here.
    flush();
    gl::checkErrors("a frame");
}

void Renderer::clear(Color4F color) {
    // Quads queued earlier must reach the target before the clear, or they would appear on top of
    // it. glClear obeys the scissor, so with a clip pushed only the clipped part is cleared.
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Uniforms belong to a program, so both default programs get the new projection, each made current
// first because glUniformMatrix4fv writes to the current one. Other programs get theirs in
// drawColoredTriangles. The scissor is global to GL and must be set again for each target. Queued
// quads have to be flushed before this, or they would be drawn with the wrong projection.
void Renderer::applyTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(target.pixels.width), static_cast<GLsizei>(target.pixels.height));
    auto matrix = ortho(target.view, target.flipped);
    for (const char* key : {shaders::kPositionTextureColor, shaders::kPositionColor}) {
        ShaderProgram* program = ShaderCache::instance().programForKey(key);
        if (program && program->use()) {
            glUniformMatrix4fv(program->uniformLocation("u_projection"), 1, GL_FALSE, matrix.data());
        }
    }
    boundProgram_ = ~0u;
    applyClip(target);
}

void Renderer::setState(GpuTexture* texture, BlendFunc blend) {
    // flush reads batchTexture_ and batchBlend_, so it must run before they are replaced. Quads
    // with textures A, A, B, A and one blend function end up as three draw calls.
    if (!vertices_.empty() && (texture != batchTexture_ || !(blend == batchBlend_))) flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
}

void Renderer::drawQuad(GpuTexture* texture, BlendFunc blend, const TexturedVertex (&corners)[4]) {
    setState(texture, blend);
    // The room is checked before `base` is taken, because flush starts the vertices at 0 again. It
    // leaves the batch's texture and blend function alone, so the state just set still holds.
    if (vertices_.size() + 4 > kMaxVertices) flush();
    auto base = static_cast<unsigned short>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    // Two triangles share the edge from bottom right to top left. The third quad of a batch has
    // base 8 and adds the indices 8, 9, 10, 9, 11, 10.
    for (unsigned short i : {0, 1, 2, 1, 3, 2}) indices_.push_back(static_cast<unsigned short>(base + i));
}

void Renderer::drawColorQuad(BlendFunc blend, const Vec2 (&corners)[4], Color4B color) {
    TexturedVertex quad[4];
    // The middle of the white texture reads as 1 in each channel, so the shader's product is the
    // plain vertex colour.
    for (int i = 0; i < 4; ++i) quad[i] = {corners[i], 0.5f, 0.5f, color};
    drawQuad(whiteTexture(), blend, quad);
}

// Draws the batch and empties it, even if the program does not build: those quads are then dropped
// rather than kept for later. An empty batch costs no GL call.
void Renderer::flush() {
    if (vertices_.empty()) return;
    ShaderProgram* program = ShaderCache::instance().programForKey(shaders::kPositionTextureColor);
    // glName may create and fill the texture, binding it on the way, so it is called before the
    // batch's own state is set.
    unsigned texture = batchTexture_ ? batchTexture_->glName() : 0;
    if (program && program->use()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBlendFunc(gl::factor(batchBlend_.src), gl::factor(batchBlend_.dst));
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(TexturedVertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned short)),
                     indices_.data(), GL_STREAM_DRAW);
        constexpr auto stride = static_cast<GLsizei>(sizeof(TexturedVertex));
        // Locations 0, 1 and 2 are the ones ShaderProgram::build binds to position, texture
        // coordinate and colour. All three are enabled each time because drawColoredTriangles
        // turns the second off.
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(TexturedVertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(TexturedVertex, u)));
        // GL_TRUE scales the colour bytes from 0 to 255 down to 0 to 1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(TexturedVertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

// Draws at once, outside the batch, so the queued quads are flushed first to stay underneath. The
// vertices are taken three at a time without indices, so the batch's limit does not apply.
void Renderer::drawColoredTriangles(BlendFunc blend, std::span<const ColoredVertex> vertices, ShaderProgram* program) {
    flush();
    if (vertices.empty()) return;
    if (!program) program = ShaderCache::instance().programForKey(shaders::kPositionColor);
    if (!program || !program->use()) return;
    // applyTarget keeps the projection of the default program up to date. Another program gets it
    // here on each draw, which needs a target on the stack.
    if (program != ShaderCache::instance().programForKey(shaders::kPositionColor)) {
        auto matrix = ortho(targets_.back().view, targets_.back().flipped);
        glUniformMatrix4fv(program->uniformLocation("u_projection"), 1, GL_FALSE, matrix.data());
    }
    glBlendFunc(gl::factor(blend.src), gl::factor(blend.dst));
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(ColoredVertex));
    glEnableVertexAttribArray(0);
    // ColoredVertex has no texture coordinates. Left on, this array would go on reading the buffer
    // by the layout of TexturedVertex.
    glDisableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColoredVertex, position)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(ColoredVertex, color)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls_;
}

// Makes a temporary framebuffer around the texture and puts it on the stack; popTarget deletes it
// again. An incomplete framebuffer is logged, and the target is pushed all the same so that the
// matching popTarget still fits.
void Renderer::pushTarget(GpuTexture* target, Rect view) {
    flush();
    // Outside the frame the context may be new since the last frame began, with blending off.
    ensureContext();
    glEnable(GL_BLEND);
    if (targets_.empty()) {
        // Drawing outside the frame: come back to whatever was bound.
        GLint framebuffer = 0, viewport[4] = {};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
        // This bottom entry makes the stack two deep, which popTarget needs before it pops
        // anything.
        targets_.push_back({nullptr, static_cast<unsigned>(framebuffer),
                            Size(static_cast<float>(viewport[2]), static_cast<float>(viewport[3])), view, false});
        outsideFrame_ = true;
    }
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->glName(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) logError("A render target is incomplete");
    targets_.push_back({target, framebuffer, Size(target->width(), target->height()), view, true});
    applyTarget(targets_.back());
}

// The queued quads belong to the target being left, so they are drawn while its framebuffer is
// still bound. The bottom target is not popped here.
void Renderer::popTarget() {
    flush();
    if (targets_.size() < 2) return;
    glDeleteFramebuffers(1, &targets_.back().framebuffer);
    targets_.pop_back();
    applyTarget(targets_.back());
    // Only the entry that pushTarget added for drawing outside a frame is left, and applyTarget
    // has just bound its framebuffer again. Clearing it lets the next pushTarget ask GL afresh.
    if (outsideFrame_ && targets_.size() == 1) {
        targets_.clear();
        outsideFrame_ = false;
    }
}

// Needs a target on the stack. The flush makes the queued quads part of the picture.
Image Renderer::readPixels() {
    flush();
    const Target& target = targets_.back();
    int w = static_cast<int>(target.pixels.width), h = static_cast<int>(target.pixels.height);
    Image image{w, h, std::vector<unsigned char>(static_cast<size_t>(w) * h * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (!target.flipped) {
        // The window's first row is its bottom one.
        size_t row = static_cast<size_t>(w) * 4;
        // Swaps rows from both ends towards the middle. With five rows, 0 swaps with 4 and 1 with
        // 3, and row 2 stays.
        for (int y = 0; y < h / 2; ++y) {
            std::swap_ranges(image.pixels.begin() + static_cast<long>(y * row),
                             image.pixels.begin() + static_cast<long>((y + 1) * row),
                             image.pixels.begin() + static_cast<long>((h - 1 - y) * row));
        }
    }
    return image;
}

void Renderer::applyClip(const Target& target) {
    if (target.clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // pushClip has already cut each clip to the one below it, so the last holds the limits of them
    // all.
    const Rect& clip = target.clips.back();
    float sx = target.pixels.width / target.view.size.width, sy = target.pixels.height / target.view.size.height;
    // A target drawn top row first has its first pixel row at the top of its view.
    float bottom = target.flipped ? target.view.maxY() - clip.maxY() : clip.minY() - target.view.origin.y;
    // The edges are rounded, not the size, so clips that touch in points also touch in pixels. At
    // 1.5 pixels per point, a clip from 1 to 2 covers pixels 2 to 3, and the next starts at 3.
    auto x0 = static_cast<GLint>(std::lround((clip.minX() - target.view.origin.x) * sx));
    auto x1 = static_cast<GLint>(std::lround((clip.maxX() - target.view.origin.x) * sx));
    auto y0 = static_cast<GLint>(std::lround(bottom * sy));
    auto y1 = static_cast<GLint>(std::lround((bottom + clip.size.height) * sy));
    glEnable(GL_SCISSOR_TEST);
    // glScissor refuses a negative size. A size of 0 lets nothing through.
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// The scissor acts when GL draws, not when a quad is queued, so the batch is flushed before it
// changes. Without a target the call does nothing.
void Renderer::pushClip(const Rect& rect) {
    if (targets_.empty()) return;
    flush();
    Target& target = targets_.back();
    Rect clip = rect;
    if (!target.clips.empty()) {
        const Rect& outer = target.clips.back();
        float x0 = std::max(clip.minX(), outer.minX()), y0 = std::max(clip.minY(), outer.minY());
        float x1 = std::min(clip.maxX(), outer.maxX()), y1 = std::min(clip.maxY(), outer.maxY());
        // An outer clip from 0 to 100 and a new one from 80 to 150 leave 80 to 100. Clips that do
        // not meet give an empty one, which hides everything until it is popped.
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    target.clips.push_back(clip);
    applyClip(target);
}

// A pop without a clip on the current target is ignored. The flush draws the queued quads under
// the clip they were queued with.
void Renderer::popClip() {
    if (targets_.empty() || targets_.back().clips.empty()) return;
    flush();
    targets_.back().clips.pop_back();
    applyClip(targets_.back());
}

}  // namespace engine
