// The desktop player's parts that need no window: its command line, its data folder, the peak memory it tells a
// bench, and what its bridge class does with pictures.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "JavaVm.h"
#include "Options.h"
#include "PeakMemory.h"
#include "engine/TempFolder.h"

namespace {

TEST(PlayerOptions, TakesOnlyAnUprightSizeInWholePixels) {
    // Upright means higher than wide, so 640x640 is refused as well. A capital X, a sign, a
    // leading zero, a blank, a fraction and a size as large as 99999x100000 are refused too.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"640x960", true},   {"1x2", true},           {"768x1024", true},   {"960x640", false},
        {"640x640", false},  {"640X960", false},      {"640x", false},      {"x960", false},
        {"-640x960", false}, {"640x960x2", false},    {"0x960", false},     {"0640x960", false},
        {"640 x960", false}, {"99999x100000", false}, {"640.5x960", false}, {"", false},
    };
    for (const auto& c : cases) {
        // The 7 is a marker: a refused text must leave the caller's width as it was.
        int width = 7, height = 7;
        EXPECT_EQ(play::parseSize(c.text, width, height), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(width, 7) << c.text;
        }
    }
    int width = 0, height = 0;
    ASSERT_TRUE(play::parseSize("640x960", width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 960);
}

TEST(PlayerOptions, ReadsTheCommandLineOrSaysWhatIsWrong) {
    std::string error;
    const char* good[] = {"play", "--size", "320x480", "--data", "/tmp/x"};
    // The count includes the program's name, as in main().
    auto options = play::parseOptions(5, good, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->width, 320);
    EXPECT_EQ(options->dataDir, "/tmp/x");

    const char* help[] = {"play", "--help"};
    EXPECT_TRUE(play::parseOptions(2, help, error)->help);

    // In turn: an option without its value, a size that is wider than high, an empty folder name
    // and an unknown option.
    const std::vector<std::vector<const char*>> bad = {
        {"play", "--size"}, {"play", "--size", "960x640"}, {"play", "--data", ""}, {"play", "--fast"}};
    for (const auto& line : bad) {
        // The message of the round before is removed, so the one checked below must come from this
        // call.
        error.clear();
        EXPECT_FALSE(play::parseOptions(static_cast<int>(line.size()), line.data(), error)) << line.back();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

TEST(PlayerOptions, KeepsProgressInTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", "/home/kim/.data", 1);
    EXPECT_EQ(play::defaultDataDir(), "/home/kim/.data/brelos-pizza-day");
    // A relative path does not count, and the folder then falls back to .local/share below HOME.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    setenv("HOME", "/home/kim", 1);
    EXPECT_EQ(play::defaultDataDir(), "/home/kim/.local/share/brelos-pizza-day");
}

TEST(PlayerOptions, ADataFolderMustBeWritable) {
    TempFolder folder;
    std::string error;
    EXPECT_TRUE(play::prepareDataDir(folder / "new/nested", error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "new/nested"));
    // Trying whether the folder can be written to must leave nothing behind in it.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "new/nested"));

    folder.write("file", "not a folder");
    // A regular file stands where a parent folder is needed, so the folder cannot be made, and the
    // message has to name the path.
    EXPECT_FALSE(play::prepareDataDir(folder / "file/below", error));
    EXPECT_NE(error.find("file/below"), std::string::npos) << error;

    // Root may write whatever the permission bits say, so this part would fail for that user.
    if (geteuid() != 0) {
        std::filesystem::create_directory(folder / "locked");
        // Mode 0500 lets the owner list and enter the folder but not create anything in it.
        chmod((folder / "locked").c_str(), 0500);
        EXPECT_FALSE(play::prepareDataDir(folder / "locked", error));
        EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    }
}

TEST(PlayerPeakMemory, TellsItsHighestResidentMemoryOnlyWhenAsked) {
    unsetenv("BRELO_REPORT_PEAK");
    testing::internal::CaptureStdout();
    play::reportPeakMemoryIfAsked();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // 64 MB touched and given back: what the process holds falls again, its highest mark stays well above that.
    constexpr long kHeldKilobytes = 64 * 1024;
    constexpr size_t kHeld = size_t{kHeldKilobytes} * 1024;
    // Mapped directly and not taken from the heap, so munmap() gives the pages back to the system
    // at once. An allocator might keep them.
    void* block = mmap(nullptr, kHeld, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    // Anonymous pages count as resident only once they are written to, so the block has to be
    // filled.
    std::memset(block, 1, kHeld);
    munmap(block, kHeld);
    long holding = 0;
    std::ifstream status("/proc/self/status");
    // Reads word by word up to the label and leaves the stream just before its number. If the
    // label never comes, the stream has failed and the assertion below stops the test.
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    ASSERT_TRUE(status >> holding);

    setenv("BRELO_REPORT_PEAK", "1", 1);
    testing::internal::CaptureStdout();
    play::reportPeakMemoryIfAsked();
    const std::string said = testing::internal::GetCapturedStdout();
    unsetenv("BRELO_REPORT_PEAK");
    long kilobytes = 0;
    ASSERT_EQ(std::sscanf(said.c_str(), "peak memory %ld kB", &kilobytes), 1) << said;
    // sscanf stops after the number it needs, so the line is rebuilt from that number to rule out
    // any text around it.
    EXPECT_EQ(said, "peak memory " + std::to_string(kilobytes) + " kB\n");
    // The peak must lie at least 49152 kB, three quarters of the block, above what is held now.
    // Reporting the present memory in place of the peak would fail.
    EXPECT_GE(kilobytes, holding + kHeldKilobytes * 3 / 4);
}

/// The player's bridge class in a VM whose user lives in a folder of the test's.
class PlayerBridge : public testing::Test {
protected:
    // The tests set their environment variables before calling this, because Java takes a copy of
    // the environment and would not notice a later change.
    void start() {
        java = std::make_unique<JavaVm>(std::vector<std::string>{playerJar()},
                                        std::vector<std::string>{"-Duser.home=" + home.path()});
    }

    std::string saveCopy(const std::string& picture) {
        JNIEnv* env = java->env();
        auto saved = static_cast<jstring>(java->callStaticObject(
            kBridge, "saveCopy", "(Ljava/lang/String;)Ljava/lang/String;", env->NewStringUTF(picture.c_str())));
        // A null answer becomes an empty path, which matches none of the expected ones.
        if (!saved) return {};
        const char* chars = env->GetStringUTFChars(saved, nullptr);
        std::string path = chars;
        env->ReleaseStringUTFChars(saved, chars);
        return path;
    }

    static constexpr const char* kBridge = "com/corvex/brelo/template/JXJni";
    TempFolder home;
    std::unique_ptr<JavaVm> java;
};

TEST_F(PlayerBridge, SavesIntoTheUsersPicturesNeverOverAPictureThere) {
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // The HOME variable is not changed in this test, so $HOME in the list has to be resolved to
    // the folder given to the VM as user.home.
    home.write("config/user-dirs.dirs", "# the user's folders\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    home.write("data/7.png", "new picture");
    // The name is already taken, so the first copy becomes "7 (2).png" and the next "7 (3).png",
    // while this file keeps its content.
    home.write("Bilder/Brelo's Pizza Day/7.png", "an older picture");
    start();

    const std::string album = home / "Bilder/Brelo's Pizza Day/";
    EXPECT_EQ(saveCopy(home / "data/7.png"), album + "7 (2).png");
    EXPECT_EQ(saveCopy(home / "data/7.png"), album + "7 (3).png");
    EXPECT_EQ(home.read("Bilder/Brelo's Pizza Day/7.png"), "an older picture");
    EXPECT_EQ(home.read("Bilder/Brelo's Pizza Day/7 (3).png"), "new picture");
}

TEST_F(PlayerBridge, SavesIntoPicturesWithoutTheUsersFolderList) {
    // This folder does not exist, so no list names a pictures folder and Pictures below the user's
    // home is used.
    setenv("XDG_CONFIG_HOME", (home / "nowhere").c_str(), 1);
    home.write("data/screen.png", "picture");
    start();
    EXPECT_EQ(saveCopy(home / "data/screen.png"), home / "Pictures/Brelo's Pizza Day/screen.png");
}

TEST_F(PlayerBridge, MailsThePictureAsOneArgumentWithoutAShell) {
    // A mail program of the test's that writes down its arguments, one a line.
    home.write("bin/xdg-email",
               "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args\"\n");
    chmod((home / "bin/xdg-email").c_str(), 0700);
    // The test's folder comes first, so its xdg-email is found before an installed one. The rest
    // of the path stays because the script itself needs dirname.
    setenv("PATH", (home / "bin:" + std::getenv("PATH")).c_str(), 1);
    // The name holds blanks, a command substitution and a semicolon. A shell would split it or run
    // the command; as a single argument it arrives unchanged.
    const std::string picture = home / "data/a $(touch pwned) ; b.png";
    home.write("data/a $(touch pwned) ; b.png", "picture");
    start();

    JNIEnv* env = java->env();
    jobject process = java->callStaticObject(kBridge, "startMail", "(Ljava/lang/String;)Ljava/lang/Process;",
                                             env->NewStringUTF(picture.c_str()));
    ASSERT_NE(process, nullptr);
    jclass type = env->GetObjectClass(process);
    // Waiting for the script to end makes sure that its list of arguments is fully written before
    // it is read.
    EXPECT_EQ(env->CallIntMethod(process, env->GetMethodID(type, "waitFor", "()I")), 0);
    EXPECT_EQ(home.read("bin/args"), "--attach\n" + picture + "\n");
    // A command run from the name would leave this file beside the picture or in the working
    // directory, so both places are checked.
    EXPECT_FALSE(std::filesystem::exists(home / "data/pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
