// The scenes that the launch starts.
#pragma once

namespace engine {
class Scene;
}

namespace brelo {

/// The game's first scene.
[[nodiscard]] engine::Scene* titleScene();

}  // namespace brelo
