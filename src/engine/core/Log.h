// The engine's one log. Scenes write their diagnostics at the debug level, which is off unless asked for;
// tests and the driver install a sink to see every error.
#pragma once

#include <functional>
#include <sstream>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Passes the line to the sink when its level is enabled. Safe from any thread.
void log(LogLevel level, std::string_view message);

/// Lines below this level are dropped; Info by default.
void setLogLevel(LogLevel level);
[[nodiscard]] LogLevel logLevel();
[[nodiscard]] bool isLogEnabled(LogLevel level);

/// Replaces where the lines go; an empty sink restores the default, standard error.
/// The sink is called under the log's lock, one line at a time.
void setLogSink(LogSink sink);

[[nodiscard]] std::string_view logLevelName(LogLevel level);

template <class... Args>
void logAt(LogLevel level, const Args&... args) {
    if (!isLogEnabled(level)) return;
    std::ostringstream line;
    (line << ... << args);
    log(level, line.view());
}

template <class... Args>
void logDebug(const Args&... args) {
    logAt(LogLevel::Debug, args...);
}

template <class... Args>
void logInfo(const Args&... args) {
    logAt(LogLevel::Info, args...);
}

template <class... Args>
void logWarning(const Args&... args) {
    logAt(LogLevel::Warning, args...);
}

template <class... Args>
void logError(const Args&... args) {
    logAt(LogLevel::Error, args...);
}

}  // namespace engine
