// The brick, flying and climbing games in full play at 640x960: the paddle under the ball, the bird held up and let
// sink, the jumper steered from item to item. A frame may cost at most four frames of one full-screen picture,
// measured in the same run, and take at most 16 draw calls; a game that misses either fails the run.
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
#include "minigames/BirdFly/MiniGameBirdFlyScene.h"
#include "minigames/BreakOut/MiniGameBreakOutScene.h"
#include "minigames/Jump/MiniGameJumpScene.h"

namespace bench {

namespace {

constexpr double kMostPictures = 4;
constexpr int kMostDrawCalls = 16;
/// Into play: the games without a count-down start at once or on the first tap.
constexpr int kStartFrames = 60, kPictureFrames = 120, kFrames = 240;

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
    for (int i = 0; i < kStartFrames; ++i) {
        play(game, -1 - i);
        frame(game);
    }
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

/// The first node of type T under the running scene.
template <typename T>
T* find(engine::Node* node = nullptr) {
    if (!node) node = engine::Director::instance().getRunningScene();
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = find<T>(child)) return found;
    }
    return nullptr;
}

/// A finger keeps the paddle under the first ball.
void followBall(drive::Harness& game, int n) {
    auto* field = find<MiniGameBreakOutScene>();
    if (!field) return;
    static engine::Vec2 finger{160, 60};
    if (n == -1) game.down(1, finger);
    for (const auto& ball : field->balls()) {
        if (ball->isLost()) continue;
        finger.x += ball->getPositionX() - field->plate()->getPositionX();
        game.move(1, finger);
        return;
    }
}

/// The first tap starts the flight; then the finger holds the bird up while it is low.
void holdBird(drive::Harness& game, int n) {
    auto* sky = find<MiniGameBirdFlyScene>();
    if (!sky) return;
    if (n == -1) game.tap({160, 240});
    if (n < 0) return;
    static bool down = false;
    bool low = sky->level()->bird()->getPositionY() < 220;
    if (low != down) low ? game.down(2, {160, 200}) : game.up(2, {160, 200});
    down = low;
}

/// The first tap arms the jumper; then the device leans toward the middle of the field and back.
void tiltJumper(drive::Harness& game, int n) {
    if (n == -1) game.tap({160, 240});
    if (n >= 0 && n % 60 == 0) game.tilt(n % 120 == 0 ? 0.2f : -0.2f, 0, -1);
}

BENCHMARK_CAPTURE(frames, break_out, std::string("MiniGameBreakOutScene"), Play(followBall))
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, bird_fly, std::string("MiniGameBirdFlyScene"), Play(holdBird))
    ->Iterations(kFrames)
    ->UseRealTime();
BENCHMARK_CAPTURE(frames, jump, std::string("MiniGameJumpScene"), Play(tiltJumper))->Iterations(kFrames)->UseRealTime();

}  // namespace

}  // namespace bench
