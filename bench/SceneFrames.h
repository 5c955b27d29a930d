// What the benches of the game's scenes share: the game on a hidden 640x960 window without the driver's read-back of
// every frame, frames drawn to the end before their time is taken, the yardstick of one full-screen picture drawn
// between them, and the limits a frame holds to.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bench {

/// A frame may cost at most this many frames of one full-screen picture, in at most this many draw calls.
inline constexpr double kMostPictures = 4;
inline constexpr int kMostDrawCalls = 16;

/// The game as the harness starts it, drawing without the read-back.
class Game {
public:
    explicit Game(drive::HarnessOptions options);
    /// One frame, drawn to the end; its seconds.
    double frame();

    drive::Harness harness;
};

/// Draws a few frames of one picture in a game of their own, once a process: the first frames of a process do the
/// driver's first work (compiling its programs, loading its parts), which no scene's build should carry. Call it
/// while no other game runs.
void warmUpDrawing();

/// The value below which `fraction` of `values` lie (0.5: the median); 0 for none.
[[nodiscard]] double percentile(std::vector<double> values, double fraction);

/// Every node of type T under `node`, in drawing order of the tree.
template <class T>
void collect(engine::Node* node, std::vector<T*>& found) {
    if (!node) return;
    if (auto* hit = dynamic_cast<T*>(node)) found.push_back(hit);
    for (engine::Node* child : node->getChildren()) collect(child, found);
}

/// The first node of type T under the running scene, or null.
template <class T>
T* find() {
    std::vector<T*> found;
    collect(engine::Director::instance().getRunningScene(), found);
    return found.empty() ? nullptr : found.front();
}

/// The frames of a scene at play, as the scene table reports them.
struct FrameFigures {
    double medianSeconds = 0, slowSeconds = 0;
    int mostDrawCalls = 0;
    /// The median frame of one full-screen picture, drawn between the scene's.
    double pictureSeconds = 0;
    /// The median frame in frames of one full-screen picture.
    double pictures = 0;
};

/// What a player does before frame `n`: -1, -2, ... while the scene warms up, then 0, 1, ...
using Play = std::function<void(drive::Harness&, int n)>;

/// Times `frames` frames after `warm` ones, `play` before each of them all. The yardstick, a frame of one picture
/// over the whole window, is drawn before each timed frame, so that both see the same load of the machine; it is
/// drawn past the director, so that the scene under measure neither leaves nor sees a frame go by.
[[nodiscard]] FrameFigures timeFrames(Game& game, const Play& play, int warm, int frames);

/// Puts the figures in the state's counters, and fails it when a frame misses a limit.
void report(benchmark::State& state, const FrameFigures& figures);

}  // namespace bench
