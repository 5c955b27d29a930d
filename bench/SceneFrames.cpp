#include "SceneFrames.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Sprites.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace bench {

namespace {

constexpr int kWarmUpFrames = 10;

using Clock = std::chrono::steady_clock;

/// The yardstick's picture, over the whole window.
engine::Sprite* fullScreenPicture() {
    engine::Sprite* picture = engine::Sprite::create("ui_bg_1.jpg");
    picture->setAnchorPoint({0, 0});
    return picture;
}

/// One picture over the whole window, drawn into the game's window as the director draws a frame but with no scene:
/// no input, actions or timers run, the frame count stays, and the running scene goes on as if it had not been drawn.
class Yardstick {
public:
    explicit Yardstick(Game& game) : game_(game), picture_(fullScreenPicture()) {
        for (int i = 0; i < kWarmUpFrames; ++i) (void)frame();
    }

    /// One frame of the picture, drawn to the end; its seconds.
    double frame() {
        const Clock::time_point start = Clock::now();
        const engine::Director& director = engine::Director::instance();
        engine::Renderer& renderer = engine::Renderer::instance();
        renderer.beginFrame(director.getWinSizeInPixels(),
                            engine::Rect(director.getVisibleOrigin(), director.getVisibleSize()));
        renderer.clear({0, 0, 0, 1});
        picture_->visit(renderer, {});
        renderer.endFrame();
        game_.harness.stage().window().swap();
        finishDrawing();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    Game& game_;
    engine::Ref<engine::Sprite> picture_;
};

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

void warmUpDrawing() {
    static const bool warm = [] {
        Game game({.sceneFactory = [] {
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(fullScreenPicture());
            return scene;
        }});
        for (int i = 0; i < kWarmUpFrames; ++i) game.frame();
        return true;
    }();
    (void)warm;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[std::min(at, values.size() - 1)];
}

FrameFigures timeFrames(Game& game, const Play& play, int warm, int frames) {
    for (int i = 0; i < warm; ++i) {
        if (play) play(game.harness, -1 - i);
        game.frame();
    }
    FrameFigures figures;
    if (frames <= 0) return figures;
    Yardstick yardstick(game);
    std::vector<double> times, pictureTimes;
    for (int n = 0; n < frames; ++n) {
        pictureTimes.push_back(yardstick.frame());
        if (play) play(game.harness, n);
        times.push_back(game.frame());
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, engine::Renderer::instance().drawCalls());
    }
    figures.medianSeconds = percentile(times, 0.5);
    figures.slowSeconds = percentile(times, 0.9);
    // Median against median: the frame the table shows, and neither side's slow frames, which a busy moment of the
    // machine makes, count.
    figures.pictureSeconds = percentile(pictureTimes, 0.5);
    figures.pictures = figures.medianSeconds / figures.pictureSeconds;
    return figures;
}

void report(benchmark::State& state, const FrameFigures& figures) {
    state.counters["median_ms"] = figures.medianSeconds * 1000;
    state.counters["p90_ms"] = figures.slowSeconds * 1000;
    state.counters["draw_calls"] = figures.mostDrawCalls;
    state.counters["picture_ms"] = figures.pictureSeconds * 1000;
    state.counters["pictures"] = figures.pictures;
    if (figures.pictures > kMostPictures) state.SkipWithError("a frame costs more than four full-screen pictures");
    if (figures.mostDrawCalls > kMostDrawCalls) state.SkipWithError("a frame takes more than 16 draw calls");
}

}  // namespace bench
