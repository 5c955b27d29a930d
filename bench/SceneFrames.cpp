#include "SceneFrames.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Sprites.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace bench {

namespace {

constexpr int kWarmUpFrames = 10, kPictureFrames = 120;

using Clock = std::chrono::steady_clock;

}  // namespace

Game::Game(drive::HarnessOptions options) : harness(std::move(options)) {
    engine::Director::instance().setAfterDraw(nullptr);
}

double Game::frame() {
    const Clock::time_point start = Clock::now();
    harness.step();
    finishDrawing();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double pictureFrameSeconds() {
    static const double seconds = [] {
        Game game({.sceneFactory = [] {
            engine::Scene* scene = engine::Scene::create();
            engine::Sprite* picture = engine::Sprite::create("ui_bg_1.jpg");
            picture->setAnchorPoint({0, 0});
            scene->addChild(picture);
            return scene;
        }});
        for (int i = 0; i < kWarmUpFrames; ++i) game.frame();
        std::vector<double> times;
        for (int i = 0; i < kPictureFrames; ++i) times.push_back(game.frame());
        return percentile(times, 0.5);
    }();
    return seconds;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

FrameFigures timeFrames(Game& game, const Play& play, int warm, int frames, double pictureSeconds) {
    for (int i = 0; i < warm; ++i) {
        if (play) play(game.harness, -1 - i);
        game.frame();
    }
    FrameFigures figures;
    std::vector<double> times;
    for (int n = 0; n < frames; ++n) {
        if (play) play(game.harness, n);
        times.push_back(game.frame());
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, engine::Renderer::instance().drawCalls());
    }
    figures.medianSeconds = percentile(times, 0.5);
    figures.slowSeconds = percentile(times, 0.9);
    figures.pictures = figures.medianSeconds / pictureSeconds;
    return figures;
}

void report(benchmark::State& state, const FrameFigures& figures) {
    state.counters["median_ms"] = figures.medianSeconds * 1000;
    state.counters["p90_ms"] = figures.slowSeconds * 1000;
    state.counters["draw_calls"] = figures.mostDrawCalls;
    state.counters["pictures"] = figures.pictures;
    if (figures.pictures > kMostPictures) state.SkipWithError("a frame costs more than four full-screen pictures");
    if (figures.mostDrawCalls > kMostDrawCalls) state.SkipWithError("a frame takes more than 16 draw calls");
}

}  // namespace bench
