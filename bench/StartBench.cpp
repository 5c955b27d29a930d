// The player's start: from starting the program to the title's first frame on screen, against the same window with
// an empty Java VM showing one frame. Both run as programs of their own, in turns; the player may take at most three
// times as long, by the medians of the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Program.h"

namespace bench {

namespace {

constexpr double kMostOverEmpty = 3;
constexpr int kRuns = 7;
// A program that has shown nothing by then has hung.
constexpr int kGiveUpMilliseconds = 60'000;

using Clock = std::chrono::steady_clock;

/// Runs `line` to its end; the seconds from starting it to the line "first frame" on its output, or nullopt, with
/// the reason in `error`, if it shows none or fails.
std::optional<double> secondsToFirstFrame(std::vector<std::string> line, std::string& error) {
    const Clock::time_point start = Clock::now();
    Program program(std::move(line), {"BRELO_QUIT_AFTER_FIRST_FRAME=1"});
    if (!program.started()) {
        error = program.error();
        return std::nullopt;
    }
    std::optional<double> seconds;
    while (std::optional<std::string> said = program.nextLine(kGiveUpMilliseconds)) {
        if (*said == "first frame") {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
    }
    const bool exited = program.wait();
    if (!seconds) {
        error = program.name() + " showed no first frame: " + program.lastWords();
        return std::nullopt;
    }
    if (!exited) {
        error = program.name() + " failed after its first frame: " + program.lastWords();
        return std::nullopt;
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// Each iteration starts the empty window and the player, in alternating order, and is timed by the player's start.
void start(benchmark::State& state) {
    std::vector<double> players, empties;
    std::string error;
    for (auto _ : state) {
        DataFolder data;
        std::optional<double> player, empty;
        const bool emptyFirst = players.size() % 2 == 0;
        if (emptyFirst) empty = secondsToFirstFrame({BRELO_EMPTY_START}, error);
        if (!emptyFirst || empty) player = secondsToFirstFrame({BRELO_PLAY, "--data", data.path()}, error);
        if (!emptyFirst && player) empty = secondsToFirstFrame({BRELO_EMPTY_START}, error);
        if (!player || !empty) {
            state.SkipWithError(error.c_str());
            return;
        }
        players.push_back(*player);
        empties.push_back(*empty);
        state.SetIterationTime(*player);
    }
    const double player = median(players), empty = median(empties), ratio = player / empty;
    state.counters["player_ms"] = player * 1000;
    state.counters["empty_ms"] = empty * 1000;
    state.counters["ratio"] = ratio;
    if (ratio > kMostOverEmpty) {
        state.SkipWithError("MISSES: the title's first frame takes more than 3 times an empty window with an empty VM");
    } else {
        state.SetLabel("holds: at most 3 times an empty window with an empty VM");
    }
}

// Starts take the better part of a second: a fixed number of them, in one run.
BENCHMARK(start)->Iterations(kRuns)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
