// Catches what the engine logs during a test. An error that the test did not take fails it.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex_);
            if (level == engine::LogLevel::Error) errors_.emplace_back(line);
            lines_.emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    ~LogCapture() {
        engine::setLogSink({});
        for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error: " << error;
    }

    /// The errors logged since the last call, which the test thereby expects.
    std::vector<std::string> takeErrors() {
        std::lock_guard lock(mutex_);
        return std::exchange(errors_, {});
    }

    /// Expects exactly one error since the last take, one that mentions `text` (usually a file's name).
    void expectOneError(std::string_view text) {
        std::vector<std::string> errors = takeErrors();
        ASSERT_EQ(errors.size(), 1u) << "expected one error about " << text;
        EXPECT_NE(errors[0].find(text), std::string::npos) << errors[0];
    }

    /// Every line that reached the sink, of any level.
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
};
