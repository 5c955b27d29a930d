// A program of its own, started with extra environment variables, its output read line by line as it comes; for
// timing and measuring the player and the empty window from outside.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// Asks a host program to say its own peak memory as it ends. The system's account of a child's peak is no use for
/// it: a child started from this process counts this process's peak as its own.
inline constexpr const char* kAskPeak = "BRELO_REPORT_PEAK=1";

class Program {
public:
    /// Starts `line` with `environment` ("NAME=VALUE") added to this process's; both streams of the program come
    /// through `nextLine`. `started()` is false, with the reason in `error()`, if it cannot start.
    Program(std::vector<std::string> line, const std::vector<std::string>& environment);
    /// Kills the program if it still runs.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    [[nodiscard]] const std::string& name() const { return line_[0]; }
    [[nodiscard]] const std::string& error() const { return error_; }

    /// The next line the program writes, without its end; nullopt once it has closed its output, or said nothing
    /// for `patienceMilliseconds`. The line of its peak memory is kept for `reportedPeakMegabytes` instead.
    [[nodiscard]] std::optional<std::string> nextLine(int patienceMilliseconds);
    /// A field of /proc/PID/status in megabytes ("VmRSS", "VmHWM"), while the program runs; 0 if it cannot be read.
    [[nodiscard]] double statusMegabytes(const std::string& field) const;
    /// Starts the program's highest resident memory (VmHWM) afresh from what it holds now.
    void restartPeak() const;
    /// Asks the program to end (SIGTERM); `wait` then reads what it still says and waits for it.
    void stop();
    /// Waits for the program's end, reading what it still says; true if it exited with 0.
    bool wait();
    /// The highest resident memory of the program's whole run, in MB, as it said so itself before it ended (a host
    /// program does when started with kAskPeak); nullopt if it said none.
    [[nodiscard]] std::optional<double> reportedPeakMegabytes() const { return reportedPeak_; }
    /// The last words the program said, for an error message.
    [[nodiscard]] std::string lastWords() const;

private:
    std::vector<std::string> line_;
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_, said_, error_;
    std::optional<double> reportedPeak_;
};

/// A fresh empty folder, as a first launch finds its data folder; removed with the object.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace bench
