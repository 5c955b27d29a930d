// Frames of the cutting game (in the middle of furious swiping), the oven, the pizza race and the dress-up at
// 640x960, each set against a frame of one full-screen picture measured in the same run. A scene holds when its
// frame costs at most 4 such pictures in at most 16 draw calls; the blade trail allocates nothing a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Allocations.h"
#include "Sprites.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/levels/level3/DrawLines.h"
#include "game/levels/level3/PLV_CutVegetable.h"

namespace bench {

namespace {

constexpr double kMostPictures = 4;
constexpr int kMostDrawCalls = 16;

/// The game on a hidden window, without the driver's read-back of every frame.
std::unique_ptr<drive::Harness> stage(drive::HarnessOptions options) {
    options.width = kWidth;
    options.height = kHeight;
    auto harness = std::make_unique<drive::Harness>(std::move(options));
    engine::Director::instance().setAfterDraw(nullptr);
    return harness;
}

void frame(drive::Harness& game) {
    game.step();
    finishDrawing();
}

/// The median time of a frame showing one picture over the whole window, in seconds.
double fullScreenPicture() {
    auto game = stage({.sceneFactory = [] {
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* picture = engine::Sprite::create("bj_bj2.jpg");
        engine::Size size = picture->getContentSize(), window = engine::Director::instance().getWinSize();
        picture->setScale(std::max(window.width / size.width, window.height / size.height));
        picture->setPosition(window.width / 2, window.height / 2);
        scene->addChild(picture);
        return scene;
    }});
    for (int i = 0; i < 10; ++i) frame(*game);
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
        auto start = std::chrono::steady_clock::now();
        frame(*game);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 30, times.end());
    return times[30];
}

/// A finger that never rests: across the field and back, twelve frames a way, a little up and down.
class FuriousFinger {
public:
    void next(drive::Harness& game) {
        if (!down_) {
            game.down(0, at());
            down_ = true;
        } else {
            game.move(0, at());
        }
        ++step_;
    }

private:
    [[nodiscard]] engine::Vec2 at() const {
        float phase = static_cast<float>(step_ % 24) / 12;
        float x = phase <= 1 ? 300 * phase + 10 : 300 * (2 - phase) + 10;
        return {x, 240 + 80 * std::sin(static_cast<float>(step_) * 0.21f)};
    }
    int step_ = 0;
    bool down_ = false;
};

/// Times the frames of `scene` after `warm` frames; `each` runs before every frame.
void sceneFrames(benchmark::State& state, const std::string& scene, int warm,
                 const std::function<void(drive::Harness&)>& each = nullptr) {
    double picture = fullScreenPicture();
    auto game = stage({.scene = scene});
    for (int i = 0; i < warm; ++i) {
        if (each) each(*game);
        frame(*game);
    }
    int most = 0;
    std::vector<double> times;
    for (auto _ : state) {
        if (each) each(*game);
        auto start = std::chrono::steady_clock::now();
        frame(*game);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        most = std::max(most, engine::Renderer::instance().drawCalls());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    double pictures = times[times.size() / 2] / picture;
    state.counters["draw_calls"] = most;
    state.counters["pictures"] = pictures;
    if (most > kMostDrawCalls) state.SkipWithError("more than 16 draw calls a frame");
    if (pictures > kMostPictures) state.SkipWithError("a frame costs more than 4 full-screen pictures");
}

void cuttingGame(benchmark::State& state) {
    FuriousFinger finger;
    // The table slides away and "ready", "go" pass; then swiping from the first throw on.
    sceneFrames(state, "PLV_CutVegetable", 200, [&](drive::Harness& game) { finger.next(game); });
}

void oven(benchmark::State& state) {
    sceneFrames(state, "PLV_BakePizza", 30);
}

void pizzaRace(benchmark::State& state) {
    sceneFrames(state, "PLV_EatPizzaScene", 30);
}

void dressUp(benchmark::State& state) {
    sceneFrames(state, "PLV_DressGirlScene", 30);
}

/// The blade alone, swiped without rest: its frames (the moves, the shortening, the sparkles and the trail's
/// triangles) allocate nothing once it has drawn its first trail. The finger is handed to the blade directly, as
/// the engine's dispatch would, so that only the blade's own work is counted.
void trailAllocatesNothing(benchmark::State& state) {
    DrawLines* trail = nullptr;
    auto game = stage({.sceneFactory = [&] {
        engine::Scene* scene = engine::Scene::create();
        trail = DrawLines::create();
        scene->addChild(trail);
        return scene;
    }});
    frame(*game);
    engine::Ref<engine::Touch> finger = engine::autoreleased<engine::Touch>(0, engine::Vec2{10, 240});
    engine::TouchSet touches{finger.get()};
    trail->touchesBegan(touches);
    int step = 0;
    auto swipe = [&] {
        float phase = static_cast<float>(step % 24) / 12;
        float x = phase <= 1 ? 300 * phase + 10 : 300 * (2 - phase) + 10;
        finger->moveTo({x, 240 + 80 * std::sin(static_cast<float>(step++) * 0.21f)});
        trail->touchesMoved(touches);
    };
    for (int i = 0; i < 60; ++i) {
        swipe();
        frame(*game);
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = allocationCount();
        swipe();
        frame(*game);
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["vertices"] = static_cast<double>(trail->line().size());
    if (allocations > 0) state.SkipWithError("the blade trail allocated memory");
    if (trail->line().empty()) state.SkipWithError("the blade drew no trail");
}

}  // namespace

BENCHMARK(cuttingGame)->Name("scene/PLV_CutVegetable_swiping")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(oven)->Name("scene/PLV_BakePizza")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pizzaRace)->Name("scene/PLV_EatPizzaScene")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(dressUp)->Name("scene/PLV_DressGirlScene")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(trailAllocatesNothing)->Name("trail_allocations")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace bench
