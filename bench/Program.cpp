/*
 * Starts another program with its stdout and stderr joined in one pipe and follows it to its end.
 * Bytes read by nextLine go into pending_, which is cut into lines, and into said_, from which
 * lastWords takes its tail. wait drains the pipe through nextLine before it reaps the child, and
 * the destructor kills first and then calls wait. A pid_ above 0 marks a child not yet reaped, and
 * an output_ of 0 or more a pipe still open. DataFolder is separate: a temporary folder that lives
 * as long as its object.
 */
#include "Program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

extern char** environ;

namespace bench {

namespace {

// How much of a program's last words an error shows.
constexpr size_t kMostSaid = 400;
constexpr int kGiveUpMilliseconds = 60'000;

/// The megabytes of a line "peak memory N kB", as a host program says its peak; nullopt for any other line.
std::optional<double> peakSaid(const std::string& line) {
    constexpr std::string_view kStart = "peak memory ", kEnd = " kB";
    if (!line.starts_with(kStart) || !line.ends_with(kEnd)) return std::nullopt;
    const char* first = line.data() + kStart.size();
    const char* last = line.data() + line.size() - kEnd.size();
    long kilobytes = 0;
    const auto [stop, problem] = std::from_chars(first, last, kilobytes);
    // The number must fill the whole gap and be positive: "peak memory 2048 kB" gives 2.0, while
    // "peak memory 20x kB" stops at the x and stays an ordinary line.
    if (problem != std::errc() || stop != last || kilobytes <= 0) return std::nullopt;
    return static_cast<double>(kilobytes) / 1024;
}

}  // namespace

Program::Program(std::vector<std::string> line, const std::vector<std::string>& environment) : line_(std::move(line)) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        error_ = "no pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack close-on-exec, so the child keeps these two and loses the
    // pipe's original ends.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    std::vector<char*> arguments;
    for (auto& argument : line_) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    // posix_spawn takes pointers to non-const characters, so the const strings are copied; the
    // copy must stay unchanged until the spawn.
    std::vector<std::string> added = environment;
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    for (auto& variable : added) variables.push_back(variable.data());
    variables.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its writing end, or the pipe would never report its end after the
    // child is gone.
    close(pipe[1]);
    if (spawned != 0) {
        close(pipe[0]);
        pid_ = -1;
        error_ = "cannot start " + line_[0];
        return;
    }
    output_ = pipe[0];
}

Program::~Program() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        wait();
    }
    if (output_ >= 0) close(output_);
}

std::optional<std::string> Program::nextLine(int patienceMilliseconds) {
    for (;;) {
        if (const size_t end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (std::optional<double> peak = peakSaid(line)) {
                reportedPeak_ = peak;
                continue;
            }
            return line;
        }
        if (output_ < 0) return std::nullopt;
        pollfd readable{output_, POLLIN, 0};
        const int ready = poll(&readable, 1, patienceMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        // A timeout leaves output_ open, which is how wait tells silence from a closed pipe. Each
        // poll starts the patience afresh, so even part of a line extends it.
        if (ready <= 0) return std::nullopt;
        char buffer[4096];
        const ssize_t count = read(output_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            close(output_);
            output_ = -1;
            // What is left without a line's end comes out as a last line.
            if (!pending_.empty()) pending_ += '\n';
            continue;
        }
        pending_.append(buffer, static_cast<size_t>(count));
        said_.append(buffer, static_cast<size_t>(count));
        // Trimming only past twice the limit spares an erase on every read: 900 characters are cut
        // to the last 400, 700 are left alone.
        if (said_.size() > 2 * kMostSaid) said_.erase(0, said_.size() - kMostSaid);
    }
}

double Program::statusMegabytes(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string word; status >> word;) {
        if (word == field + ":") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

void Program::restartPeak() const {
    std::ofstream("/proc/" + std::to_string(pid_) + "/clear_refs") << "5";
}

void Program::stop() {
    if (pid_ > 0) kill(pid_, SIGTERM);
}

bool Program::wait() {
    if (pid_ <= 0) return false;
    // Read to the end, so that the program's last words find somewhere to go; one that says nothing for a minute
    // without ending has hung.
    while (nextLine(kGiveUpMilliseconds)) {
    }
    // Still open here means that nextLine gave up, so the kill keeps waitpid from blocking on a
    // hung program.
    if (output_ >= 0) kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the number may pass to another process; -1 keeps stop and the destructor from
    // signalling it.
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Program::lastWords() const {
    // The min keeps the start from going below zero: 150 characters are returned whole, 700 from
    // index 300.
    return said_.substr(said_.size() - std::min(said_.size(), kMostSaid));
}

DataFolder::DataFolder() {
    // mkdtemp writes the chosen name over the X's in place; if it fails, path_ stays empty and the
    // destructor removes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-data-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
