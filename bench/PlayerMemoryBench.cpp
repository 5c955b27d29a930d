// The real player's memory over the whole game: the player (its window, a Java VM, the game's library) walks every
// scene of the catalogue, twenty rounds, against the same window with an empty VM. The player's peak may be at
// most 80 MB above the empty window's, and its memory after the twentieth round within 4 MB of the second's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Catalogue.h"
#include "Program.h"

namespace bench {

namespace {

constexpr double kMostOverEmpty = 80;
constexpr double kMostDrift = 4;
constexpr int kRounds = 20;
/// A second of each scene at 60 a second: built, entered and playing.
constexpr int kFramesEach = 60;
constexpr int kEmptyRuns = 3;
/// The longest a round may take before the player counts as hung.
constexpr int kGiveUpMilliseconds = 120'000;

/// The highest resident memory of the empty window with an empty VM, in MB: the median of a few runs.
std::optional<double> emptyPeak(std::string& error) {
    std::vector<double> peaks;
    for (int run = 0; run < kEmptyRuns; ++run) {
        Program empty({BRELO_EMPTY_START}, {"BRELO_QUIT_AFTER_FIRST_FRAME=1", kAskPeak});
        if (!empty.started() || !empty.wait()) {
            error = empty.started() ? "the empty window failed: " + empty.lastWords() : empty.error();
            return std::nullopt;
        }
        if (!empty.reportedPeakMegabytes()) {
            error = "the empty window said no peak memory: " + empty.lastWords();
            return std::nullopt;
        }
        peaks.push_back(*empty.reportedPeakMegabytes());
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks[peaks.size() / 2];
}

std::string tour() {
    std::string text = std::to_string(kRounds) + " " + std::to_string(kFramesEach);
    for (const std::string& scene : everyScene()) text += " " + scene;
    return text;
}

void playerMemory(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        const std::optional<double> empty = emptyPeak(error);
        if (!empty) {
            state.SkipWithError(error.c_str());
            return;
        }
        DataFolder data;
        Program player({BRELO_PLAY, "--data", data.path(), "--size", "640x960"}, {"BRELO_TOUR=" + tour(), kAskPeak});
        if (!player.started()) {
            state.SkipWithError(player.error().c_str());
            return;
        }
        std::map<int, double> afterRound;
        // The highest mark is taken and started afresh as each scene is asked for, so that each scene's own peak
        // over the rounds is known; the whole run's is the highest of them and of the quit's.
        std::map<std::string, double> scenePeaks;
        std::string scene;
        double highest = 0;
        auto closeScene = [&] {
            const double mark = player.statusMegabytes("VmHWM");
            highest = std::max(highest, mark);
            if (!scene.empty()) scenePeaks[scene] = std::max(scenePeaks[scene], mark);
        };
        bool done = false;
        while (std::optional<std::string> said = player.nextLine(kGiveUpMilliseconds)) {
            if (said->starts_with("scene ")) {
                closeScene();
                player.restartPeak();
                scene = said->substr(6);
            }
            if (said->starts_with("round ")) {
                closeScene();
                afterRound[std::stoi(said->substr(6))] = player.statusMegabytes("VmRSS");
            }
            if (*said == "tour done") {
                done = true;
                closeScene();
                scene.clear();
                player.restartPeak();
                player.stop();
            }
        }
        const bool exited = player.wait();
        if (!done || !exited || !afterRound.contains(2) || !afterRound.contains(kRounds)) {
            const std::string why = "the player did not finish its tour: " + player.lastWords();
            state.SkipWithError(why.c_str());
            return;
        }
        if (!player.reportedPeakMegabytes()) {
            const std::string why = "the player said no peak memory as it quit: " + player.lastWords();
            state.SkipWithError(why.c_str());
            return;
        }
        // Started afresh after the tour, the player's own mark at its end is the quit's.
        const double quitting = *player.reportedPeakMegabytes();
        const double peak = std::max(quitting, highest);
        const double over = peak - *empty, drift = afterRound[kRounds] - afterRound[2];
        state.counters["empty_mb"] = *empty;
        state.counters["peak_mb"] = peak;
        state.counters["over_mb"] = over;
        state.counters["round2_mb"] = afterRound[2];
        state.counters["round20_mb"] = afterRound[kRounds];
        std::fprintf(stderr,
                     "\nThe player over every scene, %d rounds (MB): empty window and VM %.1f, player's peak %.1f "
                     "(%.1f above), after round 1 %.1f, round 2 %.1f, round 10 %.1f, round 20 %.1f\n",
                     kRounds, *empty, peak, over, afterRound[1], afterRound[2], afterRound[kRounds / 2],
                     afterRound[kRounds]);
        std::vector<std::pair<double, std::string>> heaviest;
        for (const auto& [name, mark] : scenePeaks) heaviest.emplace_back(mark, name);
        std::sort(heaviest.rbegin(), heaviest.rend());
        std::fprintf(stderr,
                     "The quit's peak %.1f; the heaviest scenes by their peaks over the rounds (MB):", quitting);
        for (size_t i = 0; i < std::min<size_t>(heaviest.size(), 5); ++i) {
            std::fprintf(stderr, " %s %.1f;", heaviest[i].second.c_str(), heaviest[i].first);
        }
        std::fprintf(stderr, "\n");
        std::string misses;
        if (over > kMostOverEmpty) misses += " the player's peak is over 80 MB above the empty window;";
        if (drift > kMostDrift) misses += " twenty rounds end over 4 MB above the second;";
        if (!misses.empty()) state.SkipWithError(("MISSES:" + misses).c_str());
    }
}

// One tour takes minutes: once.
BENCHMARK(playerMemory)->Name("player/memory")->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace bench
