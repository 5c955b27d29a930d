// The game on a hidden window, played from code: the driver's commands and the queries that tests make of a scene.
// Time advances only in step, at a fixed 1/60 s a frame; positions are window points (320 wide, origin at the lower
// left). Everything the game plays, asks of the host or logs as an error is kept until `forget`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AppHooks.h"
#include "RecordingHost.h"
#include "Stage.h"
#include "engine/core/Geometry.h"
#include "engine/core/Plist.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace drive {

struct HarnessOptions {
    /// A catalogue name, "NAME" or "NAME:N". Empty (and no factory): the game launches as usual.
    std::string scene;
    /// A scene of the caller's own, run in place of the catalogue's; for tests of engine-only scenes.
    std::function<engine::Scene*()> sceneFactory;
    /// The window in pixels, times BRELO_WINDOW_SCALE from the environment if that is set.
    int width = 640, height = 960;
    std::uint64_t seed = 1;
    /// The writable folder; empty: a new empty one, removed afterwards.
    std::string dataDir;
    /// A language code ("en", "ja", ...); empty: the environment's.
    std::string language;
    /// The packaged files; empty: the build's.
    std::string assetsDir;
    /// A window on the desktop instead of a hidden one.
    bool visible = false;
    /// Log lines also go to standard error.
    bool echoLog = false;
};

/// A picture on screen, as the running scene draws it now.
struct SpriteInfo {
    /// The packaged path or frame name it shows.
    std::string picture;
    /// Window points: x, y of the lower left corner, width, height.
    engine::Rect box;
    std::uint8_t opacity = 255;
    /// Valid until the next step.
    engine::Node* node = nullptr;

    [[nodiscard]] engine::Vec2 center() const { return box.center(); }
};

class Harness {
public:
    /// Throws std::invalid_argument for an unknown scene or language, std::runtime_error without a display.
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Every name the catalogue knows, as --list prints them.
    [[nodiscard]] static std::vector<std::string> sceneNames();

    // Time.
    /// Runs and draws `frames` frames.
    void step(int frames = 1);
    /// Steps until `holds` is true, checking before each frame; false if it still fails after `maxFrames`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& holds, int maxFrames);

    // Fingers, keys and the device, served at the next frame.
    void down(int id, engine::Vec2 at);
    void move(int id, engine::Vec2 at);
    void up(int id, engine::Vec2 at);
    void cancel(int id, engine::Vec2 at);
    void back();
    /// The accelerometer's reading in g, given again every frame until the next tilt.
    void tilt(float x, float y, float z);
    /// A finger down, a frame, up, a frame.
    void tap(engine::Vec2 at);
    void tap(const SpriteInfo& sprite) { tap(sprite.center()); }
    /// Taps the first sprite showing `picture`; false if there is none.
    [[nodiscard]] bool tap(std::string_view picture);
    /// Down at `from`, `steps` moves a frame apart ending at `to`, up there; a frame after each.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);

    // The host's life cycle.
    void background();
    void foreground();
    /// To the background, a really new GL context, the restoring entry, and back. False with `error` if no context.
    [[nodiscard]] bool loseContext(std::string& error);
    /// The application's entries that the driver calls; tests and the application may replace them.
    [[nodiscard]] AppHooks& hooks() { return hooks_; }

    // What is on screen.
    /// The running scene's class name without namespace; empty before the first frame.
    [[nodiscard]] std::string sceneName() const;
    /// Every visible sprite and nine-patch of the running scene in drawing order, transparent ones too.
    [[nodiscard]] std::vector<SpriteInfo> sprites() const;
    /// The `nth` sprite (in drawing order) showing `picture`.
    [[nodiscard]] std::optional<SpriteInfo> findSprite(std::string_view picture, int nth = 0) const;
    /// Draw calls of the last frame.
    [[nodiscard]] int drawCalls() const;
    /// The colour of the last frame at a window point.
    [[nodiscard]] std::array<int, 4> pixelAt(engine::Vec2 at) const;
    /// Writes the last frame as a PNG; false with `error` before the first frame or if it cannot be written.
    [[nodiscard]] bool shot(const std::string& file, std::string& error);

    // What the game did.
    /// Sounds started, by packaged name.
    [[nodiscard]] const std::vector<std::string>& sounds() const { return sounds_; }
    [[nodiscard]] const std::vector<HostCall>& hostCalls() const { return host_.calls(); }
    /// Errors logged.
    [[nodiscard]] const std::vector<std::string>& errors();
    /// Starts the three records anew.
    void forget();
    /// The store's keys and values now.
    [[nodiscard]] engine::PlistValue::Dict store() const;
    [[nodiscard]] RecordingHost& host() { return host_; }
    [[nodiscard]] Stage& stage() { return *stage_; }

    /// Window points to the world's design points and back.
    [[nodiscard]] engine::Vec2 toWorld(engine::Vec2 window) const;
    [[nodiscard]] engine::Vec2 toWindow(engine::Vec2 world) const;

private:
    void start();
    void frame();

    HarnessOptions options_;
    AppHooks hooks_;
    RecordingHost host_;
    std::unique_ptr<Stage> stage_;
    std::vector<std::string> sounds_;
    std::vector<std::string> errors_;
    struct Tilt {
        float x, y, z;
    };
    std::optional<Tilt> tilt_;
    int albumSavesDue_ = 0;
    bool inBackground_ = false;
};

}  // namespace drive
