// The engine standing on a hidden window, as tests and the driver use it: a fixed 1/60 s a frame, the packaged
// files of build/assets, a fresh writable folder, and every logged error collected.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Window.h"
#include "engine/core/Image.h"

namespace engine {
class Scene;
}

namespace drive {

struct StageOptions {
    int width = 640, height = 960;
    /// Empty: a new temporary folder.
    std::string dataDir;
    std::string assetsDir;
    /// A window on the desktop, for a player, instead of a hidden one.
    bool visible = false;
    /// Every log line also goes to standard error, as the driver shows them.
    bool echoLog = false;
};

class Stage {
public:
    explicit Stage(StageOptions options = {});
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Runs and draws `frames` frames.
    void step(int frames = 1);
    /// The last frame drawn, top row first, premultiplied RGBA.
    [[nodiscard]] const engine::Image& lastFrame() const { return lastFrame_; }
    /// The colour of the last frame at a window point (origin at the lower left).
    [[nodiscard]] std::array<int, 4> pixelAt(float x, float y) const;

    /// Errors logged since the last call.
    std::vector<std::string> takeErrors();
    [[nodiscard]] Window& window() { return *window_; }
    [[nodiscard]] const std::string& dataDir() const { return dataDir_; }
    /// Window points, 320 wide.
    [[nodiscard]] float pointsHigh() const;

    // Fingers and keys, served at the next frame, in window points.
    void down(int id, float x, float y);
    void move(int id, float x, float y);
    void up(int id, float x, float y);
    void cancel(int id, float x, float y);
    void back();

private:
    StageOptions options_;
    std::unique_ptr<Window> window_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    engine::Image lastFrame_;
    std::shared_ptr<std::vector<std::string>> errors_;
};

}  // namespace drive
