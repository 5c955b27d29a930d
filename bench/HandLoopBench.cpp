// (b) The least that draws the same frames: the 16 pictures on one texture, every quad written by a plain loop into one
// buffer, one draw call a frame.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "Sprites.h"
#include "drive/Window.h"

namespace bench {

namespace {

// Draws a set number of moving sprites with raw GLES2 calls and times the frames. The constructor
// opens the window, builds the program, the atlas and the buffers, and leaves them all bound, so a
// frame sets no state again and depends on nothing else changing it. Each frame moves the sprites
// on the CPU, rewrites four vertices for each, uploads the whole array and draws it through an
// index list that was filled once. The number of sprites is fixed at construction, which is what
// keeps that list valid.
constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

/// The pictures side by side, four a row.
constexpr int kAtlasColumns = 4, kAtlasSize = kAtlasColumns * kPictureSize;

// Uploaded byte for byte: the attribute offsets in makeBuffers and the brace lists in writeQuads
// both follow this order of fields.
struct Vertex {
    float x, y, u, v;
    unsigned char r, g, b, a;
};

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) throw std::runtime_error("a shader does not compile");
    return shader;
}

class HandLoop {
public:
    explicit HandLoop(int count) : movers_(makeMovers(count)), vertices_(movers_.size() * 4) {
        std::string error;
        // The window comes first because the GL calls of the three make functions need a current
        // context.
        window_ = drive::Window::open(kWidth, kHeight, false, error);
        if (!window_) throw std::runtime_error(error);
        makeProgram();
        makeAtlas();
        makeBuffers();
    }
    // The body runs before the members are destroyed, so window_ still exists while the GL objects
    // are deleted.
    ~HandLoop() {
        glDeleteBuffers(2, buffers_);
        glDeleteTextures(1, &texture_);
        glDeleteProgram(program_);
    }

    void frame() {
        for (Mover& mover : movers_) mover.advance(kFrame);
        writeQuads();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Giving the buffer new storage each frame lets the driver keep the old one for a draw
        // still in flight instead of waiting for it. The attribute pointers refer to the buffer
        // object, so they stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(movers_.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        window_->swap();
        finishDrawing();
    }

private:
    void makeProgram() {
        program_ = glCreateProgram();
        glAttachShader(program_, compile(GL_VERTEX_SHADER, kVertexShader));
        glAttachShader(program_, compile(GL_FRAGMENT_SHADER, kFragmentShader));
        // Locations take effect only at the next link, so they are bound before it; makeBuffers
        // uses the same 0, 1 and 2.
        glBindAttribLocation(program_, 0, "a_position");
        glBindAttribLocation(program_, 1, "a_texCoord");
        glBindAttribLocation(program_, 2, "a_color");
        glLinkProgram(program_);
        glUseProgram(program_);
        // Points to clip space, y up.
        const float projection[16] = {2 / kPointsWide, 0, 0, 0, 0, 2 / kPointsHigh, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        // GLES2 takes only GL_FALSE here, so the matrix is written column by column, the shift of
        // -1, -1 in its last four numbers. The call acts on the program in use, hence glUseProgram
        // before it.
        glUniformMatrix4fv(glGetUniformLocation(program_, "u_projection"), 1, GL_FALSE, projection);
        glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
        glViewport(0, 0, kWidth, kHeight);
        glEnable(GL_BLEND);
        // Expects colours already multiplied by alpha, as makeAtlas stores them.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    void makeAtlas() {
        std::vector<unsigned char> atlas(kAtlasSize * kAtlasSize * 4);
        for (int i = 0; i < kPictures; ++i) {
            std::vector<unsigned char> picture = picturePixels(i);
            // Picture 6 goes to column 2, row 1. The square has room for 16 pictures; a 17th would
            // be written past its end.
            int left = i % kAtlasColumns * kPictureSize, top = i / kAtlasColumns * kPictureSize;
            for (int y = 0; y < kPictureSize; ++y) {
                for (int x = 0; x < kPictureSize; ++x) {
                    const unsigned char* from = &picture[(y * kPictureSize + x) * 4];
                    unsigned char* to = &atlas[((top + y) * kAtlasSize + left + x) * 4];
                    // A channel of 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
                    for (int c = 0; c < 3; ++c) to[c] = static_cast<unsigned char>(from[c] * from[3] / 255);
                    to[3] = from[3];
                }
            }
        }
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default filter reads mipmaps, and with level 0 alone the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.data());
    }

    void makeBuffers() {
        glGenBuffers(2, buffers_);
        std::vector<unsigned short> indices;
        for (size_t i = 0; i < movers_.size(); ++i) {
            // Indices of 16 bits reach 16384 quads; 2000 sprites end at index 7999.
            auto base = static_cast<unsigned short>(i * 4);
            // Two triangles share the edge between corners 1 and 2: quad 1 gets 4, 5, 6 and 5, 7,
            // 6.
            for (unsigned short k : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<unsigned short>(base + k));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned short)),
                     indices.data(), GL_STATIC_DRAW);
        // glVertexAttribPointer records the buffer bound at that moment, so this comes before it;
        // the binding also serves the upload in frame().
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        // Only x and y are supplied; GL fills in z = 0 and w = 1, and that w makes the
        // projection's shift apply.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
        // Normalised, so 255 reaches the shader as 1.0 and white leaves the picture's colours as
        // they are.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    }

    void writeQuads() {
        constexpr float kHalf = kPictureSize / 4.0f;  // half a side, in points
        constexpr float kCell = static_cast<float>(kPictureSize) / kAtlasSize;
        Vertex* out = vertices_.data();
        for (const Mover& mover : movers_) {
            float radians = mover.angle * 3.14159265f / 180;
            float c = std::cos(radians) * kHalf, s = std::sin(radians) * kHalf;
            int column = mover.picture % kAtlasColumns, row = mover.picture / kAtlasColumns;
            // Picture 6 spans u 0.5 to 0.75 and v 0.25 to 0.5. A picture's first row lies at v0,
            // so the upper corners, 2 and 3, take v0.
            float u0 = static_cast<float>(column) * kCell, v0 = static_cast<float>(row) * kCell;
            float u1 = u0 + kCell, v1 = v0 + kCell;
            // Clockwise turn, y up: a corner (dx, dy) goes to (dx c + dy s, -dx s + dy c).
            out[0] = {mover.x - c - s, mover.y + s - c, u0, v1, 255, 255, 255, 255};
            out[1] = {mover.x + c - s, mover.y - s - c, u1, v1, 255, 255, 255, 255};
            out[2] = {mover.x - c + s, mover.y + s + c, u0, v0, 255, 255, 255, 255};
            out[3] = {mover.x + c + s, mover.y - s + c, u1, v0, 255, 255, 255, 255};
            out += 4;
        }
    }

    // Declared before vertices_, whose size is computed from it in the constructor's initialiser
    // list.
    std::vector<Mover> movers_;
    std::vector<Vertex> vertices_;
    std::unique_ptr<drive::Window> window_;
    GLuint program_ = 0, texture_ = 0;
    // The vertices, rewritten each frame, then the indices.
    GLuint buffers_[2] = {};
};

void handLoop(benchmark::State& state) {
    HandLoop loop(static_cast<int>(state.range(0)));
    // Ten frames run before the timed loop starts, so first-use costs stay out of the figures.
    for (int i = 0; i < 10; ++i) loop.frame();
    for (auto _ : state) loop.frame();
    // Stated, not measured: it mirrors the single glDrawElements in frame().
    state.counters["draw_calls"] = 1;
}

}  // namespace

// The comparison in Main.cpp looks up this name with 200 and 2000 and reads the times as
// milliseconds; under another name its median would be 0 and the verdict left out.
BENCHMARK(handLoop)->Name("sprites/hand_loop")->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace bench
