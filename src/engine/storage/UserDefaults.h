// The game's small persistent store of keyed values, kept as an XML property list in the writable folder.
// A flush replaces the file atomically and durably, so a crash or a full disk leaves the values of the last good
// flush. A file that cannot be read is set aside, never overwritten, and the game starts anew.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Plist.h"

namespace engine {

class UserDefaults {
public:
    /// The store that the game uses. Until `open` is called it opens "UserDefaults.plist" in the writable folder.
    static UserDefaults& instance();

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    /// Reads the store at `path`, dropping values not flushed. A missing file is an empty store.
    void open(const std::string& path);
    [[nodiscard]] std::string path();

    // A key that is missing, or holds a value of another type, gives the default.
    [[nodiscard]] bool getBoolForKey(std::string_view key, bool fallback = false);
    [[nodiscard]] int getIntegerForKey(std::string_view key, int fallback = 0);
    /// Integers read as floats too.
    [[nodiscard]] float getFloatForKey(std::string_view key, float fallback = 0);
    [[nodiscard]] double getDoubleForKey(std::string_view key, double fallback = 0);
    [[nodiscard]] std::string getStringForKey(std::string_view key, std::string_view fallback = {});

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);

    /// Writes the values to the file. False (and an error in the log) when it could not; the file then keeps the
    /// values of the last good flush. Safe from any thread.
    [[nodiscard]] bool flush();

    /// Every key with its value, for the driver to show.
    [[nodiscard]] PlistValue::Dict snapshot();

private:
    UserDefaults() = default;

    void openIfNeeded();
    void load();
    [[nodiscard]] const PlistValue& valueOf(std::string_view key);
    void set(std::string_view key, PlistValue value);

    std::mutex mutex_;
    std::string path_;
    PlistValue::Dict values_;
    bool opened_ = false;
    // The file holds something we could not read and could not move away: a flush must not destroy it.
    bool blocked_ = false;
    std::uint64_t version_ = 0;

    // Flushes run one at a time, outside the values' lock, and never put an older version over a newer one.
    std::mutex flushMutex_;
    std::uint64_t flushedVersion_ = 0;
    std::string flushedPath_;
};

}  // namespace engine
