/*
 * Filters each line by level and hands it to the installed sink, or to standard error when there
 * is none. The level is read without locking, so dropped lines stay cheap; the sink is used and
 * replaced under a mutex.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    // Recursive, so that a sink which itself logs cannot lock the process up.
    std::recursive_mutex mutex;
    LogSink sink;
    std::atomic<LogLevel> level{LogLevel::Info};
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& state() {
    static LogState instance;
    return instance;
}

void writeToStandardError(LogLevel level, std::string_view message) {
    std::string_view name = logLevelName(level);
    // A string_view need not end in a null character, so the lengths are passed explicitly.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void log(LogLevel level, std::string_view message) {
    if (!isLogEnabled(level)) return;
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    if (log.sink) {
        log.sink(level, message);
    } else {
        writeToStandardError(level, message);
    }
}

void setLogLevel(LogLevel level) {
    state().level.store(level, std::memory_order_relaxed);
}

LogLevel logLevel() {
    return state().level.load(std::memory_order_relaxed);
}

bool isLogEnabled(LogLevel level) {
    // Relies on LogLevel being declared from least to most severe.
    return level >= logLevel();
}

void setLogSink(LogSink sink) {
    LogState& log = state();
    std::lock_guard lock(log.mutex);
    log.sink = std::move(sink);
}

}  // namespace engine
