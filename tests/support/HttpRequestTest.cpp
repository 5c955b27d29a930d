#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "TestServer.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/core/Files.h"
#include "support/HttpRequest.h"
#include "support/UrlEncoding.h"

namespace {

using QZSupports::QZHttpRequest;
using QZSupports::QZHttpRequestDelegate;
using QZSupports::QZThread;

/// Writes down what a request tells, from whichever thread.
class Recorder : public QZHttpRequestDelegate {
public:
    void requestDidStarted(QZHttpRequest*) override { note("started"); }
    void progressDidChanged(QZHttpRequest* request) override {
        std::lock_guard lock(mutex_);
        progress_.push_back(request->getCurrentProgress());
        // Called with mutex_ held, unlike the other callbacks' work after it: a hook must not use
        // this Recorder's accessors, nor do anything that makes the request report back on the
        // same thread, or it would lock the mutex twice.
        if (onProgress) onProgress(request);
    }
    void requestDidFinished(QZHttpRequest* request) override { end("finished", request); }
    void requestDidFailed(QZHttpRequest* request) override { end("failed", request); }

    /// "finished" or "failed", or empty when neither came in time.
    std::string waitForEnd() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kPatience, [this] { return !ends_.empty(); });
        // Gives the first end only; ends() shows whether a second one followed.
        return ends_.empty() ? std::string() : ends_.front();
    }
    // Starts and ends in the order they came; progress is kept apart.
    std::vector<std::string> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::string> ends() {
        std::lock_guard lock(mutex_);
        return ends_;
    }
    std::vector<double> progress() {
        std::lock_guard lock(mutex_);
        return progress_;
    }
    std::string body() {
        std::lock_guard lock(mutex_);
        return body_;
    }

    /// Runs inside progressDidChanged, on the worker.
    std::function<void(QZHttpRequest*)> onProgress;

private:
    void note(const std::string& event) {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
    }
    void end(const std::string& event, QZHttpRequest* request) {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
        ends_.push_back(event);
        // Copied during the call and before the waiter wakes, so the test sees the data as it was
        // at the end even if the request is sent again. It is taken on failure too, which lets
        // tests check that no error page comes through.
        body_ = request->getResponseData();
        changed_.notify_all();
    }

    // Guards the lists and body_, which the worker fills while the test reads them. onProgress
    // itself is set before sending.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_, ends_;
    std::vector<double> progress_;
    std::string body_;
};

// Sixteen chunks of 65,536 bytes make a body of 1,048,576 bytes.
constexpr int kBigChunk = 64 * 1024, kBigChunks = 16;

class HttpRequest : public testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setResourceRoot(package.path()); }
    void TearDown() override {
        // Frees a route that is still waiting, so the worker behind it can end within the wait
        // below.
        release.open();
        EXPECT_TRUE(QZThread::waitForWorkers(kPatience)) << "a worker is still running";
    }

    engine::Ref<QZHttpRequest> request(const std::string& path, QZHttpRequestDelegate* delegate = nullptr) {
        return QZHttpRequest::make(path.find("://") == std::string::npos ? server.url(path) : path,
                                   delegate ? delegate : &recorder);
    }

    LogCapture log;
    TempFolder package, files;
    Recorder recorder;
    Gate release;
    Gate stalled;
    // Declared last and so destroyed first, while the gates that its routes use still exist.
    TestServer server{[this](httplib::Server& routes) {
        routes.Get("/hello", [](const auto&, auto& response) { response.set_content("hello, pizza", "text/plain"); });
        routes.Get("/old", [](const auto&, auto& response) { response.set_redirect("/hello"); });
        routes.Get("/to-file", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
        routes.Get("/missing", [](const auto&, auto& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        routes.Post("/form", [](const httplib::Request& request, auto& response) {
            // Echoes header and body in one string, so a single comparison checks both.
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        // Same path as the POST route, so the answer tells which method the request used.
        routes.Get("/form", [](const auto&, auto& response) { response.set_content("GET", "text/plain"); });
        routes.Get("/big", [](const auto&, httplib::Response& response) {
            response.set_content_provider(kBigChunk * kBigChunks, "application/octet-stream",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // Every call sends one whole chunk, so the offset is
                                              // a multiple of its size and picks the letter:
                                              // offset 0 gives 'a', offset 196,608 gives 'd', and
                                              // the last chunk is all 'p'.
                                              const std::string chunk(kBigChunk, char('a' + offset / kBigChunk));
                                              return sink.write(chunk.data(), chunk.size());
                                          });
        });
        // Half of the promised body, then the connection closes.
        routes.Get("/short", [](const auto&, httplib::Response& response) {
            response.set_content_provider(1000, "text/plain",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;
                                              const std::string half(500, 'h');
                                              return sink.write(half.data(), half.size());
                                          });
        });
        // Says nothing until the test lets it.
        routes.Get("/stall", [this](const auto&, auto& response) {
            // Opened before waiting, so a test can tell a silent server from one that was never
            // reached.
            stalled.open();
            release.wait();
            response.set_content("late", "text/plain");
        });
        // A first piece at once, the rest when the test lets it.
        routes.Get("/slow", [this](const auto&, httplib::Response& response) {
            response.set_content_provider(8, "text/plain",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // At offset 0 the first 4 of the 8 promised bytes go
                                              // out; the call at offset 4 waits here.
                                              if (offset > 0) release.wait();
                                              return sink.write("OLD!", 4);
                                          });
        });
        routes.Get("/fresh", [](const auto&, auto& response) { response.set_content("NEW", "text/plain"); });
    }};
};

TEST_F(HttpRequest, FetchesABodyIntoMemoryOrIntoAFile) {
    auto inMemory = request("/hello");
    inMemory->sendRequest();
    EXPECT_EQ(recorder.waitForEnd(), "finished");
    EXPECT_EQ(recorder.body(), "hello, pizza");
    EXPECT_EQ(recorder.events().front(), "started");

    // A fresh recorder, because the first already holds an end and its waitForEnd would return at
    // once.
    Recorder second;
    auto toFile = request("/hello", &second);
    toFile->setFileSavePath(files / "hello.txt");
    toFile->sendRequest();
    EXPECT_EQ(second.waitForEnd(), "finished");
    EXPECT_EQ(files.read("hello.txt"), "hello, pizza");
    // A body saved to a file is not kept in memory as well.
    EXPECT_EQ(second.body(), "");
}

TEST_F(HttpRequest, FollowsRedirectsOnTheWebOnly) {
    // The only Ref the test has is gone at the end of this statement, so a request that was sent
    // has to stay alive by other means until it has reported its end.
    request("/old")->sendRequest();
    EXPECT_EQ(recorder.waitForEnd(), "finished");
    EXPECT_EQ(recorder.body(), "hello, pizza");

    // Neither a URL nor a redirect may reach a local file or another protocol.
    for (const std::string& url :
         {server.url("/to-file"), std::string("file:///etc/hostname"),
          "ftp://127.0.0.1:" + std::to_string(server.port()) + "/", std::string("dict://x/")}) {
        // The ftp URL names the test server's own port, where something does listen, so its
        // failure is not just a refused connection.
        SCOPED_TRACE(url);
        Recorder refused;
        request(url, &refused)->sendRequest();
        EXPECT_EQ(refused.waitForEnd(), "failed");
        EXPECT_EQ(refused.body(), "");
    }
}

TEST_F(HttpRequest, PostsEscapedFormFields) {
    auto post = request("/form");
    post->putPostField("a", "b c");
    post->putPostField("d", "e");
    // Fields are joined in the order they were put, and a space becomes %20 rather than a plus
    // sign.
    EXPECT_EQ(post->getPostData(), "a=b%20c&d=e");
    post->setIsPostMethod(true);
    post->sendRequest();
    EXPECT_EQ(recorder.waitForEnd(), "finished");
    EXPECT_EQ(recorder.body(), "application/x-www-form-urlencoded|a=b%20c&d=e");

    // Without the flag the fields stay home.
    Recorder get;
    auto plain = request("/form", &get);
    plain->putPostField("a", "b");
    plain->sendRequest();
    EXPECT_EQ(get.waitForEnd(), "finished");
    EXPECT_EQ(get.body(), "GET");
}

TEST_F(HttpRequest, ReportsProgressUpToTheWhole) {
    auto big = request("/big");
    big->setFileSavePath(files / "big.bin");
    big->sendRequest();
    ASSERT_EQ(recorder.waitForEnd(), "finished");
    std::vector<double> progress = recorder.progress();
    // Stops the test here on an empty list, where front() and back() below would be undefined.
    ASSERT_FALSE(progress.empty());
    // Equal neighbours are allowed; only a step back fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GE(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(big->getCurrentProgress(), 1.0);
    EXPECT_EQ(std::filesystem::file_size(files / "big.bin"), std::uintmax_t(kBigChunk * kBigChunks));
    // Chunk 3 starts at byte 196,608 and holds only 'd', so the pieces were written in their
    // order.
    EXPECT_EQ(files.read("big.bin").substr(kBigChunk * 3, 2), "dd");
}

TEST_F(HttpRequest, FailuresAreReportedAndAnErrorPageIsNoFile) {
    RefusingPort refusing;
    // fileAfter tells three outcomes apart: nullopt for no file, "" for a file that exists but is
    // empty, and text for what had arrived when the transfer broke off.
    struct Case {
        std::string name, url;
        std::optional<std::string> fileAfter;  // none: no file is left
    } cases[] = {
        {"error status", server.url("/missing"), std::nullopt},
        {"refused connection", refusing.url("/hello"), ""},
        {"body cut short", server.url("/short"), std::string(500, 'h')},
    };
    for (const Case& test : cases) {
        for (bool toFile : {false, true}) {
            SCOPED_TRACE(test.name + (toFile ? " to a file" : " in memory"));
            Recorder failing;
            auto failed = request(test.url, &failing);
            if (toFile) failed->setFileSavePath(files / "page.txt");
            failed->sendRequest();
            EXPECT_EQ(failing.waitForEnd(), "failed");
            // A failure must be told once, not once for the status and again for the transfer.
            EXPECT_EQ(failing.ends().size(), 1u);
            if (toFile) {
                EXPECT_EQ(std::filesystem::exists(files / "page.txt"), test.fileAfter.has_value());
                if (test.fileAfter) {
                    EXPECT_EQ(files.read("page.txt"), *test.fileAfter);
                }
                // Otherwise a file left by one case would be found by the exists check of the
                // next. Removing a file that is not there is no error.
                std::filesystem::remove(files / "page.txt");
            }
            EXPECT_NE(failing.body(), "no such page");
        }
    }
}

TEST_F(HttpRequest, GivesUpAtItsTimeOut) {
    auto slow = request("/stall");
    slow->setTimeout(1);
    slow->sendRequest();
    EXPECT_EQ(recorder.waitForEnd(), "failed");
    // The request did reach the route, so it failed because no answer came and not because it
    // could not connect.
    EXPECT_TRUE(stalled.wait());
}

TEST_F(HttpRequest, PackagedFilesAnswerAtOnceAndStayInThePackage) {
    package.write("menu/tomato.txt", "red and round");
    auto packaged = request("bundle://menu/tomato.txt");
    packaged->sendRequest();
    // Read without waiting: the end must have come before sendRequest returned.
    EXPECT_EQ(recorder.ends(), std::vector<std::string>{"finished"});
    EXPECT_EQ(packaged->getResponseData(), "red and round");
    EXPECT_EQ(QZThread::runningWorkers(), 0);

    package.write("empty.txt", "");
    // An empty file fails like a missing one. The last name starts inside the package, but its
    // first ".." only returns to the root and its second leaves it.
    for (std::string name : {"missing.txt", "empty.txt", "../outside.txt", "/etc/hostname", "menu/../../x"}) {
        SCOPED_TRACE(name);
        Recorder refused;
        request("bundle://" + name, &refused)->sendRequest();
        EXPECT_EQ(refused.ends(), std::vector<std::string>{"failed"});
        log.takeErrors();
    }
}

TEST_F(HttpRequest, WithoutADelegateNothingIsSent) {
    // Made directly, since request() would put the recorder in place of the null.
    auto silent = QZHttpRequest::make(server.url("/hello"), nullptr);
    silent->sendRequest();
    EXPECT_EQ(QZThread::runningWorkers(), 0);
}

// The abandoned worker is still receiving when the request is sent again to the same file: it must touch neither
// the file nor the answer of the new one, and say nothing.
TEST_F(HttpRequest, ACancelledTransferTouchesNothingOfTheNextOne) {
    for (bool toFile : {false, true}) {
        SCOPED_TRACE(toFile ? "to a file" : "in memory");
        // The slow answer holds after its first piece again; the round before let it go.
        release.close();
        Recorder heard;
        Gate firstPiece;
        heard.onProgress = [&](QZHttpRequest*) {
            // Progress may be told before the file exists, so the file round waits for a call that
            // finds it. In memory the first call is enough.
            if (std::filesystem::exists(files / "answer.txt") || !toFile) firstPiece.open();
        };
        auto reused = request("/slow", &heard);
        if (toFile) reused->setFileSavePath(files / "answer.txt");
        reused->sendRequest();
        ASSERT_TRUE(firstPiece.wait());
        reused->cancelRequest();
        // Taken between the cancel and the second send, to tell the starts of the two transfers
        // apart.
        const auto heardBefore = heard.events();

        // The same object, delegate and file serve the second transfer, so anything the old worker
        // still did would show in them.
        reused->setRequestURL(server.url("/fresh"));
        reused->sendRequest();
        ASSERT_EQ(heard.waitForEnd(), "finished");
        // Opened only after the new answer is complete: now the old worker gets its second piece,
        // and a late write or a second end would spoil the checks below. Waiting for the workers
        // makes sure it has had its chance.
        release.open();
        EXPECT_TRUE(QZThread::waitForWorkers(kPatience));

        EXPECT_EQ(heard.ends(), std::vector<std::string>{"finished"});
        EXPECT_EQ(toFile ? files.read("answer.txt") : reused->getResponseData(), "NEW");
        EXPECT_EQ(std::count(heardBefore.begin(), heardBefore.end(), "started"), 1);
        const auto heardAll = heard.events();
        EXPECT_EQ(std::count(heardAll.begin(), heardAll.end(), "started"), 2);
    }
}

TEST_F(HttpRequest, ADelegateMayCancelFromInsideACall) {
    recorder.onProgress = [](QZHttpRequest* request) { request->cancelRequest(); };
    auto cancelled = request("/big");
    cancelled->sendRequest();
    // waitForEnd would only run out its time here, since a cancelled request reports no end.
    EXPECT_TRUE(QZThread::waitForWorkers(kPatience));
    EXPECT_EQ(recorder.ends(), std::vector<std::string>{});
    // The hook cancels in its first call, and no further progress may follow, though the body has
    // 16 chunks.
    EXPECT_EQ(recorder.progress().size(), 1u);
}

TEST(UrlEncoding, EscapesEverythingButUnreservedBytesAndBack) {
    using QZSupports::QZUrlEncoding;
    // The letter ü is two bytes in UTF-8, C3 and BC, and each is escaped by itself.
    EXPECT_EQ(QZUrlEncoding::encoding("b c&d=e/ü~._-"), "b%20c%26d%3De%2F%C3%BC~._-");
    EXPECT_EQ(QZUrlEncoding::decoding("b%20c%26d%3De%2F%C3%BC"), "b c&d=e/ü");
    // A decoded zero byte ends the text, so what follows it is dropped.
    EXPECT_EQ(QZUrlEncoding::decoding("before%00after"), "before");
    // The view covers 4 characters with no terminator after them, so the encoder has to go by the
    // length.
    EXPECT_EQ(QZUrlEncoding::encoding(std::string_view("unterminated", 4)), "unte");
    EXPECT_EQ(QZUrlEncoding::encoding(""), "");
    EXPECT_EQ(QZUrlEncoding::decoding(""), "");
}

}  // namespace
