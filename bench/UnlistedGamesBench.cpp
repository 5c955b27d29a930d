// The mini-games that no menu offers, in full play at 640x960: past their count-down, with cards turning, items
// rising or cards being swiped. A frame may cost at most four frames of one full-screen picture, measured in the
// same run, and take at most 16 draw calls; a game that misses either fails the run.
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

namespace bench {

namespace {

constexpr double kMostPictures = 4;
constexpr int kMostDrawCalls = 16;
/// Past the count-down and into play.
constexpr int kStartFrames = 260, kPictureFrames = 120, kFrames = 120;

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
    int n = 0;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        play(game, n++);
        frame(game);
    }
    double seconds =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    int calls = engine::Renderer::instance().drawCalls();
    state.counters["draw_calls"] = calls;
    state.counters["pictures"] = seconds / picture;
    if (seconds > kMostPictures * picture) state.SkipWithError("a frame costs more than four full-screen pictures");
    if (calls > kMostDrawCalls) state.SkipWithError("a frame takes more than 16 draw calls");
}

/// Turns a card of the grid now and then, so that cards are turning while frames are timed.
void turnCards(drive::Harness& game, int n) {
    if (n % 30 == 0) game.down(1, {66.25f + static_cast<float>(n / 30 % 4) * 62.5f, 315.75f});
    if (n % 30 == 1) game.up(1, {66.25f + static_cast<float>(n / 30 % 4) * 62.5f, 315.75f});
}

/// Swipes the bottom card right now and then.
void swipeCards(drive::Harness& game, int n) {
    const engine::Vec2 bottom{160, 96};
    if (n % 20 == 0) game.down(1, bottom);
    if (n % 20 == 1) game.move(1, bottom + engine::Vec2{60, 0});
    if (n % 20 == 2) game.up(1, bottom + engine::Vec2{60, 0});
}

/// The waves rise by themselves; a tap in the middle hole now and then.
void tapHoles(drive::Harness& game, int n) {
    if (n % 15 == 0) game.down(1, {160, 230});
    if (n % 15 == 1) game.up(1, {160, 230});
}

BENCHMARK_CAPTURE(frames, card_memory, std::string("MiniGameCardMemoryLayer"), Play(turnCards))
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, whack_boo, std::string("MiniGameWhackBooLayer"), Play(tapHoles))
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, sorting, std::string("MiniGameSortingScene"), Play(swipeCards))
    ->Iterations(kFrames)
    ->UseRealTime();

}  // namespace

}  // namespace bench
