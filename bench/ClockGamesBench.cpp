// The odd-one-out, steak-flipping and fishing games in full play at 640x960: past their count-down, with grids
// being answered, steaks tossed and hooks cast. A frame may cost at most four frames of one full-screen picture,
// measured in the same run, and take at most 16 draw calls; a game that misses either fails the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "Sprites.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace bench {

namespace {

constexpr double kMostPictures = 4;
constexpr int kMostDrawCalls = 16;
/// Past the count-down and into play.
constexpr int kStartFrames = 260, kPictureFrames = 120, kFrames = 240;

using Clock = std::chrono::steady_clock;
using Play = std::function<void(drive::Harness&, int frame)>;

void frame(drive::Harness& game) {
    game.step();
    finishDrawing();
}

double pictureFrameSeconds() {
    static const double seconds = [] {
        drive::Harness game({.sceneFactory = [] {
            engine::Scene* scene = engine::Scene::create();
            engine::Sprite* picture = engine::Sprite::create("ui_bg_1.jpg");
            picture->setAnchorPoint({0, 0});
            scene->addChild(picture);
            return scene;
        }});
        engine::Director::instance().setAfterDraw(nullptr);
        for (int i = 0; i < 10; ++i) frame(game);
        Clock::time_point start = Clock::now();
        for (int i = 0; i < kPictureFrames; ++i) frame(game);
        return std::chrono::duration<double>(Clock::now() - start).count() / kPictureFrames;
    }();
    return seconds;
}

void frames(benchmark::State& state, const std::string& name, const Play& play) {
    double picture = pictureFrameSeconds();
    drive::Harness game({.scene = name});
    engine::Director::instance().setAfterDraw(nullptr);
    for (int i = 0; i < kStartFrames; ++i) frame(game);
    int n = 0, mostCalls = 0;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        play(game, n++);
        frame(game);
        mostCalls = std::max(mostCalls, engine::Renderer::instance().drawCalls());
    }
    double seconds =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = mostCalls;
    state.counters["pictures"] = seconds / picture;
    if (seconds > kMostPictures * picture) state.SkipWithError("a frame costs more than four full-screen pictures");
    if (mostCalls > kMostDrawCalls) state.SkipWithError("a frame takes more than 16 draw calls");
}

void tapAt(drive::Harness& game, int n, int every, engine::Vec2 at) {
    if (n % every == 0) game.down(1, at);
    if (n % every == 1) game.up(1, at);
}

/// Taps a cell of the small grid now and then: a new grid fades in after each answer.
void answerGrids(drive::Harness& game, int n) {
    tapAt(game, n, 50, {123, 186});
}

/// Taps the four arrows in turn: the one under the steak tosses it.
void tossSteak(drive::Harness& game, int n) {
    tapAt(game, n, 13, {40.0f + static_cast<float>(n / 13 % 4) * 80.0f, 36});
}

/// Casts the hook now and then; it comes back empty or with a catch.
void castHook(drive::Harness& game, int n) {
    tapAt(game, n, 40, {160, 100});
}

BENCHMARK_CAPTURE(frames, find_diff, std::string("MiniGameFindDiffScene"), Play(answerGrids))
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, turn_over_meat, std::string("MiniGameTurnOverMeatScene"), Play(tossSteak))
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, fishing, std::string("MiniGameFishingScene"), Play(castHook))
    ->Iterations(kFrames)
    ->UseRealTime();

}  // namespace

}  // namespace bench
