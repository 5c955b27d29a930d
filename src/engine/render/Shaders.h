// Shader programs, compiled when first used and again after a lost context.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class ShaderProgram : public Object {
public:
    /// Attributes are bound as a_position (0), a_texCoord (1) and a_color (2); the projection is u_projection and the
    /// picture u_texture.
    static Ref<ShaderProgram> create(std::string vertexSource, std::string fragmentSource);

    /// Makes the program current, building it first if the context is new. Returns false if it does not build.
    bool use();
    [[nodiscard]] int uniformLocation(const char* name);
    /// Lets go of the GL program without deleting it, as after a lost context, so that the next use builds it anew.
    void forget();
    ShaderProgram(std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram() override;

private:
    bool build();

    std::string vertexSource_, fragmentSource_;
    unsigned program_ = 0;
    unsigned generation_ = 0;
    bool failed_ = false;
};

/// The engine's named programs.
namespace shaders {
inline constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
inline constexpr const char* kPositionColor = "ShaderPositionColor";
}  // namespace shaders

class ShaderCache {
public:
    static ShaderCache& instance();
    /// One of the named programs, or null for an unknown name. Allocates nothing: renderers ask every frame.
    [[nodiscard]] ShaderProgram* programForKey(std::string_view key);
    void addProgram(const std::string& key, Ref<ShaderProgram> program);
    /// Builds the default programs again when next used.
    void reloadDefaultShaders();

private:
    ShaderCache();
    std::vector<std::pair<std::string, Ref<ShaderProgram>>> programs_;
};

}  // namespace engine
