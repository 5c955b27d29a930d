// The built library under a real VM, driven through its JNI entries alone, as the phone's host drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "JavaVm.h"
#include "app/launch/Catalog.h"
#include "drive/Window.h"
#include "engine/TempFolder.h"

namespace {

constexpr const char* kView = "com/corvex/brelo/engine/EngineView";
constexpr const char* kProbe = "com/corvex/brelo/probe/Probe";

// The tests run launch() first, then frames() and play() in turn. Rendering happens only when
// frames() asks for it, so a test decides exactly how many frames lie between two events.
class LibraryInVm : public testing::Test {
protected:
    /// Loads the library beside `bridge` (none for an empty name), launches it on a 640 x 960 surface.
    void launch(const std::string& bridge) {
        std::string error;
        window = drive::Window::open(640, 960, false, error);
        ASSERT_TRUE(window) << error;
        std::vector<std::string> jars = {glueJar(), probeJar()};
        // Without a bridge jar the VM starts with the glue and the probe alone, and the bridge
        // class cannot be found.
        if (!bridge.empty()) jars.push_back(bridge);
        java = std::make_unique<JavaVm>(jars);
        JNIEnv* env = java->env();
        // The library has to be loaded before the first native method is called. The paths and the
        // language follow before nativeInit, so they are known when the game starts.
        java->callStatic(kView, "load", "()V");
        java->callStatic(kView, "nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)V",
                         env->NewStringUTF(BRELO_ASSETS_DIR), env->NewStringUTF(data.path().c_str()));
        java->callStatic(kView, "nativeSetLanguage", "(Ljava/lang/String;)V", env->NewStringUTF("en"));
        java->callStatic(kView, "nativeInit", "(II)V", 640, 960);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            java->callStatic(kView, "nativeRender", "()V");
            // Each rendered frame is also presented, as on a screen.
            window->swap();
        }
    }

    /// A finger and the keys and the accelerometer, all through the glue.
    void play() {
        const char* touch = "(IFF)V";
        // The coordinates are written as doubles because float parameters travel through variadic
        // arguments in that form. The finger's number stays an int.
        java->callStatic(kView, "nativeTouchBegan", touch, 0, 320.0, 480.0);
        // The second finger is down while the first moves and lifts, and is then cancelled, so
        // both ways for a touch to end are used with two fingers present.
        java->callStatic(kView, "nativeTouchBegan", touch, 1, 100.0, 100.0);
        frames(1);
        java->callStatic(kView, "nativeTouchMoved", touch, 0, 330.0, 500.0);
        java->callStatic(kView, "nativeTouchEnded", touch, 0, 330.0, 500.0);
        java->callStatic(kView, "nativeTouchCancelled", touch, 1, 100.0, 100.0);
        java->callStatic(kView, "nativeAccelerated", "(FFFD)V", -0.5, -1.0, 0.0, 1.0);
        java->callStatic(kView, "nativeKeyMenu", "()V");
        java->callStatic(kView, "nativeKeyBack", "()V");
        frames(2);
        java->callStatic(kView, "nativePause", "()V");
        // Frames are asked for between pause and resume as well, so rendering has to cope with a
        // paused game.
        frames(2);
        java->callStatic(kView, "nativeResume", "()V");
        frames(1);
    }

    void expectCleanJni() {
        EXPECT_FALSE(java->env()->ExceptionCheck());
        // The VM runs with -Xcheck:jni, which prints its complaints as warnings. On a failure the
        // whole output is shown.
        EXPECT_EQ(JavaVm::output().find("WARNING"), std::string::npos) << JavaVm::output();
    }

    // The back key leads to the exit dialog on the title, so the test that looks for that call
    // first asks whether the catalogue has the scene.
    [[nodiscard]] static bool titleIsBuilt() {
        const auto& catalogue = brelo::sceneCatalog();
        return std::any_of(catalogue.begin(), catalogue.end(),
                           [](const auto& entry) { return entry.name == "PLV_StartScene"; });
    }

    // Members are destroyed in reverse order: the VM ends first, while the window and the data
    // folder still exist.
    TempFolder data;
    std::unique_ptr<drive::Window> window;
    std::unique_ptr<JavaVm> java;
};

TEST(Library, ExportsItsJniEntriesAndNothingElse) {
    const std::string command = std::string("nm -D --defined-only ") + BRELO_LIBRARY_DIR + "/libgame.so";
    // pclose is the deleter, so the pipe is closed on every way out of the test.
    std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(listing);
    std::set<std::string> exported;
    char line[512];
    while (std::fgets(line, sizeof line, listing.get())) {
        std::string name(line);
        // nm prints address, type and name on a line. The text after the last space is the name
        // with its line break, which pop_back() removes: "0010 T JNI_OnLoad" yields "JNI_OnLoad".
        name = name.substr(name.rfind(' ') + 1);
        name.pop_back();
        exported.insert(name);
    }
    const std::string view = "Java_com_corvex_brelo_engine_EngineView_native";
    std::set<std::string> expected = {"JNI_OnLoad", "Java_com_corvex_brelo_template_PubShareService_changeTotalMoney",
                                      "Java_com_corvex_brelo_template_PubShareService_pictureDidSave"};
    for (const char* entry : {"SetPaths", "SetLanguage", "Init", "Render", "TouchBegan", "TouchMoved", "TouchEnded",
                              "TouchCancelled", "KeyBack", "KeyMenu", "Accelerated", "Pause", "Resume"}) {
        // The prefix already ends in "native", so "Init" completes it to the entry for nativeInit.
        expected.insert(view + entry);
    }
    // Comparing whole sets catches a missing entry and a surplus symbol alike.
    EXPECT_EQ(exported, expected);
}

TEST_F(LibraryInVm, LaunchesAndPlaysUnderAFullHost) {
    launch(fullBridgeJar());
    frames(3);
    (void)java->takeCalls();
    play();
    if (titleIsBuilt()) {
        // The calls made during launch were taken before play(), so this one stems from the back
        // key pressed there.
        EXPECT_NE(java->takeCalls().find("showExitConfirmDlg"), std::string::npos);
    }
    expectCleanJni();
}

TEST_F(LibraryInVm, CountsThePicturesTheHostSavedFromAnyThread) {
    launch(fullBridgeJar());
    frames(1);
    // The answers are 1, 0 and 1, and a stored count of 2 shows that the 0 was not counted.
    java->callStatic(kProbe, "answerFromAnotherThread", "(I)V", 1);
    java->callStatic(kProbe, "answerFromAnotherThread", "(I)V", 0);
    java->callStatic(kProbe, "answerFromAnotherThread", "(I)V", 1);
    frames(1);
    const std::string store = data.read("UserDefaults.plist");
    EXPECT_NE(store.find("<key>CAKE_PICTURE</key>\n\t<integer>2</integer>"), std::string::npos) << store;
    expectCleanJni();
}

TEST_F(LibraryInVm, GoesOnWithoutTheBridgeClass) {
    launch("");
    frames(3);
    play();
    expectCleanJni();
}

TEST_F(LibraryInVm, GoesOnWhenTheHostLacksMethodsOrFails) {
    launch(partialBridgeJar());
    frames(3);
    play();
    // Only a pending exception fails the test here; the VM's printed output is not searched as in
    // the tests above.
    EXPECT_FALSE(java->env()->ExceptionCheck());
}

TEST_F(LibraryInVm, ANewSurfaceRestoresTheGame) {
    launch(fullBridgeJar());
    frames(2);
    std::string error;
    ASSERT_TRUE(window->renewContext(error)) << error;
    // The library is initialised a second time in the same process, now on the renewed context,
    // and must then go on drawing.
    java->callStatic(kView, "nativeInit", "(II)V", 640, 960);
    frames(2);
    expectCleanJni();
}

}  // namespace
