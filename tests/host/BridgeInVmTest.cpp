// The bridge against real bridge classes in a real VM: a full one, none, and one that lacks methods and throws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "JavaVm.h"
#include "app/services/Bridge.h"
#include "app/services/JXAD.h"
#include "app/services/JXLoadingIndicator.h"
#include "app/services/JXSharers.h"
#include "app/services/JXSpread.h"
#include "app/services/JavaBridge.h"
#include "engine/LogCapture.h"

namespace {

using testing::ElementsAre;

/// Every call of the game's facades once, in the order of the list below.
void callEveryFacade() {
    showExitConfirmDlgJNI();
    JXLoadingIndicator::showLoadingIndicator();
    JXLoadingIndicator::hideLoadingIndicator();
    JXSpread::open3904kUrl();
    JXSpread::loadChartBoost();
    JXAD::logFlurryEvent("PLV_StartScene");
    JXAD::logFlurryTimedEvent("MiniGames");
    JXAD::endFlurryTimedEvent("MiniGames");
    JXSharers::saveToAlbumWithFile("/data/Brelo's 7.png");
    JXSharers::shareByEmailWithFile("/data/screen.png");
    JXAD::showAD(true);
    (void)JXSharers::canShare();
}

constexpr const char* kEveryCall =
    "showExitConfirmDlg\nshowLoadingIndicator\nhideLoadingIndicator\nopen3904kUrl\nloadChartBoost\n"
    "logFlurryEvent PLV_StartScene\nlogFlurryTimedEvent MiniGames\nendFlurryTimedEvent MiniGames\n"
    "saveToAlbumWithFile /data/Brelo's 7.png\nshareByEmailWithFile /data/screen.png\nshowAD true\ncanShare";

/// The VM saw no JNI misuse and has no exception waiting.
void expectCleanJni(const JavaVm& java) {
    EXPECT_FALSE(java.env()->ExceptionCheck());
    EXPECT_EQ(JavaVm::output().find("WARNING"), std::string::npos) << JavaVm::output();
}

class BridgeInVm : public testing::Test {
protected:
    void start(std::vector<std::string> jars) {
        jars.push_back(probeJar());
        java = std::make_unique<JavaVm>(jars);
        brelo::setJavaVM(java->vm());
    }
    void TearDown() override { brelo::setJavaVM(nullptr); }

    /// Runs `body` in a native method's frame, where the VM counts the local references it makes.
    void inNativeFrame(int times, std::function<void()> body) {
        static std::function<void()> run;
        run = std::move(body);
        jclass probe = java->env()->FindClass("com/corvex/brelo/probe/Probe");
        ASSERT_NE(probe, nullptr);
        JNINativeMethod method{const_cast<char*>("callBridge"), const_cast<char*>("(I)V"),
                               reinterpret_cast<void*>(+[](JNIEnv*, jclass, jint count) {
                                   for (jint i = 0; i < count; ++i) run();
                               })};
        ASSERT_EQ(java->env()->RegisterNatives(probe, &method, 1), JNI_OK);
        java->env()->DeleteLocalRef(probe);
        java->callStatic("com/corvex/brelo/probe/Probe", "callBridge", "(I)V", times);
    }

    std::unique_ptr<JavaVm> java;
};

TEST_F(BridgeInVm, AFullHostGetsEveryCallWithItsText) {
    start({fullBridgeJar()});
    callEveryFacade();
    EXPECT_EQ(java->takeCalls(), kEveryCall);
    EXPECT_TRUE(JXSharers::canShare());
    JXAD::logFlurryEvent("Pizza \xC3\xA9t\xC3\xA9 \xF0\x9F\x8D\x95");
    JXAD::logFlurryEvent("cut \xFF\xC0 here");
    EXPECT_EQ(java->takeCalls(),
              "canShare\nlogFlurryEvent Pizza \xC3\xA9t\xC3\xA9 \xF0\x9F\x8D\x95\nlogFlurryEvent cut "
              "\xEF\xBF\xBD\xEF\xBF\xBD here");
    expectCleanJni(*java);
}

TEST_F(BridgeInVm, WithoutTheBridgeClassEveryCallIsANoOp) {
    start({});
    callEveryFacade();
    EXPECT_FALSE(JXSharers::canShare());
    expectCleanJni(*java);
}

TEST_F(BridgeInVm, AMissingOrFailingMethodSpoilsNoOtherCall) {
    start({partialBridgeJar()});
    LogCapture log;
    callEveryFacade();
    EXPECT_FALSE(JXSharers::canShare());
    // The failing methods got their call; the missing ones none, and everything after went on.
    EXPECT_EQ(java->takeCalls(),
              "showExitConfirmDlg\nshowLoadingIndicator\nhideLoadingIndicator\nopen3904kUrl\n"
              "logFlurryEvent PLV_StartScene\nlogFlurryTimedEvent MiniGames\nendFlurryTimedEvent MiniGames\n"
              "saveToAlbumWithFile /data/Brelo's 7.png\nshareByEmailWithFile /data/screen.png\nshowAD true");
    EXPECT_FALSE(java->env()->ExceptionCheck());
    EXPECT_THAT(log.lines(), ElementsAre("The host failed in open3904kUrl", "The host failed in logFlurryTimedEvent"));
}

TEST_F(BridgeInVm, ACallLeavesNoLocalReferenceBehind) {
    start({fullBridgeJar()});
    // Far more calls than the frame's sixteen references: each must give back what it took.
    inNativeFrame(200, callEveryFacade);
    expectCleanJni(*java);
}

TEST_F(BridgeInVm, ALackingHostLeavesNoLocalReferenceBehind) {
    start({partialBridgeJar()});
    inNativeFrame(200, callEveryFacade);
    EXPECT_FALSE(java->env()->ExceptionCheck());
    EXPECT_EQ(JavaVm::output().find("local refs"), std::string::npos) << JavaVm::output();
}

TEST_F(BridgeInVm, AThreadTheVmDoesNotKnowCallsNothing) {
    start({fullBridgeJar()});
    std::thread(callEveryFacade).join();
    EXPECT_EQ(java->takeCalls(), "");
    expectCleanJni(*java);
}

}  // namespace
