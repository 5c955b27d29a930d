// The player's start: from starting the program to the title's first frame on screen, against the same window with
// an empty Java VM showing one frame. Both run as programs of their own, in turns; the player may take at most three
// times as long, by the medians of the runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

namespace {

constexpr double kMostOverEmpty = 3;
constexpr int kRuns = 7;
// A program that has shown nothing by then has hung.
constexpr int kGiveUpMilliseconds = 60'000;
// How much of a failed program's last words the error shows.
constexpr size_t kMostSaid = 400;

using Clock = std::chrono::steady_clock;

/// The environment of this process, with the players told to report their first frame and quit.
std::vector<char*> quittingEnvironment() {
    static std::string quit = "BRELO_QUIT_AFTER_FIRST_FRAME=1";
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    variables.push_back(quit.data());
    variables.push_back(nullptr);
    return variables;
}

/// Whether the output so far holds the line of the first frame.
bool showsFirstFrame(const std::string& output) {
    return output.starts_with("first frame\n") || output.find("\nfirst frame\n") != std::string::npos;
}

/// Runs `line` to its end; the seconds from starting it to the line "first frame" on its output, or nullopt, with
/// the reason in `error`, if it shows none or fails.
std::optional<double> secondsToFirstFrame(std::vector<std::string> line, std::string& error) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the program says on either stream stays out of the table, and tells why it failed.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    std::vector<char*> arguments;
    for (auto& argument : line) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    std::vector<char*> environment = quittingEnvironment();
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (spawned != 0) {
        close(pipe[0]);
        error = "cannot start " + line[0];
        return std::nullopt;
    }
    std::optional<double> seconds;
    std::string output;
    pollfd readable{pipe[0], POLLIN, 0};
    // Read to the end, so that the program's last words after the frame find somewhere to go.
    for (;;) {
        if (poll(&readable, 1, kGiveUpMilliseconds) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t count = read(pipe[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        output.append(buffer, static_cast<size_t>(count));
        if (!seconds && showsFirstFrame(output)) seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    close(pipe[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string said = output.substr(output.size() - std::min<size_t>(output.size(), kMostSaid));
    if (!seconds) {
        error = line[0] + " showed no first frame: " + said;
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = line[0] + " failed after its first frame: " + said;
        return std::nullopt;
    }
    return seconds;
}

/// A fresh data folder for each start of the player, as on the first launch.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "start-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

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
