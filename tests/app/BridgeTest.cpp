/*
 * Checks the calls between the game's service facades and the platform host, in both directions.
 * Outgoing calls run while a RecordingHost exists, and the tests compare the calls it has
 * recorded. Incoming picture results are checked by their effect on a stored counter, once called
 * directly and once sent from other threads through the main-thread queue. One test makes no
 * recording host and so exercises the default one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "RecordingHost.h"
#include "app/launch/Lifecycle.h"
#include "app/services/Bridge.h"
#include "app/services/JXAD.h"
#include "app/services/JXLoadingIndicator.h"
#include "app/services/JXSharers.h"
#include "app/services/JXSpread.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/core/Files.h"
#include "engine/core/MainQueue.h"
#include "engine/storage/UserDefaults.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row of the table below: a label printed on failure, the facade call, and the exact record it
// must leave, arguments included.
struct Case {
    const char* what;
    std::function<void()> call;
    const char* reaches;
};

TEST(Bridge, EveryFacadeReachesItsHostMethod) {
    const Case cases[] = {
        {"back key", showExitConfirmDlgJNI, "showExitConfirmDlg"},
        {"loading shown", JXLoadingIndicator::showLoadingIndicator, "showLoadingIndicator"},
        {"loading hidden", JXLoadingIndicator::hideLoadingIndicator, "hideLoadingIndicator"},
        {"promotion", JXSpread::open3904kUrl, "open3904kUrl"},
        {"partner load", JXSpread::loadChartBoost, "loadChartBoost"},
        {"home screen", JXSpread::addToScreen, "addToScreen"},
        {"more games", JXSpread::showMoreApp, "showMoreApp"},
        {"event", [] { JXAD::logFlurryEvent("PLV_StartScene"); }, "logFlurryEvent PLV_StartScene"},
        {"timed event", [] { JXAD::logFlurryTimedEvent("MiniGames"); }, "logFlurryTimedEvent MiniGames"},
        {"timed event end", [] { JXAD::endFlurryTimedEvent("DrawScene"); }, "endFlurryTimedEvent DrawScene"},
        {"album", [] { JXSharers::saveToAlbumWithFile("/data/7.png"); }, "saveToAlbumWithFile /data/7.png"},
        {"mail", [] { JXSharers::shareByEmailWithFile("/data/screen.png"); }, "shareByEmailWithFile /data/screen.png"},
        {"photo picker", JXSharers::showPickPhotoWindow, "showPickPhotoWindow"},
        {"advert shown", [] { JXAD::showAD(true); }, "showAD true"},
        {"advert hidden", [] { JXAD::showAD(false); }, "showAD false"},
        {"advert load", JXAD::loadAD, "loadAD"},
        {"advert down", JXAD::moveAdToBottom, "moveAdDown"},
        {"advert up", JXAD::moveAdToTop, "moveAdTop"},
        {"interstitial", showADInterstritialJNI, "showADInterstritial"},
        {"offer wall", showTJJNI, "showTJ"},
        {"can share", [] { (void)JXSharers::canShare(); }, "canShare"},
    };
    for (const Case& c : cases) {
        // A new host for each row keeps earlier calls out of the record, so the match demands
        // exactly one call, the expected one.
        RecordingHost host;
        c.call();
        EXPECT_THAT(host.calls, ElementsAre(c.reaches)) << c.what;
    }
}

// These facade functions may be called, but must leave the host's record empty; a hook that starts
// to reach the host fails here and then belongs in the table above.
TEST(Bridge, EmptyHooksAskNothingOfTheHost) {
    RecordingHost host;
    JXAD::showInterstritial();
    JXAD::cacheInterstritial();
    JXSpread::saveStartGameFlurryEvent();
    JXSpread::saveDrawEvent();
    JXSharers::shareToTwitterWithFile("a.png");
    JXSharers::shareToFaceBookWithFile("a.png");
    JXSharers::photoIsPickedWithPath("a.png");
    JXSharers::photoIsPickedWithData("x", 1);
    EXPECT_THAT(host.calls, IsEmpty());
}

// Both answers are tried, so a facade that returned a constant would fail.
TEST(Bridge, CanShareIsTheHostsAnswer) {
    RecordingHost host;
    host.answer = false;
    EXPECT_FALSE(JXSharers::canShare());
    host.answer = true;
    EXPECT_TRUE(JXSharers::canShare());
}

TEST(Bridge, WithoutAJavaVMEveryCallIsSkipped) {
    // The default host is the Java bridge; no VM is loaded in this process.
    showExitConfirmDlgJNI();
    JXAD::logFlurryEvent("PLV_StartScene");
    JXAD::showAD(true);
    // With no VM to ask, the answer must be false. The calls before it return nothing to compare,
    // so they pass by coming back without a crash.
    EXPECT_FALSE(JXSharers::canShare());
}

// Gives each test a preferences file in its own temporary folder, so the picture count starts out
// unset, and captures the log at debug level. The level outlasts the fixture object, hence the
// return to Info afterwards.
class PictureSaved : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setWritablePath(folder.path());
        engine::UserDefaults::instance().open(folder / "UserDefaults.plist");
        engine::setLogLevel(engine::LogLevel::Debug);
    }
    void TearDown() override { engine::setLogLevel(engine::LogLevel::Info); }

    // The default of -1 tells a count that was never stored from a stored 0.
    static int saved() { return engine::UserDefaults::instance().getIntegerForKey("CAKE_PICTURE", -1); }

    TempFolder folder;
    LogCapture log;
};

TEST_F(PictureSaved, OnlyASuccessCountsAPicture) {
    JXSharers::pictureDidSave(1);
    JXSharers::pictureDidSave(0);
    JXSharers::pictureDidSave(1);
    EXPECT_EQ(saved(), 2);
    // A success logs two lines and a failure only the second of them, so success, failure, success
    // makes five.
    EXPECT_THAT(log.lines(), ElementsAre(">>>>>>pictureDidSave", ">>>>>>lalalalalalalalal>>>>>>>>>",
                                         ">>>>>>lalalalalalalalal>>>>>>>>>", ">>>>>>pictureDidSave",
                                         ">>>>>>lalalalalalalalal>>>>>>>>>"));
    // Flushed: the count outlives the process.
    engine::UserDefaults::instance().open(folder / "UserDefaults.plist");
    EXPECT_EQ(saved(), 2);
}

// Results reported on a worker thread must wait in the queue and change the count only when the
// main thread drains it.
TEST_F(PictureSaved, TheHostsAnswerFromAnotherThreadLandsOnTheMainThread) {
    std::thread([] { brelo::pictureSaved(true); }).join();
    std::thread([] { brelo::pictureSaved(false); }).join();
    // Both workers have been joined, so their reports are already made; the count is still unset
    // because nothing has drained the queue.
    EXPECT_EQ(saved(), -1);
    engine::drainMainThreadQueue();
    // Draining handles both reports, and only the successful one counts.
    EXPECT_EQ(saved(), 1);
}

}  // namespace
