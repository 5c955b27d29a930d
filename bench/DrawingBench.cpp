// The drawing layer under a child's hand, on the game's own pictures: a segment's dabs go out in one batch for each
// brush sprite, a frame with a long highlighter segment costs at most twice an idle frame, and neither long
// scribbling nor many visits make the memory grow.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "Sprites.h"
#include "draw/DrawPenCanvas.h"
#include "draw/DrawScene.h"
#include "draw/DrawStandIn.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace bench {

namespace {

using engine::Director;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr double kMostOverIdle = 2.0;
/// Ten minutes of frames.
constexpr int kScribbleFrames = 10 * 60 * 60;
constexpr int kVisits = 50;
/// What the memory may grow by, in megabytes, once it has settled.
constexpr double kMostGrowth = 8;

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The drawing layer over the scene that lends it a picture, without the test stage's read-back of every frame.
struct Drawing {
    Drawing() : game(drive::HarnessOptions{.scene = "DrawScene"}) {
        game.step();
        Director::instance().setAfterDraw(nullptr);
        for (int i = 0; i < 10; ++i) frame();
    }

    [[nodiscard]] static TavrelDraw::DrawScene* layer() {
        for (engine::Node* child : Director::instance().getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<TavrelDraw::DrawScene*>(child)) return found;
        }
        return nullptr;
    }
    [[nodiscard]] static TavrelDraw::DrawPenCanvas* canvas() { return layer()->getDrawPenCanvas(); }

    /// The highlighter at its thinnest, whose three sprites make it the dearest pen.
    static void highlighter() {
        auto* pen = TavrelDraw::createBrush<TavrelDraw::LightPen>();
        pen->setScale(0.5f);
        pen->setMainColor({0, 120, 255});
        pen->setShadowColor({0, 120, 255});
        pen->setCenterColor({255, 255, 255});
        canvas()->setBrush(pen);
    }

    void frame() {
        game.step();
        finishDrawing();
    }

    drive::Harness game;
};

void highlighterFrame(benchmark::State& state) {
    Drawing drawing;
    Drawing::highlighter();
    drawing.game.down(1, {110, 200});
    drawing.frame();
    std::vector<double> idle, segment;
    bool right = true;
    for (auto _ : state) {
        auto start = Clock::now();
        drawing.frame();
        idle.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        drawing.game.move(1, right ? Vec2{210, 200} : Vec2{110, 200});
        right = !right;
        start = Clock::now();
        drawing.frame();
        segment.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    double ratio = median(segment) / std::max(median(idle), 1e-9);
    state.counters["idle_ms"] = median(idle);
    state.counters["segment_ms"] = median(segment);
    state.counters["ratio"] = ratio;
    if (ratio > kMostOverIdle)
        state.SkipWithError("a frame with a 100-point highlighter segment costs over twice an idle one");
}

void segmentBatches(benchmark::State& state) {
    Drawing drawing;
    Drawing::highlighter();
    auto& renderer = engine::Renderer::instance();
    int calls = 0;
    for (auto _ : state) {
        int before = renderer.drawCalls();
        Drawing::canvas()->touchMovedAtPoint({10, 200}, {310, 200});
        calls = renderer.drawCalls() - before;
        finishDrawing();
    }
    state.counters["draw_calls"] = calls;
    // Three sprites: the body and the glow into the main picture, the core into the other.
    if (calls > 3) state.SkipWithError("a 300-point highlighter segment took more than one draw call a sprite");
}

void scribbling(benchmark::State& state) {
    for (auto _ : state) {
        Drawing drawing;
        Drawing::highlighter();
        TavrelDraw::DrawPenCanvas* canvas = Drawing::canvas();
        engine::Ref<engine::Touch> finger;
        double settled = 0;
        for (int frame = 0; frame < kScribbleFrames; ++frame) {
            // A stroke a second, the finger going round a loop, handed to the canvas as the dispatcher hands it;
            // a frame is drawn once a stroke, which keeps ten minutes of strokes within a minute or two.
            float angle = static_cast<float>(frame) * 0.3f;
            Vec2 at{160 + 120 * std::cos(angle), 200 + 150 * std::sin(angle * 0.7f)};
            switch (frame % 60) {
                case 0:
                    finger = engine::autoreleased<engine::Touch>(1, at);
                    canvas->touchesBegan({finger.get()});
                    break;
                case 59:
                    finger->moveTo(at);
                    canvas->touchesEnded({finger.get()});
                    drawing.game.step();
                    break;
                default:
                    finger->moveTo(at);
                    canvas->touchesMoved({finger.get()});
                    break;
            }
            if (frame == kScribbleFrames / 10) settled = residentMegabytes();
        }
        double growth = residentMegabytes() - settled;
        state.counters["growth_mb"] = growth;
        std::fprintf(stderr, "ten minutes of scribbling: the memory grew by %.1f MB\n", growth);
        if (growth > kMostGrowth) state.SkipWithError("ten minutes of scribbling made the memory grow");
    }
}

void visits(benchmark::State& state) {
    for (auto _ : state) {
        Drawing drawing;
        double settled = 0, highest = 0;
        for (int visit = 1; visit <= kVisits; ++visit) {
            Drawing::highlighter();
            drawing.game.down(1, {40, 100});
            drawing.game.step();
            drawing.game.move(1, {280, 300});
            drawing.game.step();
            drawing.game.up(1, {280, 300});
            drawing.game.step();
            auto* below = dynamic_cast<TavrelDraw::DrawStandIn*>(Drawing::layer()->getDrawDelegate());
            drawing.game.back();
            drawing.game.step(2);
            Director::instance().pushScene(TavrelDraw::DrawScene::scene(below));
            drawing.game.step(2);
            // Two drawings' pictures come and go as a visit ends, so the highest mark of each half is compared.
            if (visit > kVisits / 5 && visit <= kVisits / 2) settled = std::max(settled, residentMegabytes());
            if (visit > kVisits / 2) highest = std::max(highest, residentMegabytes());
        }
        double growth = highest - settled;
        state.counters["growth_mb"] = growth;
        std::fprintf(stderr, "fifty visits: the memory grew by %.1f MB\n", growth);
        if (growth > kMostGrowth) state.SkipWithError("fifty visits made the memory grow");
    }
}

}  // namespace

BENCHMARK(highlighterFrame)->Name("drawing/highlighter_frame")->Unit(benchmark::kMillisecond);
BENCHMARK(segmentBatches)->Name("drawing/segment_batches")->Unit(benchmark::kMillisecond);
BENCHMARK(scribbling)
    ->Name("drawing/ten_minutes_of_scribbling")
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(visits)->Name("drawing/fifty_visits")->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace bench
