/*
 * Checks that log calls join their arguments into one line, that the level filters them, and that
 * errors logged from several threads at once all reach the sink.
 */
#include <gtest/gtest.h>

#include <thread>

#include "LogCapture.h"
#include "engine/core/Log.h"

namespace {

using engine::LogLevel;

TEST(Log, DropsDebugLinesUnlessAskedAndFoldsArguments) {
    LogCapture capture;
    ASSERT_EQ(engine::logLevel(), LogLevel::Info);
    engine::logDebug("oven at ", 180, " degrees");
    engine::logInfo("oven at ", 180, " degrees, ", 2.5, "s");
    engine::setLogLevel(LogLevel::Debug);
    engine::logDebug("tick ", 'x');
    engine::setLogLevel(LogLevel::Error);
    engine::logWarning("lost");
    // The level is shared by the whole process, so it goes back to Info for the tests that follow.
    engine::setLogLevel(LogLevel::Info);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"oven at 180 degrees, 2.5s", "tick x"}));
}

TEST(Log, SinkSeesEveryErrorFromManyThreads) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) engine::logError("thread ", t, " line ", i);
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Four threads log 100 lines each.
    EXPECT_EQ(capture.takeErrors().size(), 400u);
}

}  // namespace
