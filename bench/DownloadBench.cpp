// A large download to a file against a bare libcurl transfer of the same bytes, in the same run: the downloader
// must keep up (at most 1.2 times as long), hold the body nowhere in memory, and leave no thread or handle behind.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/DownloadManager.h"

namespace {

constexpr std::size_t kBodySize = 100u << 20;
constexpr std::size_t kMegabyte = 1u << 20;

/// Serves kBodySize bytes to every connection on the loopback address, from one small buffer.
class BulkServer {
public:
    // The address keeps port 0, so the system picks a free port and getsockname tells which. The
    // thread starts last, when the listening socket and the port are already set.
    BulkServer() : listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 8);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    BulkServer(const BulkServer&) = delete;
    BulkServer& operator=(const BulkServer&) = delete;
    // The shutdown wakes the thread out of accept with an error, which ends its loop. The
    // descriptor is closed only after the join, so the thread never works on a number that has
    // been reused.
    ~BulkServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }

    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/bulk.bin"; }

private:
    // Answers one client at a time, whatever path it asks for, until accept fails. The server
    // shares the process whose resident size is measured, so it sends one megabyte block over and
    // over rather than holding the whole body.
    void serve() {
        const std::vector<char> block(kMegabyte, 'p');
        for (int client; (client = ::accept(listener_, nullptr, nullptr)) >= 0; ::close(client)) {
            std::string request;
            char buffer[4096];
            // A request may arrive in pieces; the blank line marks the end of its headers.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            const std::string head =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kBodySize) + "\r\nConnection: close\r\n\r\n";
            // MSG_NOSIGNAL turns a client that hung up into an error instead of a SIGPIPE that
            // would end the process. The continue still runs the loop's close of the client.
            if (::send(client, head.data(), head.size(), MSG_NOSIGNAL) < 0) continue;
            for (std::size_t sent = 0; sent < kBodySize;) {
                const ssize_t step =
                    ::send(client, block.data(), std::min(block.size(), kBodySize - sent), MSG_NOSIGNAL);
                if (step <= 0) break;
                // A send may take less than it was offered, so only what it took is counted.
                sent += static_cast<std::size_t>(step);
            }
        }
    }

    int listener_;
    int port_ = 0;
    std::thread thread_;
};

// libcurl expects the number of bytes handled and aborts the transfer on any other; fwrite counts
// items, hence the multiplication.
std::size_t writeToFile(char* bytes, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(bytes, size, count, static_cast<std::FILE*>(file)) * size;
}

/// The yardstick: one easy handle writing straight to a file.
bool bareTransfer(const std::string& url, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeToFile);
    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    // The fclose stands first so that it runs after a failed transfer too; it also flushes, so a
    // late write error counts as a failure.
    return std::fclose(file) == 0 && result == CURLE_OK;
}

// Turns the downloader's callbacks into a blocking wait. The flag is kept under the mutex, so a
// result that comes before wait is called is not lost.
class Finished : public QZSupports::QZDownloadManagerDelegate {
public:
    void downloadDidFail(const std::string&, int) override { end(false); }
    void downloadDidFinish(const std::string&, const std::string&, int) override { end(true); }
    bool wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ended_; });
        return succeeded_;
    }

private:
    void end(bool succeeded) {
        std::lock_guard lock(mutex_);
        ended_ = true, succeeded_ = succeeded;
        // Notifying under the lock keeps the waiter from returning, and destroying this object,
        // while the condition variable is still in use.
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ended_ = false, succeeded_ = false;
};

bool downloaderTransfer(const std::string& url, const std::string& path) {
    // The listener lives on this stack frame, so the function must not return before a callback
    // has come.
    Finished listener;
    QZSupports::QZDownloadManager::shareManager()->addDownloadURL(&listener, url, path);
    return listener.wait();
}

// Counting the open files opens the folder itself, which adds one to each census and cancels out
// when two are compared. A folder that cannot be opened counts as empty.
std::size_t entriesIn(const char* folder) {
    std::error_code error;
    auto entries = std::filesystem::directory_iterator(folder, error);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

using Census = std::pair<std::size_t, std::size_t>;

/// Threads and open files of the process.
Census threadsAndFiles() {
    return {entriesIn("/proc/self/task"), entriesIn("/proc/self/fd")};
}

/// The same, once the workers have had their chance to go: a thread lingers a moment after its work.
Census threadsAndFilesAfterWork(Census expected) {
    QZSupports::QZThread::waitForWorkers(std::chrono::seconds(10));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    Census now = threadsAndFiles();
    // The poll also gives the server time to close its end of the last connection. It stops as
    // soon as both counts match, or after two seconds.
    while (now != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
        now = threadsAndFiles();
    }
    return now;
}

/// The resident size in bytes: now, or its peak since the last reset.
std::size_t residentBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives these fields in kB: a line with 2048 kB yields 2048 * 1024 = 2097152
        // bytes. stoul skips the blanks before the number and stops at the unit.
        if (line.starts_with(field)) return std::stoul(line.substr(std::string_view(field).size())) * 1024;
    }
    return 0;
}

void resetPeakResidentSize() {
    // Writing 5 sets the peak, VmHWM, back to the current resident size, so that the next reading
    // covers one download alone.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_DownloadToFile(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_ALL);
    BulkServer server;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brelo-download-bench";
    std::filesystem::create_directories(folder);
    const std::string bare = folder / "bare.bin", ours = folder / "ours.bin";
    using Clock = std::chrono::steady_clock;
    double bestBare = 1e9, bestOurs = 1e9, peakGrowth = 0;
    std::size_t leftThreads = 0, leftFiles = 0;
    bool complete = true;
    // Taken once the server runs, so its thread and listening socket belong to the baseline, but
    // before the first download, so whatever the downloader keeps counts as left behind.
    const Census before = threadsAndFiles();

    int round = 0;
    for (auto _ : state) {
        // Alternate which goes first, so that neither always meets a warm page cache.
        for (int turn = 0; turn < 2; ++turn) {
            // Both transfers write a new file, and at most one body lies on the disk at a time.
            std::filesystem::remove(bare), std::filesystem::remove(ours);
            // Round 0 runs the bare transfer first, round 1 the downloader, and so on in turn.
            if ((turn + round) % 2 == 0) {
                const auto start = Clock::now();
                complete &= bareTransfer(server.url(), bare);
                bestBare = std::min(bestBare, std::chrono::duration<double>(Clock::now() - start).count());
            } else {
                resetPeakResidentSize();
                const std::size_t resident = residentBytes("VmRSS:");
                const auto start = Clock::now();
                complete &= downloaderTransfer(server.url(), ours);
                bestOurs = std::min(bestOurs, std::chrono::duration<double>(Clock::now() - start).count());
                const std::size_t peak = residentBytes("VmHWM:");
                // The sizes are unsigned, so a peak below the starting size must count as 0 rather
                // than wrap around.
                peakGrowth = std::max(peakGrowth, peak > resident ? double(peak - resident) : 0.0);
                complete &= std::filesystem::file_size(ours) == kBodySize;
                const Census after = threadsAndFilesAfterWork(before);
                // The same guard by another way: 7 threads before and 9 after give 2, while 7
                // before and 6 after give 7 - 7 or 6 - 6, never a negative number.
                leftThreads = std::max(leftThreads, after.first - std::min(after.first, before.first));
                leftFiles = std::max(leftFiles, after.second - std::min(after.second, before.second));
            }
        }
        ++round;
    }
    std::filesystem::remove_all(folder);

    // The best round of each side is compared, which leaves out rounds slowed by other work: 0.11
    // s against 0.10 s gives 1.1 and passes.
    const double ratio = bestOurs / bestBare;
    state.counters["bare_s"] = bestBare;
    state.counters["downloader_s"] = bestOurs;
    state.counters["ratio"] = ratio;
    state.counters["downloader_MBps"] = double(kBodySize) / kMegabyte / bestOurs;
    state.counters["peak_growth_MB"] = peakGrowth / kMegabyte;
    state.counters["threads_left"] = double(leftThreads);
    state.counters["files_left"] = double(leftFiles);
    // Completeness comes first, since the other figures mean little after a broken transfer; only
    // the first miss is reported.
    if (!complete) {
        state.SkipWithError("a transfer failed or came short");
    } else if (ratio > 1.2) {
        state.SkipWithError("the downloader took more than 1.2 times a bare transfer");
    } else if (peakGrowth > 0.25 * kBodySize) {
        state.SkipWithError("the download was held in memory");
    } else if (leftThreads || leftFiles) {
        state.SkipWithError("a finished download left a thread or a handle behind");
    }
}
BENCHMARK(BM_DownloadToFile)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
