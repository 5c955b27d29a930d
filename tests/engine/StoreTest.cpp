/*
 * Checks that stored values survive flushing and reopening, and what is left of them after damaged
 * files, failed writes, kills and flushes from several threads. Values go into memory through the
 * setters, reach the plist file at flush, and come back when open reads the path again in place of
 * what memory held. All tests share the single UserDefaults instance, so each one first points it
 * at a file in a fresh folder. The write stage hook steps into a flush at a chosen stage, to make
 * it fail or to kill the process there.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/core/Files.h"
#include "engine/storage/UserDefaults.h"

namespace {

using engine::PlistValue;
using engine::UserDefaults;
using engine::WriteStage;

class Store : public ::testing::Test {
protected:
    void SetUp() override { store.open(file); }
    // The hook is global, so one left behind would reach into the flushes of the next test.
    void TearDown() override { engine::setWriteStageHook({}); }

    // The picture is tied to the car as ten times its number, so a file holding parts of two
    // flushes shows up as a pair that does not match.
    void fillWithProgress(int car) {
        store.setBoolForKey("LEVEL_1_PASSED", true);
        store.setIntegerForKey("LevelIndexCarIn", car);
        store.setIntegerForKey("CAKE_PICTURE", car * 10);
        store.setStringForKey("name", "Brelo");
    }
    void expectProgress(int car) {
        EXPECT_TRUE(store.getBoolForKey("LEVEL_1_PASSED"));
        EXPECT_EQ(store.getIntegerForKey("LevelIndexCarIn"), car);
        EXPECT_EQ(store.getIntegerForKey("CAKE_PICTURE"), car * 10) << "never a mixture of two flushes";
    }

    LogCapture log;
    TempFolder folder;
    // Built from folder, which must therefore be declared before it.
    std::string file = folder / "UserDefaults.plist";
    UserDefaults& store = UserDefaults::instance();
};

TEST_F(Store, ValuesSurviveAFlushAndAReopen) {
    EXPECT_FALSE(store.getBoolForKey("LEVEL_3_PASSED"));
    EXPECT_TRUE(store.getBoolForKey("LEVEL_3_PASSED", true));
    EXPECT_EQ(store.getIntegerForKey("F_GAME_COIN", 5), 5);
    store.setBoolForKey("LEVEL_3_PASSED", true);
    store.setIntegerForKey("F_GAME_COIN", -12);
    store.setIntegerForKey("GAME_TRANSFER_HIGHSCORE", 2147483647);
    store.setFloatForKey("volume", 0.25f);
    // 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
    store.setDoubleForKey("precise", 0.1);
    // Characters outside ASCII, and two that XML must escape.
    store.setStringForKey("name", "ピザ & <cheese>");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.path(), file);

    // Opening another path drops the values in memory, so what is read after the next open can
    // only come from the disk.
    store.open(folder / "other.plist");
    EXPECT_FALSE(store.getBoolForKey("LEVEL_3_PASSED"));
    store.open(file);
    EXPECT_TRUE(store.getBoolForKey("LEVEL_3_PASSED"));
    EXPECT_EQ(store.getIntegerForKey("F_GAME_COIN"), -12);
    EXPECT_EQ(store.getIntegerForKey("GAME_TRANSFER_HIGHSCORE"), 2147483647);
    EXPECT_EQ(store.getFloatForKey("volume"), 0.25f);
    EXPECT_EQ(store.getDoubleForKey("precise"), 0.1);
    EXPECT_EQ(store.getStringForKey("name"), "ピザ & <cheese>");
    PlistValue::Dict snapshot = store.snapshot();
    EXPECT_TRUE(snapshot["LEVEL_3_PASSED"].isBool());
    EXPECT_TRUE(snapshot["F_GAME_COIN"].isInt());
    EXPECT_TRUE(snapshot["volume"].isReal());
    // Six keys were set; asking for a missing key with a default does not store it.
    EXPECT_EQ(snapshot.size(), 6u);
    EXPECT_TRUE(folder.read("UserDefaults.plist").starts_with("<?xml"));
}

TEST_F(Store, ValuesOfAnotherTypeGiveTheDefault) {
    folder.write("UserDefaults.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>LEVEL_1_PASSED</key><string>yes</string>
  <key>LEVEL_2_PASSED</key><integer>1</integer>
  <key>LevelIndexCarIn</key><real>2.5</real>
  <key>CAKE_PICTURE</key><integer>1099511627776</integer>
  <key>F_GAME_COIN</key><true/>
  <key>volume</key><integer>1</integer>
  <key>name</key><array><string>a</string></array>
  <key>LEVEL_4_PASSED</key><true/>
</dict></plist>)");
    store.open(file);
    EXPECT_FALSE(store.getBoolForKey("LEVEL_1_PASSED"));
    EXPECT_TRUE(store.getBoolForKey("LEVEL_2_PASSED", true));
    // A real is not rounded to an integer: 2.5 gives the default 3, not 2.
    EXPECT_EQ(store.getIntegerForKey("LevelIndexCarIn", 3), 3);
    EXPECT_EQ(store.getIntegerForKey("CAKE_PICTURE", 4), 4) << "too large for an int";
    // A boolean does not count as the number 1.
    EXPECT_EQ(store.getIntegerForKey("F_GAME_COIN"), 0);
    // An integer does serve as a float, the one change of type here that is plainly taken.
    EXPECT_EQ(store.getFloatForKey("volume"), 1.0f);
    EXPECT_EQ(store.getStringForKey("name", "none"), "none");
    EXPECT_TRUE(store.getBoolForKey("LEVEL_4_PASSED"));
    // Replacing a value of the wrong type mends it.
    store.setIntegerForKey("LevelIndexCarIn", 2);
    ASSERT_TRUE(store.flush());
    store.open(file);
    EXPECT_EQ(store.getIntegerForKey("LevelIndexCarIn"), 2);
}

TEST_F(Store, AnUnreadableStoreIsSetAsideAndTheGameStartsAnew) {
    PlistValue progress(PlistValue::Dict{{"LEVEL_1_PASSED", true}, {"LevelIndexCarIn", 4}});
    std::vector<unsigned char> xml = engine::writePlistXml(progress);
    std::string good(xml.begin(), xml.end());
    struct Case {
        const char* what;
        std::string bytes;
    };
    int setAside = 0;
    // Each kind of damage differs: XML that stops midway, no bytes at all, bytes of no known
    // format, a sound plist whose root is not a dictionary, and a binary header with too little
    // after it.
    for (const Case& bad :
         {Case{"cut", good.substr(0, good.size() / 2)}, Case{"empty", ""}, Case{"garbage", "\x01\x02 not a store"},
          Case{"no dict", "<plist><array/></plist>"}, Case{"cut binary", "bplist00\xd1\x01\x02"}}) {
        SCOPED_TRACE(bad.what);
        folder.write("UserDefaults.plist", bad.bytes);
        store.open(file);
        log.expectOneError("UserDefaults.plist");
        // Files set aside in earlier rounds stay in the folder, so each round's file gets the next
        // number.
        std::string aside = "UserDefaults.plist.unreadable-" + std::to_string(++setAside);
        EXPECT_EQ(folder.read(aside), bad.bytes) << "kept as it was";
        EXPECT_FALSE(store.getBoolForKey("LEVEL_1_PASSED"));
        EXPECT_TRUE(store.snapshot().empty());
        store.setIntegerForKey("LevelIndexCarIn", 1);
        ASSERT_TRUE(store.flush());
        store.open(file);
        EXPECT_EQ(store.getIntegerForKey("LevelIndexCarIn"), 1);
        EXPECT_EQ(folder.read(aside), bad.bytes) << "never overwritten";
    }
}

TEST_F(Store, AFailedFlushIsReportedAndKeepsTheLastGoodValues) {
    fillWithProgress(1);
    ASSERT_TRUE(store.flush());
    fillWithProgress(2);
    for (WriteStage full : {WriteStage::Created, WriteStage::HalfWritten, WriteStage::Written}) {
        // Returning false makes the flush fail at that stage, as a full disk would.
        engine::setWriteStageHook([full](WriteStage stage) { return stage != full; });
        EXPECT_FALSE(store.flush());
        log.expectOneError(file);
    }
    engine::setWriteStageHook({});
    std::optional<std::vector<unsigned char>> onDisk = engine::readFile(file);
    ASSERT_TRUE(onDisk);
    // The file is parsed directly, because reopening the store would throw away the unflushed
    // values that the next flush has to write.
    EXPECT_EQ((*engine::parsePlist(*onDisk, file))["LevelIndexCarIn"].asInt(), 1);
    // The values are still there to flush once the disk has room.
    ASSERT_TRUE(store.flush());
    store.open(file);
    expectProgress(2);

    store.open(folder / "no/such/folder/UserDefaults.plist");
    EXPECT_FALSE(store.flush());
    log.expectOneError("no/such/folder/UserDefaults.plist");
}

TEST_F(Store, AFlushKilledAtAnyMomentLeavesTheOldValuesOrTheNew) {
    fillWithProgress(1);
    ASSERT_TRUE(store.flush());
    for (WriteStage kill :
         {WriteStage::Created, WriteStage::HalfWritten, WriteStage::Written, WriteStage::Synced, WriteStage::Renamed}) {
        SCOPED_TRACE(static_cast<int>(kill));
        // The child has its own copy of the store but shares the folder, so its death leaves the
        // parent's memory alone and only the files changed.
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            engine::setWriteStageHook([kill](WriteStage stage) {
                // SIGKILL cannot be caught, so no destructor or cleanup runs in the child.
                if (stage == kill) raise(SIGKILL);
                return true;
            });
            fillWithProgress(2);
            (void)store.flush();
            // Leaves without returning into the test, where the child's copy of the fixture would
            // remove the shared folder.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that got as far as _exit never met the stage, and the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status));
        store.open(file);
        // The rename is the point where the new values take over: killed at any earlier stage, the
        // old file is still in place.
        expectProgress(kill == WriteStage::Renamed ? 2 : 1);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"UserDefaults.plist"}) << "what the crash left is gone";
        // The round killed after the rename leaves 2 behind, so the starting values are put back.
        fillWithProgress(1);
        ASSERT_TRUE(store.flush());
    }
}

TEST_F(Store, FlushesFromManyThreadsLeaveTheLatestValues) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, since the loop goes on changing it while the thread runs. Each
        // thread counts in its own key, but all of them flush to the same file.
        threads.emplace_back([this, t] {
            for (int i = 0; i < 25; ++i) {
                store.setIntegerForKey("thread" + std::to_string(t), i);
                EXPECT_TRUE(store.flush());
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    store.open(file);
    // Each thread ends on 24. A smaller number would mean that a flush with older values had
    // replaced a newer one.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(store.getIntegerForKey("thread" + std::to_string(t)), 24);
}

}  // namespace
