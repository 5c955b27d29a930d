/*
 * Drives the shared download manager against a server whose routes are lambdas in the fixture. A
 * test hands the manager a Listener, a URL and sometimes a save path and tag; the answer comes
 * back as a delegate call, is stored as a Heard value, and the test waits for it and compares it.
 * The gated routes hold a transfer open at a known point until release is opened, so states in
 * mid-transfer can be checked without sleeping. TearDown opens that gate first and then waits for
 * the workers, so no download runs on into the next test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "TestServer.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/core/Files.h"
#include "support/CacheManager.h"
#include "support/DownloadManager.h"

namespace {

using QZSupports::QZCacheManager;
using QZSupports::QZDownloadManager;
using QZSupports::QZDownloadManagerDelegate;
using QZSupports::QZThread;

// One answer as a listener got it. A failure has no path, so savePath is "" there, and the
// defaulted comparison lets a test check all four fields at once.
struct Heard {
    std::string what, url, savePath;
    int tag;
    bool operator==(const Heard&) const = default;
};

// GoogleTest finds this through the type's namespace and uses it in failure messages, also for the
// elements of a vector; without it they would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << heard.what << " " << heard.url << " " << heard.savePath << " " << heard.tag;
}

/// Writes down the answers it hears, from whichever thread; a destroyed listener that is called trips the sanitizer.
class Listener : public QZDownloadManagerDelegate {
public:
    void downloadDidFail(const std::string& url, int tag) override { note({"failed", url, "", tag}); }
    void downloadDidFinish(const std::string& url, const std::string& savePath, int tag) override {
        note({"finished", url, savePath, tag});
    }

    /// False when fewer than `count` answers came in time.
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        // The predicate is checked before sleeping and after each wake, so answers that came
        // before this call count too and a spurious wake does not end the wait.
        return changed_.wait_for(lock, kPatience, [&] { return heard_.size() >= count; });
    }
    // Returns a copy, so a test can compare it while workers go on adding answers.
    std::vector<Heard> heard() {
        std::lock_guard lock(mutex_);
        return heard_;
    }

    /// Runs inside each answer, with no lock of the listener's held.
    std::function<void(Listener*, const Heard&)> onAnswer;

private:
    void note(const Heard& heard) {
        // The hook runs before the answer is stored, so when waitFor has counted an answer, its
        // hook has returned. It runs outside the lock because it may call the manager, which can
        // answer this same listener on the same thread; note would then lock a std::mutex that the
        // thread already holds.
        if (onAnswer) onAnswer(this, heard);
        std::lock_guard lock(mutex_);
        heard_.push_back(heard);
        // Notifying under the lock keeps a waiter from returning, and the test from destroying the
        // listener, while notify_all still uses changed_.
        changed_.notify_all();
    }

    // Guards heard_ only. onAnswer is read without it, so set the hook before the listener is
    // handed to the manager.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Heard> heard_;
};

class DownloadManager : public testing::Test {
protected:
    void SetUp() override {
        // The resource root and the cache path live in shared objects, so each test points them at
        // its own temporary folders.
        engine::FileUtils::instance().setResourceRoot(package.path());
        QZCacheManager::shareManager()->setCachePath(cache.path());
    }
    void TearDown() override {
        // A worker receiving from /gated or /slow cannot finish while the gate is closed, and the
        // wait below would run out.
        release.open();
        EXPECT_TRUE(QZThread::waitForWorkers(kPatience)) << "a worker is still running";
        EXPECT_EQ(manager->runningDownloads(), 0u);
    }

    /// Bounded: the file a worker is writing, once it holds `size` bytes.
    bool waitForFileSize(const std::string& path, std::uintmax_t size) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        std::error_code error;
        // While the file does not exist, file_size sets the error instead of throwing, and the
        // loop goes on. Only the exact size counts: a file that has already grown past it is
        // waited for until the deadline.
        while (std::filesystem::file_size(path, error) != size || error) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }

    LogCapture log;
    TempFolder package, cache, files;
    QZDownloadManager* manager = QZDownloadManager::shareManager();
    // Raised on the server's threads and read by the test, hence atomic.
    std::atomic<int> hits{0};
    Gate release;
    // Declared last and so destroyed first, while hits and release, which the routes use, still
    // exist.
    TestServer server{[this](httplib::Server& routes) {
        routes.Get("/pizza", [this](const auto&, auto& response) {
            ++hits;
            response.set_content("pizza", "text/plain");
        });
        routes.Get("/gated", [this](const auto&, auto& response) {
            ++hits;
            release.wait();
            response.set_content("pizza", "text/plain");
        });
        routes.Get("/missing", [](const auto&, auto& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        routes.Get("/slow", [this](const auto&, httplib::Response& response) {
            response.set_content_provider(8, "text/plain",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The answer promises 8 bytes. The call at offset 0
                                              // sends 4 at once; the next one, at offset 4, waits
                                              // for the gate before it sends the rest.
                                              if (offset > 0) release.wait();
                                              return sink.write("OLD!", 4);
                                          });
        });
        routes.Get(R"(/item/(\d+))", [](const httplib::Request& request, auto& response) {
            response.set_content("item " + request.matches[1].str(), "text/plain");
        });
    }};
};

TEST_F(DownloadManager, OneTransferServesEveryListenerOfAURLWithTheFirstPathAndTag) {
    Listener first, second;
    const std::string url = server.url("/gated");
    // The closed gate keeps this transfer running until the second listener has been added; with
    // /pizza it could be over by then.
    manager->addDownloadURL(&first, url, files / "first.txt", 7);
    manager->addDownloadURL(&second, url, files / "second.txt", 9);
    EXPECT_EQ(manager->runningDownloads(), 1u);
    release.open();
    ASSERT_TRUE(first.waitFor(1) && second.waitFor(1));

    const Heard expected{"finished", url, files / "first.txt", 7};
    EXPECT_EQ(first.heard(), std::vector{expected});
    EXPECT_EQ(second.heard(), std::vector{expected});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(files.read("first.txt"), "pizza");
    EXPECT_FALSE(std::filesystem::exists(files / "second.txt"));
}

TEST_F(DownloadManager, SavesToTheURLsCacheFileByDefault) {
    Listener listener;
    const std::string url = server.url("/pizza");
    manager->addDownloadURL(&listener, url);
    ASSERT_TRUE(listener.waitFor(1));
    const std::string path = QZCacheManager::shareManager()->fullFilePathForURL(url);
    // With no path and no tag passed, the answer names the URL's cache file and tag 0.
    EXPECT_EQ(listener.heard(), (std::vector<Heard>{{"finished", url, path, 0}}));
    std::string body;
    EXPECT_TRUE(QZCacheManager::shareManager()->getDataForKey(url, body));
    EXPECT_EQ(body, "pizza");
}

TEST_F(DownloadManager, AnErrorPageFailsEveryListenerAndIsNotCached) {
    Listener first, second;
    const std::string url = server.url("/missing");
    manager->addDownloadURL(&first, url, {}, 3);
    manager->addDownloadURL(&second, url, {}, 4);
    ASSERT_TRUE(first.waitFor(1) && second.waitFor(1));
    EXPECT_EQ(first.heard(), (std::vector<Heard>{{"failed", url, "", 3}}));
    EXPECT_EQ(second.heard(), (std::vector<Heard>{{"failed", url, "", 3}}));
    // The 404 came with a body, so this shows that the error text was not left behind as the
    // cached file.
    EXPECT_FALSE(std::filesystem::exists(QZCacheManager::shareManager()->fullFilePathForURL(url)));
}

TEST_F(DownloadManager, CancellingTheOnlyListenerStopsTheTransferSilentlyAndKeepsThePartialFile) {
    Listener listener, other;
    const std::string url = server.url("/slow");
    manager->addDownloadURL(&listener, url, files / "partial.txt");
    manager->addDownloadURL(&other, server.url("/pizza"), files / "other.txt");
    // Four bytes on disk prove that the transfer is under way and stands at the gate before
    // anything is cancelled.
    ASSERT_TRUE(waitForFileSize(files / "partial.txt", 4));

    manager->cancelDelegateForURL(&listener, server.url("/pizza"));  // not one of its URLs: changes nothing
    // /pizza may or may not be over by now: 2 running and 0 heard, or 1 running and 1 heard, both
    // make 2.
    EXPECT_EQ(manager->runningDownloads() + other.heard().size(), 2u);
    manager->cancelDelegate(&listener);
    ASSERT_TRUE(other.waitFor(1));
    // The gate is still closed, so a cancelled download leaves the count without waiting for the
    // rest of its body.
    EXPECT_EQ(manager->runningDownloads(), 0u);
    // Lets the server send its second piece; if it still reached the file, that would read
    // "OLD!OLD!".
    release.open();
    EXPECT_TRUE(QZThread::waitForWorkers(kPatience));
    EXPECT_EQ(listener.heard(), std::vector<Heard>{});
    EXPECT_EQ(files.read("partial.txt"), "OLD!");
}

TEST_F(DownloadManager, ListenersMayCallTheManagerFromTheirAnswers) {
    Listener listener;
    const std::string again = server.url("/item/2");
    listener.onAnswer = [&](Listener* self, const Heard& heard) {
        // The hook also runs for the answer to the second URL; without this return it would add
        // that URL again without end.
        if (heard.url == again) return;
        manager->cancelDelegate(self);
        manager->addDownloadURL(self, again, files / "again.txt", 2);
        manager->cancelDelegateForURL(self, server.url("/item/3"));
    };
    manager->addDownloadURL(&listener, server.url("/item/1"), files / "first.txt", 1);
    ASSERT_TRUE(listener.waitFor(2));
    EXPECT_EQ(listener.heard()[1], (Heard{"finished", again, files / "again.txt", 2}));
    EXPECT_EQ(files.read("again.txt"), "item 2");
}

TEST_F(DownloadManager, PackagedURLsAreAnsweredDuringTheCallWithoutDeadlock) {
    package.write("menu.txt", "pizza");
    Listener listener;
    // Runs on the test's own thread, inside addDownloadURL, so the manager must not hold a
    // non-recursive lock while it answers.
    listener.onAnswer = [&](Listener* self, const Heard&) { manager->cancelDelegate(self); };
    manager->addDownloadURL(&listener, "bundle://menu.txt", files / "menu.txt", 5);
    // Read without waitFor, because the answer has to be there when addDownloadURL returns.
    EXPECT_EQ(listener.heard(), (std::vector<Heard>{{"finished", "bundle://menu.txt", files / "menu.txt", 5}}));
    manager->addDownloadURL(&listener, "bundle://nothing.txt", {}, 6);
    EXPECT_EQ(listener.heard().back(), (Heard{"failed", "bundle://nothing.txt", "", 6}));
    log.expectOneError("nothing.txt");
}

// Three threads add listeners, cancel and destroy some of them at once, while workers finish downloads and some
// listeners add themselves again from inside their answers. Every listener that lives hears each of its URLs once.
TEST_F(DownloadManager, ManyDownloadsAddedCancelledAndFinishedAtOnce) {
    constexpr int kThreads = 3, kRounds = 60, kSharedUrls = 8;
    struct Kept {
        std::unique_ptr<Listener> listener;
        // Starts at 1 for the add made by drive. The hook raises it on whichever thread answers,
        // hence atomic.
        std::atomic<int> adds{1};
    };
    // One vector per thread needs no lock. The unique_ptr keeps each Kept at a fixed address while
    // its vector grows, since a hook holds a pointer to adds.
    std::vector<std::vector<std::unique_ptr<Kept>>> kept(kThreads);
    auto drive = [&](int thread) {
        std::vector<std::unique_ptr<Kept>>& mine = kept[thread];
        for (int round = 0; round < kRounds; ++round) {
            auto entry = std::make_unique<Kept>();
            entry->listener = std::make_unique<Listener>();
            if (round % 4 == 0) {
                // Each number is used once and lies above the shared ones, 0 to 7: thread 1 in
                // round 8 asks for /item/2008.
                const std::string again = server.url("/item/" + std::to_string(1000 * (thread + 1) + round));
                entry->listener->onAnswer = [this, again, adds = &entry->adds](Listener* self, const Heard& heard) {
                    if (heard.url == again) return;
                    ++*adds;
                    manager->addDownloadURL(self, again, {}, 0);
                };
            }
            manager->addDownloadURL(entry->listener.get(), server.url("/item/" + std::to_string(round % kSharedUrls)));
            mine.push_back(std::move(entry));
            // Every third listener is cancelled soon after and destroyed at once.
            if (round % 3 == 2) {
                // The entry of the round before: round 2 takes round 1's, round 5 takes round 4's.
                // The manager was given a raw pointer, so cancelling must come before the reset,
                // and no answer may arrive after cancelDelegate returns.
                Kept& victim = *mine[mine.size() - 2];
                manager->cancelDelegate(victim.listener.get());
                victim.listener.reset();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(drive, thread);
    for (std::thread& thread : threads) thread.join();

    ASSERT_TRUE(QZThread::waitForWorkers(kPatience));
    EXPECT_EQ(manager->runningDownloads(), 0u);
    int survivors = 0;
    for (auto& mine : kept) {
        for (auto& entry : mine) {
            if (!entry->listener) continue;
            ++survivors;
            ASSERT_TRUE(entry->listener->waitFor(static_cast<std::size_t>(entry->adds.load())));
            const std::vector<Heard> heard = entry->listener->heard();
            EXPECT_EQ(heard.size(), static_cast<std::size_t>(entry->adds.load()));
            for (const Heard& answer : heard) EXPECT_EQ(answer.what, "finished") << answer;
        }
    }
    // Each thread destroys 20 of its 60 listeners, so 120 of 180 are left.
    EXPECT_EQ(survivors, kThreads * kRounds * 2 / 3);
}

}  // namespace
