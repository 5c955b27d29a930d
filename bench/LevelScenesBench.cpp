// The four tool levels as the game plays them at 640x960: the time to build each scene, the time of a frame and its
// draw calls, at the start and at a busy moment (a tool dragged with its effects, the bowl pouring, the balloons
// rising). A frame may cost at most four frames of one full-screen picture, measured in the same run, and take at
// most 16 draw calls; a level that misses either fails the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "Sprites.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/levels/changeclothes/PLV_ChangeClothesScene.h"
#include "game/levels/cleancloth/PLV_CleanClothScene.h"
#include "game/levels/clearaway/PLV_ClearAwayScene.h"
#include "game/levels/makemixture/PLV_MakeMixtureScene.h"

namespace bench {

namespace {

constexpr double kMostPictures = 4;
constexpr int kMostDrawCalls = 16;
constexpr int kWarmUpFrames = 10, kPictureFrames = 120;

using Clock = std::chrono::steady_clock;
using engine::Vec2;

/// The game on a hidden window at 640x960, without the driver's read-back of every frame.
class Game {
public:
    explicit Game(drive::HarnessOptions options) : harness(std::move(options)) {
        engine::Director::instance().setAfterDraw(nullptr);
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
    }
    void frame() {
        harness.step();
        finishDrawing();
    }
    /// The running scene's layer of type T.
    template <class T>
    [[nodiscard]] static T* level() {
        for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    /// Where a tool's acting point is in the window.
    [[nodiscard]] Vec2 actingPoint(const engine::Node* tool) const {
        return harness.toWindow(tool->getParent()->convertToWorldSpace(tool->getPosition()));
    }

    drive::Harness harness;
};

/// The time of a frame that draws one picture over the whole window, measured once a run.
double pictureFrameSeconds() {
    static const double seconds = [] {
        Game game({.sceneFactory = [] {
            engine::Scene* scene = engine::Scene::create();
            engine::Sprite* picture = engine::Sprite::create("ui_bg_2.jpg");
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

/// Brings a level to the moment that its frames are timed at.
using Moment = std::function<void(Game&)>;

void atStart(Game&) {}

/// Level 1: all four tools worn, the balloons rising and the stars of the last tick bursting.
void dressedWithBalloons(Game& game) {
    auto* level = Game::level<PLV_ChangeClothesScene>();
    for (int tool = 0; tool < PLV_ChangeClothesScene::kTools; ++tool) {
        Vec2 from = game.actingPoint(level->tools()[tool]);
        Vec2 to = game.harness.toWindow(level->zoneOnScreen(static_cast<PLV_ChangeClothesScene::Tool>(tool)).center());
        game.harness.drag(from, to, 4);
    }
    game.harness.step(10);
}

/// Level 2: the flour bag tipped over the bowl, pouring.
void flourPouring(Game& game) {
    auto* level = Game::level<PLV_MakeMixtureScene>();
    Vec2 flour = game.actingPoint(level->tools()[0]);
    game.harness.drag(flour, {flour.x, 300}, 4);
    game.harness.tilt(-0.6f, 0, -0.8f);
    game.harness.step(60);
}

/// Level 5: the detergent held over a stain, puffing, with foam growing.
void detergentSpraying(Game& game) {
    auto* level = Game::level<PLV_ClearAwayScene>();
    Vec2 nozzle = game.actingPoint(level->tools()[PLV_ClearAwayScene::kDetergent]);
    engine::Sprite* stain = level->target(PLV_ClearAwayScene::kStain1 + 1);
    Vec2 target = game.harness.toWindow(stain->getParent()->convertToWorldSpace(stain->getPosition()));
    Vec2 grab = nozzle + Vec2{1, -3};
    game.harness.down(0, grab);
    game.harness.step();
    game.harness.move(0, grab + (target - nozzle));
    game.harness.step(30);
}

/// Level 6: the spray held among the buzzing flies.
void insecticideSpraying(Game& game) {
    auto* level = Game::level<PLV_CleanClothScene>();
    Vec2 nozzle = game.actingPoint(level->tools()[PLV_CleanClothScene::kInsecticide]);
    Vec2 grab = nozzle + Vec2{1, -3};
    game.harness.down(0, grab);
    game.harness.step();
    game.harness.move(0, grab + (Vec2{300, 300} - nozzle));
    game.harness.step(10);
}

/// Runs the frames of the catalogue's level `name` at `moment`, and fails it when it costs too much.
void frames(benchmark::State& state, const std::string& name, const Moment& moment) {
    double picture = pictureFrameSeconds();
    Game game({.scene = name});
    moment(game);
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

/// Builds the level that `make` makes, over and over, and runs it for a frame; only the building is timed.
void building(benchmark::State& state, const std::function<engine::Scene*()>& make) {
    Game game({.scene = "PLV_StartScene"});
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        engine::Scene* scene = make();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        engine::Director::instance().replaceScene(scene);
        game.frame();
    }
}

// The GPU's work runs on threads of the driver: frames are timed by the clock on the wall, a fixed number of them.
constexpr int kFrames = 120, kBuilds = 30;
BENCHMARK_CAPTURE(frames, level1, std::string("PLV_ChangeClothesScene"), atStart)->Iterations(kFrames)->UseRealTime();
// The balloons are gone in two seconds, and the level with them.
BENCHMARK_CAPTURE(frames, level1_balloons, std::string("PLV_ChangeClothesScene"), dressedWithBalloons)
    ->Iterations(kFrames / 2)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, level2, std::string("PLV_MakeMixtureScene"), atStart)->Iterations(kFrames)->UseRealTime();
BENCHMARK_CAPTURE(frames, level2_pouring, std::string("PLV_MakeMixtureScene"), flourPouring)
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, level5, std::string("PLV_ClearAwayScene"), atStart)->Iterations(kFrames)->UseRealTime();
BENCHMARK_CAPTURE(frames, level5_spraying, std::string("PLV_ClearAwayScene"), detergentSpraying)
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, level6, std::string("PLV_CleanClothScene"), atStart)->Iterations(kFrames)->UseRealTime();
BENCHMARK_CAPTURE(frames, level6_spraying, std::string("PLV_CleanClothScene"), insecticideSpraying)
    ->Iterations(kFrames)
    ->UseRealTime();
// Building is timed around the factory alone.
BENCHMARK_CAPTURE(building, level1, [] { return PLV_ChangeClothesScene::scene(); })
    ->Iterations(kBuilds)
    ->UseManualTime();
BENCHMARK_CAPTURE(building, level2, [] { return PLV_MakeMixtureScene::scene(); })->Iterations(kBuilds)->UseManualTime();
BENCHMARK_CAPTURE(building, level5, [] { return PLV_ClearAwayScene::scene(); })->Iterations(kBuilds)->UseManualTime();
BENCHMARK_CAPTURE(building, level6, [] { return PLV_CleanClothScene::scene(); })->Iterations(kBuilds)->UseManualTime();

}  // namespace

}  // namespace bench
