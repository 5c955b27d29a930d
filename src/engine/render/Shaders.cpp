/*
 * Compiles and links shader programs on demand and keeps the named ones in a cache. A program
 * holds its sources and the context generation it was built in, and use compares that with the
 * current generation to decide whether to build. The renderer looks a program up by key, calls
 * use, and then sets uniforms on it. After a lost context the cached programs stay in place and
 * just forget their GL names.
 */
#include "engine/render/Shaders.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// a_position is a vec4 but gets two floats per vertex. GL fills in z = 0 and w = 1, and w = 1 is
// what lets the matrix's offsets take effect.
constexpr const char* kTexturedVertex = R"(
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

// A premultiplied picture times a premultiplied vertex colour is premultiplied again, as the
// default blend function expects.
constexpr const char* kTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

constexpr const char* kColoredVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projection;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
})";

constexpr const char* kColoredFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
})";

// Returns 0 on failure, which GL never gives to a real shader. The log is cut to fit 1024 bytes
// with its end mark.
unsigned compile(GLenum kind, const std::string& source) {
    unsigned shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("A shader does not compile: ", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Keeps the sources for later builds and makes no GL call, so a program can be created before
// there is a context.
ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Ref<ShaderProgram> ShaderProgram::create(std::string vertexSource, std::string fragmentSource) {
    return Ref<ShaderProgram>(autoreleased<ShaderProgram>(std::move(vertexSource), std::move(fragmentSource)));
}

ShaderProgram::~ShaderProgram() {
    // A name from a lost context may by now belong to another program in the new one, so it is
    // deleted only in the context it was made in.
    if (program_ && generation_ == gpu::contextGeneration()) glDeleteProgram(program_);
}

bool ShaderProgram::build() {
    // Noted before anything can fail, so that use does not compile broken sources again on each
    // call, but tries once more in a new context.
    generation_ = gpu::contextGeneration();
    program_ = 0;
    unsigned vertex = compile(GL_VERTEX_SHADER, vertexSource_);
    unsigned fragment = compile(GL_FRAGMENT_SHADER, fragmentSource_);
    if (!vertex || !fragment) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations take effect at linking, so they must be bound before glLinkProgram. A name that
    // the shader lacks does no harm.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_texCoord");
    glBindAttribLocation(program_, 2, "a_color");
    glLinkProgram(program_);
    // GL keeps attached shaders until the program itself goes, so the handles can be given up now.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        logError("A shader program does not link");
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    glUseProgram(program_);
    // Sets the sampler to unit 0, the one flush binds to. glUniform1i needs the program current.
    // The coloured program has no u_texture, and GL ignores its location of -1.
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    return true;
}

bool ShaderProgram::use() {
    if (generation_ != gpu::contextGeneration()) failed_ = !build();
    if (failed_) return false;
    glUseProgram(program_);
    return true;
}

// The context counter starts at 1 and goes up, so generation 0 does not match it and the next use
// builds. With program_ at 0 the destructor deletes nothing.
void ShaderProgram::forget() {
    program_ = 0;
    generation_ = 0;
    failed_ = false;
}

// GL silently ignores writes to location -1, so callers need not check for a missing uniform.
int ShaderProgram::uniformLocation(const char* name) {
    return program_ ? glGetUniformLocation(program_, name) : -1;
}

ShaderCache::ShaderCache() {
    reloadDefaultShaders();
}

ShaderCache& ShaderCache::instance() {
    static ShaderCache cache;
    return cache;
}

void ShaderCache::reloadDefaultShaders() {
    // Called on a new context, possibly before the textures hear of it: the old programs are gone with the old
    // context and must not be deleted in the new one.
    if (programs_.empty()) {
        addProgram(shaders::kPositionTextureColor, ShaderProgram::create(kTexturedVertex, kTexturedFragment));
        addProgram(shaders::kPositionColor, ShaderProgram::create(kColoredVertex, kColoredFragment));
        return;
    }
    // Programs added under other keys are forgotten too, and get built again from their own
    // sources.
    for (auto& [name, program] : programs_) program->forget();
}

// Replaces the program under a known key. The cache then lets go of the old one, so a pointer got
// earlier from programForKey may no longer be valid.
void ShaderCache::addProgram(const std::string& key, Ref<ShaderProgram> program) {
    for (auto& [name, existing] : programs_) {
        if (name == key) {
            existing = std::move(program);
            return;
        }
    }
    programs_.emplace_back(key, std::move(program));
}

ShaderProgram* ShaderCache::programForKey(std::string_view key) {
    for (auto& [name, program] : programs_) {
        if (name == key) return program.get();
    }
    return nullptr;
}

}  // namespace engine
