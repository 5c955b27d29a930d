// (a) The sprites as the game draws them: nodes of a scene, moved by a per-frame update, drawn by the director.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Sprites.h"
#include "drive/Stage.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace bench {

namespace {

class Field : public engine::Scene {
public:
    using Scene::init;
    bool init(int count, bool moving) {
        if (!Scene::init()) return false;
        movers_ = makeMovers(count);
        for (const Mover& mover : movers_) {
            engine::Sprite* sprite = engine::Sprite::create(Package::pictureName(mover.picture));
            if (!sprite) return false;
            addChild(sprite);
            sprites_.push_back(sprite);
        }
        place();
        if (moving) scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        for (Mover& mover : movers_) mover.advance(dt);
        place();
    }

private:
    void place() {
        for (size_t i = 0; i < movers_.size(); ++i) {
            sprites_[i]->setPosition(movers_[i].x, movers_[i].y);
            sprites_[i]->setRotation(movers_[i].angle);
        }
    }

    std::vector<Mover> movers_;
    std::vector<engine::Sprite*> sprites_;
};

/// The field on a hidden window, without the test stage's read-back of every frame.
struct World {
    explicit World(int count, bool moving) : stage(drive::StageOptions{kWidth, kHeight, {}, package.path().string()}) {
        engine::Director::instance().setAfterDraw(nullptr);
        engine::Director::instance().runWithScene(engine::createNode<Field>(count, moving));
        // Until a frame is waited for, a software rasteriser may keep it queued: warm up as the timed frames run.
        for (int i = 0; i < 10; ++i) frame();
    }
    ~World() { engine::TextureCache::instance().removeAllTextures(); }

    void frame() {
        stage.step();
        finishDrawing();
    }

    // The package comes first: the stage reads it.
    Package package;
    drive::Stage stage;
};

void sceneGraph(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), true);
    for (auto _ : state) world.frame();
    state.counters["draw_calls"] = engine::Renderer::instance().drawCalls();
}

void unchangedSceneAllocatesNothing(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), false);
    std::size_t allocations = 0;
    for (auto _ : state) {
        std::size_t before = allocationCount();
        world.frame();
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("drawing an unchanged scene allocated memory");
}

}  // namespace

BENCHMARK(sceneGraph)->Name("sprites/scene_graph")->Arg(200)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedSceneAllocatesNothing)
    ->Name("unchanged_scene_allocations")
    ->Arg(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace bench
