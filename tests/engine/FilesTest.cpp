/*
 * Checks how the engine finds, reads and replaces files on disk. Each test works in a temporary
 * folder of its own, set as the resource root, with a log capture beside it, so a failure can be
 * checked both by its result and by the one error that names the file. The write tests break off
 * an atomic write at a chosen stage through a hook, first by reporting failure there and then by
 * killing a forked child, and look at what is left in the folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/core/Files.h"

namespace {

using engine::FileUtils;
using engine::WriteStage;

// A view without a copy, so the text must outlive it. The closing zero of a literal is not
// counted: "old" is 3 bytes.
std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("DrawResources/ui/common.plist", "<plist/>");
        files.setResourceRoot(folder.path());
    }
    // The hook belongs to the process and not to the fixture. A failed ASSERT leaves a test early,
    // and a hook left behind would break the writes of the next one.
    void TearDown() override { engine::setWriteStageHook({}); }

    LogCapture log;
    TempFolder folder;
    FileUtils& files = FileUtils::instance();
};

TEST_F(Files, ReadsPackagedNamesFromTheRoot) {
    EXPECT_EQ(files.fullPathForFilename("DrawResources/ui/common.plist"), folder / "DrawResources/ui/common.plist");
    EXPECT_TRUE(files.isFileExist("DrawResources/ui/common.plist"));
    EXPECT_FALSE(files.isFileExist("DrawResources/ui"));
    auto data = files.getFileData("DrawResources/ui/common.plist");
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), "<plist/>");
}

TEST_F(Files, MissingFileGivesNothingAndOneErrorNamingIt) {
    // Asking logs nothing. The one error expected below comes from the read.
    EXPECT_FALSE(files.isFileExist("oven.png"));
    EXPECT_FALSE(files.getFileData("oven.png"));
    log.expectOneError("oven.png");
    // The folder is there, but it is no file, so reading it fails in the same way as a missing
    // name.
    EXPECT_FALSE(files.getFileData("DrawResources"));
    log.expectOneError("DrawResources");
}

TEST_F(Files, RefusesNamesThatLeaveThePackage) {
    // The third name goes down one folder and up two, so it ends outside. "a/.." would end at the
    // root itself and is refused all the same.
    for (std::string_view name : {"/etc/passwd", "../secret.txt", "DrawResources/../../x.png", "a/..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.fullPathForFilename(name), "");
        // The quotes are part of what is looked for, so the error must hold the name whole and
        // unchanged.
        log.expectOneError(std::string("\"") + std::string(name) + "\"");
        EXPECT_FALSE(files.getFileData(name));
        log.expectOneError(std::string("\"") + std::string(name) + "\"");
        EXPECT_FALSE(files.isFileExist(name));
    }
    // Dots inside a name are no step up.
    EXPECT_EQ(files.fullPathForFilename("a..b/c..png"), folder / "a..b/c..png");
}

TEST_F(Files, WritablePathIsCreatedAndEndsWithASlash) {
    // Given without a slash at the end and with neither folder there yet.
    files.setWritablePath(folder / "save/deep");
    EXPECT_EQ(files.getWritablePath(), folder / "save/deep/");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save/deep"));
    files.setPopupNotify(false);
    EXPECT_FALSE(files.isPopupNotify());
    // The setting lives in the shared FileUtils, so it is put back.
    files.setPopupNotify(true);
}

TEST_F(Files, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(engine::writeFileAtomically(folder / "store.plist", bytesOf("old")));
    ASSERT_TRUE(engine::writeFileAtomically(folder / "store.plist", bytesOf("new and longer")));
    EXPECT_EQ(folder.read("store.plist"), "new and longer");
    // The listing shows that no temporary file has stayed beside the new one.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"DrawResources", "store.plist"}));
    auto data = engine::readFile(folder / "store.plist");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), 14u);
}

TEST_F(Files, FailedWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(engine::writeFileAtomically(folder / "store.plist", bytesOf("old")));
    // A full disk or a lost device, at each step before the new file takes the old one's place.
    for (WriteStage failing : {WriteStage::Created, WriteStage::HalfWritten, WriteStage::Written, WriteStage::Synced}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // Returning false makes the write fail at this stage, and the earlier stages pass.
        engine::setWriteStageHook([failing](WriteStage stage) { return stage != failing; });
        EXPECT_FALSE(engine::writeFileAtomically(folder / "store.plist", bytesOf("new")));
        log.expectOneError(folder / "store.plist");
        EXPECT_EQ(folder.read("store.plist"), "old");
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"DrawResources", "store.plist"}));
    }
    // Without the hook the next failure is a real one: the write does not create missing folders.
    engine::setWriteStageHook({});
    EXPECT_FALSE(engine::writeFileAtomically(folder / "no/such/folder/store.plist", bytesOf("new")));
    log.expectOneError("no/such/folder/store.plist");
}

TEST_F(Files, KilledWriterLeavesTheOldFileOrTheNew) {
    ASSERT_TRUE(engine::writeFileAtomically(folder / "store.plist", bytesOf("old")));
    struct Case {
        WriteStage stage;
        const char* expected;
    };
    for (Case kill :
         {Case{WriteStage::Created, "old"}, Case{WriteStage::HalfWritten, "old"}, Case{WriteStage::Written, "old"},
          Case{WriteStage::Synced, "old"}, Case{WriteStage::Renamed, "new"}}) {
        SCOPED_TRACE(static_cast<int>(kill.stage));
        // Each round starts from "old" again, since the round killed after the rename leaves
        // "new". The write must also succeed over whatever the killed child of the round before
        // left behind.
        ASSERT_TRUE(engine::writeFileAtomically(folder / "store.plist", bytesOf("old")));
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            engine::setWriteStageHook([&kill](WriteStage stage) {
                // SIGKILL cannot be caught, so the child gets no chance to clean up or to finish
                // the write. The hook is set in the child's copy of the process and does not touch
                // the parent.
                if (stage == kill.stage) raise(SIGKILL);
                return true;
            });
            (void)engine::writeFileAtomically(folder / "store.plist", bytesOf("new"));
            // Reached only if no stage killed the child, and then the WIFSIGNALED check fails.
            // _exit skips the destructors, which would otherwise run in the child on a folder the
            // parent still uses.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(folder.read("store.plist"), kill.expected);
    }
}

}  // namespace
