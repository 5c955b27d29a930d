/*
 * Runs a sprite that loads its picture by URL against a test HTTP server and checks its state, its
 * picture and what its delegate hears. A download is fetched on a worker, and its outcome waits in
 * a queue until a frame on the main thread delivers it; settle() goes through both stages in that
 * order. Cached and packaged pictures skip that path and finish within the call that asks for
 * them. Two gates let a test hold a response back while it removes, redirects or destroys the
 * sprite.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/StageFixture.h"
#include "engine/core/Files.h"
#include "engine/core/MainQueue.h"
#include "kit/QZSpriteWeb.h"
#include "support/CacheManager.h"
#include "support/DownloadManager.h"
#include "support/TestServer.h"

namespace {

using QZSupports::QZCacheManager;
using QZSupports::QZDownloadManager;
using QZSupports::QZThread;
using QZUI::QZSpriteWeb;
using State = QZSpriteWeb::State;

/// What the sprite says, and on which thread.
class Outcome : public QZUI::QZSpriteWebDelegate {
public:
    void spriteWebDidFail(QZSpriteWeb*) override { note("failed"); }
    void spriteWebDidFinish(QZSpriteWeb*) override { note("finished"); }

    std::vector<std::string> heard;
    bool allOnOneThread = true;

private:
    void note(const std::string& what) {
        if (!heard.empty() && std::this_thread::get_id() != thread_) allOnOneThread = false;
        thread_ = std::this_thread::get_id();
        heard.push_back(what);
    }
    std::thread::id thread_ = std::this_thread::get_id();
};

class WebSprite : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The pictures differ in size and colour, so a check of size or pixel can tell the
        // placeholder from the download.
        addPicture("wait.png", solidImage(8, 8, {0, 0, 255, 255}));
        addPicture("oops.png", solidImage(4, 4, {0, 0, 0, 255}));
        addPicture("ready.png", solidImage(6, 6, {0, 255, 0, 255}));
        // The cache folder serves as scratch space for making the PNG bytes the server hands out.
        // The file is removed again so that the cache starts without it.
        ASSERT_TRUE(engine::saveImagePng(solidImage(60, 40, {255, 0, 0, 255}), cache / "downloaded.png"));
        picture = cache.read("downloaded.png");
        std::filesystem::remove(cache / "downloaded.png");
        // The manager is shared by all tests, so it is pointed at this test's own folder before a
        // sprite can look anything up.
        QZCacheManager::shareManager()->setCachePath(cache.path());
        stage_->step();  // the scene is on stage from the first frame
    }
    void TearDown() override {
        // The gate has to open before the wait: a handler held at /gated.png keeps its worker
        // busy, and the wait would run into its time limit. It also frees the worker when a test
        // has stopped early on a failed assertion.
        release.open();
        EXPECT_TRUE(QZThread::waitForWorkers(kPatience));
        StageFixture::TearDown();
    }

    /// Lets every download end, then one frame hand the outcomes to the main thread.
    void settle() {
        // The wait comes first. A frame run while a worker is still busy would deliver nothing,
        // and the checks after it would see the state from before.
        ASSERT_TRUE(QZThread::waitForWorkers(kPatience));
        stage_->step();
    }

    /// Held by the test: a frame ends with the pool drained.
    engine::Ref<QZSpriteWeb> webSprite(const std::string& path) {
        QZSpriteWeb* sprite = QZSpriteWeb::create(server.url(path), "wait.png", "oops.png", &outcome, true);
        EXPECT_TRUE(sprite);
        return sprite;
    }

    TempFolder cache;
    std::string picture;
    Outcome outcome;
    // Atomic because the server's handlers count on their own threads while the test reads the
    // number.
    std::atomic<int> hits{0};
    Gate release, arrived;
    // Declared last so that it is destroyed first: its handlers use the picture, the counter and
    // the gates above through this.
    TestServer server{[this](httplib::Server& routes) {
        routes.Get("/pizza.png", [this](const auto&, auto& response) {
            ++hits;
            response.set_content(picture, "image/png");
        });
        routes.Get("/gated.png", [this](const auto&, auto& response) {
            ++hits;
            // Tells the test that the request has reached the server, so whatever it does next
            // happens in the middle of a download.
            arrived.open();
            release.wait();
            response.set_content(picture, "image/png");
        });
        routes.Get("/broken.png", [this](const auto&, auto& response) {
            // The response itself succeeds and only its content is cut in half, so the failure has
            // to come from decoding the picture, not from the transfer.
            response.set_content(picture.substr(0, picture.size() / 2), "image/png");
        });
        routes.Get("/missing.png", [](const auto&, auto& response) {
            response.status = 404;
            response.set_content("no such picture", "text/plain");
        });
    }};
};

TEST_F(WebSprite, ACachedPictureShowsDuringCreationWithoutADownload) {
    // Stored under the full URL, which is the key the sprite looks for. No settle() follows, so
    // the checks below hold straight after creation.
    ASSERT_TRUE(QZCacheManager::shareManager()->writeDataForKey(server.url("/pizza.png"), picture));
    engine::Ref<QZSpriteWeb> sprite = webSprite("/pizza.png");
    EXPECT_EQ(sprite->getState(), State::Done);
    EXPECT_EQ(sprite->getTexture(), QZCacheManager::shareManager()->texture2DForURL(server.url("/pizza.png")));
    EXPECT_EQ(outcome.heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(QZDownloadManager::shareManager()->runningDownloads(), 0u);
    EXPECT_EQ(hits, 0);
}

// The picture arrives on a worker and reaches the sprite, and the screen, on the main thread.
TEST_F(WebSprite, ShowsThePlaceholderThenTheDownloadedPicture) {
    engine::Ref<QZSpriteWeb> sprite = webSprite("/pizza.png");
    sprite->setPosition(160, 240);
    scene_->addChild(sprite);
    EXPECT_EQ(sprite->getState(), State::Downloading);
    EXPECT_EQ(sprite->getPictureName(), "wait.png");
    // The placeholder file is 8 pixels wide and 4 points wide on stage, two pixels a point, unlike
    // the downloaded picture further down.
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{4, 4}));

    settle();
    EXPECT_EQ(sprite->getState(), State::Done);
    EXPECT_EQ(outcome.heard, std::vector<std::string>{"finished"});
    EXPECT_TRUE(outcome.allOnOneThread);
    EXPECT_EQ(sprite->getTexture(), QZCacheManager::shareManager()->texture2DForURL(server.url("/pizza.png")));
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{60, 40}));  // shown whole, at a pixel a point
    stage_->step();
    // A point 25 to the right of the centre is inside the downloaded picture, which reaches 30,
    // but well outside the placeholder, which reaches 2.
    EXPECT_EQ(stage_->pixelAt(160 + 25, 240), (Pixel{255, 0, 0, 255}));

    // Another placeholder shows at once; the picture already shown stays the URL's.
    sprite->setImage(server.url("/pizza.png"), "ready.png");
    EXPECT_EQ(sprite->getPictureName(), "ready.png");
    EXPECT_EQ(hits, 1);
}

TEST_F(WebSprite, AFailedLoadShowsTheFailurePicture) {
    RefusingPort refusing;
    // Four ways to fail: an error status, bytes that don't decode, a refused connection and a URL
    // that names a local file. They all have to end in the same state with one call to the
    // delegate.
    for (const std::string& url : {server.url("/missing.png"), server.url("/broken.png"), refusing.url("/x.png"),
                                   std::string("file:///etc/hostname")}) {
        SCOPED_TRACE(url);
        // Declared before the sprite, so it outlives the sprite at the end of each round and
        // starts each URL with an empty list.
        Outcome failing;
        engine::Ref<QZSpriteWeb> sprite = QZSpriteWeb::create(url, "wait.png", "oops.png", &failing, false);
        settle();
        EXPECT_EQ(sprite->getState(), State::Failed);
        EXPECT_EQ(failing.heard, std::vector<std::string>{"failed"});
        EXPECT_EQ(sprite->getPictureName(), "oops.png");
        stage_->takeErrors();  // half a picture is worth an error in the log
    }
    // Without a failure picture the placeholder stays.
    engine::Ref<QZSpriteWeb> plain = QZSpriteWeb::create(server.url("/missing.png"), "wait.png", "", nullptr, false);
    settle();
    EXPECT_EQ(plain->getState(), State::Failed);
    EXPECT_EQ(plain->getPictureName(), "wait.png");
}

TEST_F(WebSprite, LeavingTheSceneAbandonsTheDownloadAndComingBackRestartsIt) {
    engine::Ref<QZSpriteWeb> sprite = webSprite("/gated.png");
    scene_->addChild(sprite);
    ASSERT_TRUE(arrived.wait());
    sprite->removeFromParentAndCleanup(false);
    // The state changes during the removal, and the download stops counting as running although
    // the server is still holding the response.
    EXPECT_EQ(sprite->getState(), State::Abandoned);
    EXPECT_EQ(QZDownloadManager::shareManager()->runningDownloads(), 0u);

    release.open();
    // The held response is finished now, and its late outcome must be dropped. The abandoned bytes
    // don't spare the second request either, which is why the hits come to two.
    settle();
    EXPECT_EQ(outcome.heard, std::vector<std::string>{});
    scene_->addChild(sprite);
    EXPECT_EQ(sprite->getState(), State::Downloading);
    settle();
    EXPECT_EQ(sprite->getState(), State::Done);
    EXPECT_EQ(outcome.heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(hits, 2);
}

TEST_F(WebSprite, TheSameURLTwiceIsOneDownload) {
    engine::Ref<QZSpriteWeb> sprite = webSprite("/gated.png");
    sprite->setRequestUrl(server.url("/gated.png"));
    sprite->setImage(server.url("/gated.png"), "");
    // Creation and both calls name the same URL while the first request is under way, so they must
    // join it and share a single finish.
    EXPECT_EQ(QZDownloadManager::shareManager()->runningDownloads(), 1u);
    release.open();
    settle();
    EXPECT_EQ(outcome.heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(hits, 1);
}

TEST_F(WebSprite, APackagedURLDuringADownloadLeavesTheDownloadFirst) {
    engine::Ref<QZSpriteWeb> sprite = webSprite("/gated.png");
    // A packaged picture needs no worker, so the sprite is done before any frame runs. The held
    // download must neither replace the picture nor add a second finish once it is released.
    sprite->setRequestUrl("bundle://ready.png");
    EXPECT_EQ(sprite->getState(), State::Done);
    EXPECT_EQ(sprite->getPictureName(), "ready.png");
    EXPECT_EQ(QZDownloadManager::shareManager()->runningDownloads(), 0u);

    release.open();
    settle();
    EXPECT_EQ(outcome.heard, std::vector<std::string>{"finished"});
    EXPECT_EQ(sprite->getPictureName(), "ready.png");

    // Packaged means inside the package.
    sprite->setRequestUrl("bundle://../ready.png");
    EXPECT_EQ(sprite->getState(), State::Failed);
    EXPECT_EQ(sprite->getPictureName(), "oops.png");
    EXPECT_EQ(stage_->takeErrors().size(), 1u);
}

// A sprite that goes away is never called, neither by a worker nor by an answer already on its way to the main
// thread.
TEST_F(WebSprite, ASpriteThatIsGoneHearsNothing) {
    engine::Ref<QZSpriteWeb> sprite = webSprite("/gated.png");
    sprite.reset();
    // Creation leaves a reference in the autorelease pool, so dropping the test's own does not
    // destroy the sprite until the pool is drained. The worker is still held at the gate at this
    // point.
    engine::autoreleasePool::drain();
    release.open();
    settle();

    sprite = webSprite("/pizza.png");
    ASSERT_TRUE(QZThread::waitForWorkers(kPatience));
    // Makes sure the second half tests the other moment: the worker is finished and its answer is
    // queued, but no frame has delivered it yet when the sprite goes.
    EXPECT_EQ(engine::pendingMainThreadTasks(), 1u);
    sprite.reset();
    engine::autoreleasePool::drain();
    stage_->step();
    EXPECT_EQ(outcome.heard, std::vector<std::string>{});
}

}  // namespace
