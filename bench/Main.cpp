// Runs the benchmarks, prints the table of every scene, then sets the three ways of drawing sprites side by side: the
// scene graph (a), a hand-written loop with one texture and one draw call (b), and SDL's own renderer (c). The scene
// graph holds when (a) takes at most 1.25 times (b) and less than (c), and drawing an unchanged scene allocates
// nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SceneTable.h"

namespace {

constexpr double kMostOverHandLoop = 1.25;

/// The console's report, keeping each run's time a frame in milliseconds by its name.
class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) failed_ = true;
            std::string name = run.run_name.function_name + "/" + run.run_name.args;
            if (run.run_type == Run::RT_Iteration) times_[name].push_back(run.GetAdjustedRealTime());
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    /// The median of the named runs, or 0 if there were none.
    [[nodiscard]] double median(const std::string& name) const {
        if (auto aggregate = medians_.find(name); aggregate != medians_.end()) return aggregate->second;
        auto found = times_.find(name);
        if (found == times_.end() || found->second.empty()) return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }
    [[nodiscard]] bool anyFailed() const { return failed_; }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
    bool failed_ = false;
};

/// Prints the comparison; false when the scene graph misses its mark.
bool compare(const Collector& runs) {
    std::printf("\nFrames of moving, turning 32-pixel sprites from 16 pictures at 640x960 (median, ms):\n");
    std::printf("%-10s %14s %14s %14s %10s %10s\n", "sprites", "(a) scene", "(b) by hand", "(c) SDL", "(a)/(b)",
                "(c)/(b)");
    bool holds = true;
    for (const char* count : {"200", "2000"}) {
        double a = runs.median(std::string("sprites/scene_graph/") + count);
        double b = runs.median(std::string("sprites/hand_loop/") + count);
        double c = runs.median(std::string("sprites/sdl_renderer/") + count);
        if (a == 0 && b == 0 && c == 0) continue;
        std::printf("%-10s %14.3f %14.3f %14.3f %10.2f %10.2f", count, a, b, c, b > 0 ? a / b : 0, b > 0 ? c / b : 0);
        if (a > 0 && b > 0 && c > 0) {
            bool good = a <= kMostOverHandLoop * b && a < c;
            holds = holds && good;
            std::printf("  %s", good ? "holds" : "MISSES: (a) must be within 1.25 (b) and below (c)");
        }
        std::printf("\n");
    }
    return holds;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);
    // A software rasteriser with a fixed number of threads gives the same figures on a machine whose other cores are
    // busy with other work; set LP_NUM_THREADS to choose another.
    setenv("LP_NUM_THREADS", "4", 0);
    // Repetitions taken in turns, so that a busy moment of the machine does not fall on one way alone.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5", interleave = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true", minTime = "--benchmark_min_time=0.2";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data(), minTime.data()});
    bench::registerSceneTable();
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return EXIT_FAILURE;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    bench::printSceneTable();
    bool holds = compare(collector);
    return holds && !collector.anyFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
