// The level map, the tip cards and the display as the game plays them at 640x960: the time to build each scene, the
// time of a frame and its draw calls. A frame may cost at most four frames of one full-screen picture, measured in
// the same run, and take at most 16 draw calls; a scene that misses either fails the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Sprites.h"
#include "app/services/GameSharedService.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "game/display/PLV_DisplayScene.h"
#include "game/map/PLV_SelectLevelScene.h"
#include "game/tips/PLV_SelectLevelTipScene.h"

namespace bench {

namespace {

constexpr double kMostPictures = 4;
constexpr int kMostDrawCalls = 16;
constexpr int kWarmUpFrames = 10, kPictureFrames = 120;

using Clock = std::chrono::steady_clock;

/// A data folder of its own, holding progress in the middle of the game: two levels passed, the car parked on the
/// third, which blinks.
class MidGame {
public:
    MidGame() {
        std::string pattern = (std::filesystem::temp_directory_path() / "road-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        auto& store = engine::UserDefaults::instance();
        store.open((std::filesystem::path(path_) / "UserDefaults.plist").string());
        store.setBoolForKey("LEVEL_1_PASSED", true);
        store.setBoolForKey("LEVEL_2_PASSED", true);
        store.setIntegerForKey("LevelIndexCarIn", 3);
        (void)store.flush();
    }
    ~MidGame() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    MidGame(const MidGame&) = delete;
    MidGame& operator=(const MidGame&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The game on a hidden window at 640x960, without the driver's read-back of every frame.
class Game {
public:
    explicit Game(drive::HarnessOptions options) : harness_(std::move(options)) {
        engine::Director::instance().setAfterDraw(nullptr);
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
    }
    void frame() {
        harness_.step();
        finishDrawing();
    }

private:
    drive::Harness harness_;
};

/// The time of a frame that draws one picture over the whole window, measured once a run.
double pictureFrameSeconds() {
    static const double seconds = [] {
        Game game({.sceneFactory = [] {
            engine::Scene* scene = engine::Scene::create();
            engine::Sprite* picture = engine::Sprite::create("ui_bg_1.jpg");
            picture->setAnchorPoint({0, 0});
            scene->addChild(picture);
            return scene;
        }});
        Clock::time_point start = Clock::now();
        for (int i = 0; i < kPictureFrames; ++i) game.frame();
        return std::chrono::duration<double>(Clock::now() - start).count() / kPictureFrames;
    }();
    return seconds;
}

/// Runs the frames of the catalogue's scene `name`, and fails it when it costs too much.
void frames(benchmark::State& state, const std::string& name) {
    double picture = pictureFrameSeconds();
    MidGame data;
    Game game({.scene = name, .dataDir = data.path()});
    Clock::time_point start = Clock::now();
    for (auto _ : state) game.frame();
    double frame =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    int calls = engine::Renderer::instance().drawCalls();
    state.counters["draw_calls"] = calls;
    state.counters["pictures"] = frame / picture;
    if (frame > kMostPictures * picture) state.SkipWithError("a frame costs more than four full-screen pictures");
    if (calls > kMostDrawCalls) state.SkipWithError("a frame takes more than 16 draw calls");
}

/// Builds the scene that `make` makes, over and over, and runs it for a frame; only the building is timed.
void building(benchmark::State& state, const std::function<engine::Scene*()>& make) {
    MidGame data;
    Game game({.scene = "PLV_StartScene", .dataDir = data.path()});
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        engine::Scene* scene = make();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        engine::Director::instance().replaceScene(scene);
        game.frame();
    }
}

engine::Scene* displayOfLevel(int level) {
    GameSharedService::getGameInstance()->lastFinishedLevel = level;
    return PLV_DisplayScene::scene(nullptr);
}

// The GPU's work runs on threads of the driver: frames are timed by the clock on the wall, a fixed number of them.
constexpr int kFrames = 120, kBuilds = 30;
BENCHMARK_CAPTURE(frames, map, std::string("PLV_SelectLevelScene"))->Iterations(kFrames)->UseRealTime();
BENCHMARK_CAPTURE(frames, tip_card, std::string("PLV_SelectLevelTipScene:2"))->Iterations(kFrames)->UseRealTime();
BENCHMARK_CAPTURE(frames, display, std::string("PLV_DisplayScene:1"))->Iterations(kFrames)->UseRealTime();
// Building is timed around the factory alone.
BENCHMARK_CAPTURE(building, map, [] { return PLV_SelectLevelScene::scene(); })->Iterations(kBuilds)->UseManualTime();
BENCHMARK_CAPTURE(building, tip_card, [] { return PLV_SelectLevelTipScene::scene(2); })
    ->Iterations(kBuilds)
    ->UseManualTime();
BENCHMARK_CAPTURE(building, display, [] { return displayOfLevel(1); })->Iterations(kBuilds)->UseManualTime();

}  // namespace

}  // namespace bench
