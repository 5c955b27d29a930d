/*
 * Measures each scene of the catalogue as a benchmark of its own and prints the results as one
 * table. registerSceneTable ties every name to scene, which builds a game, times its first frame
 * and its frames at play, and leaves a Row in rows(). printSceneTable reads those rows back, so it
 * has to run after the benchmarks and in the same process.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "Catalogue.h"
#include "SceneFrames.h"
#include "SceneTable.h"
#include "Scripts.h"
#include "app/launch/Catalog.h"

namespace bench {

namespace {

constexpr int kFrames = 120;
constexpr const char* kPrefix = "scenes/";

using Clock = std::chrono::steady_clock;

struct Row {
    double buildSeconds = 0;
    FrameFigures frames;
};

/// The scenes measured so far, by name.
std::map<std::string, Row>& rows() {
    static std::map<std::string, Row> measured;
    return measured;
}

void scene(benchmark::State& state, const std::string& name) {
    const auto [entry, number] = brelo::findScene(name);
    const Script& script = scriptFor(name);
    // Done before the loop creates a game, so that the first scene's build does not carry the
    // driver's start-up work.
    warmUpDrawing();
    for (auto _ : state) {
        MidGame data;
        // The catalogue's entry puts the scene on the stack from inside the factory, timed from there; the director
        // keeps the scene the entry started and passes over the empty one returned.
        Clock::time_point asked;
        // The factory writes asked through a reference, so asked is declared before game and
        // outlives it.
        Game game({.sceneFactory =
                       [&, entry = entry, number = number] {
                           asked = Clock::now();
                           entry->start(number);
                           return engine::Scene::create();
                       },
                   .dataDir = data.path()});
        game.frame();
        const double build = std::chrono::duration<double>(Clock::now() - asked).count();
        (void)timeFrames(game, script.each, script.warm, 0);
        // Runs after the warm-up and before the timed frames, so its cost falls in neither the
        // build nor the median.
        if (script.setUp) script.setUp(game);
        // With 120 times, the median is the sorted value at index 60 (0.5 * 119, rounded) and the
        // slow frame the one at 107.
        const FrameFigures figures = timeFrames(game, script.each, 0, kFrames);
        state.SetIterationTime(figures.medianSeconds);
        state.counters["build_ms"] = build * 1000;
        // Stored before report can fail the scene, so one that misses a limit still gets its row.
        rows()[name] = {build, figures};
        report(state, figures);
    }
}

}  // namespace

void registerSceneTable() {
    for (const std::string& name : everyScene()) {
        // One iteration is enough, since a single pass already times kFrames frames; the time
        // shown is the median set by hand.
        benchmark::RegisterBenchmark((kPrefix + name).c_str(), scene, name)
            ->Iterations(1)
            ->Repetitions(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

void printSceneTable() {
    bool header = false;
    for (const std::string& name : everyScene()) {
        const auto row = rows().find(name);
        // Scenes that did not run, as under a benchmark filter, have no row; the header waits for
        // the first that has.
        if (row == rows().end()) continue;
        if (!header) {
            std::printf(
                "\nEvery scene at 640x960: its build to the first frame and its frames at play (ms), its draw "
                "calls, and a frame in full-screen pictures (at most %.0f, in at most %d calls):\n",
                kMostPictures, kMostDrawCalls);
            std::printf("%-30s %8s %8s %8s %6s %9s\n", "scene", "build", "median", "90%", "calls", "pictures");
            header = true;
        }
        const Row& r = row->second;
        // The same limits as in report: 4.00 pictures in 16 calls still holds, 17 calls is marked
        // as a miss.
        const bool holds = r.frames.pictures <= kMostPictures && r.frames.mostDrawCalls <= kMostDrawCalls;
        std::printf("%-30s %8.1f %8.2f %8.2f %6d %9.2f%s\n", name.c_str(), r.buildSeconds * 1000,
                    r.frames.medianSeconds * 1000, r.frames.slowSeconds * 1000, r.frames.mostDrawCalls,
                    r.frames.pictures, holds ? "" : "  MISSES");
    }
}

}  // namespace bench
