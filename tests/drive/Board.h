// A small scene of the tests' own, on a package of a few plain pictures and one sound: a button that plays, asks the
// host and counts in the store, a ball placed at random that follows the finger, a picture saved to the album, and
// the back key and the accelerometer heard.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "drive/Harness.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace board {

class BoardScene : public engine::Scene {
public:
    bool init() override;

    engine::Sprite* button = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Sprite* save = nullptr;
    engine::Sprite* ghost = nullptr;
    int tilts = 0;
    float lastTiltX = 0;
};

/// Writes the package into a folder of its own, removed with the object.
class Package {
public:
    Package();
    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Options that run the board on the package.
[[nodiscard]] drive::HarnessOptions options(const Package& package, std::uint64_t seed = 1);

/// The board of the running scene.
[[nodiscard]] BoardScene& running();

}  // namespace board
