// The blade of the cutting game alone, swiped without rest: its frames allocate nothing once it has drawn its first
// trail. (The cutting game's frames in full swiping are a row of the scene table.)
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "SceneFrames.h"
#include "Scripts.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "game/levels/level3/DrawLines.h"

namespace bench {

namespace {

/// The blade alone, swiped without rest: its frames (the moves, the shortening, the sparkles and the trail's
/// triangles) allocate nothing once it has drawn its first trail. The finger is handed to the blade directly, as
/// the engine's dispatch would, so that only the blade's own work is counted.
void trailAllocatesNothing(benchmark::State& state) {
    DrawLines* trail = nullptr;
    Game game({.sceneFactory = [&] {
        engine::Scene* scene = engine::Scene::create();
        trail = DrawLines::create();
        scene->addChild(trail);
        return scene;
    }});
    game.frame();
    engine::Ref<engine::Touch> finger = engine::autoreleased<engine::Touch>(0, restlessFinger(0));
    engine::TouchSet touches{finger.get()};
    trail->touchesBegan(touches);
    int step = 1;
    auto swipe = [&] {
        finger->moveTo(restlessFinger(step++));
        trail->touchesMoved(touches);
    };
    for (int i = 0; i < 60; ++i) {
        swipe();
        game.frame();
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = allocationCount();
        swipe();
        game.frame();
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["vertices"] = static_cast<double>(trail->line().size());
    if (allocations > 0) state.SkipWithError("the blade trail allocated memory");
    if (trail->line().empty()) state.SkipWithError("the blade drew no trail");
}

}  // namespace

BENCHMARK(trailAllocatesNothing)->Name("trail_allocations")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace bench
