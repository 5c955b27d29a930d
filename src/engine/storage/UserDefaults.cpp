/*
 * Keeps typed values in memory and saves them as a property list on request. The first use loads
 * the default file unless open has already chosen another. The getters and setters work on the
 * dictionary under one mutex, and changes reach the disk only through flush, which copies the
 * state under that mutex and writes it under a second one. A version number, raised by loads and
 * sets, tells flush whether its copy is still worth writing. An unreadable file is renamed, and if
 * that fails, flushing is blocked.
 */
#include "engine/storage/UserDefaults.h"

#include <filesystem>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kDefaultName = "UserDefaults.plist";

/// Moves an unreadable store out of the way under the first free "<name>.unreadable-<n>".
bool setAside(const std::filesystem::path& file) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file;
        aside += ".unreadable-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(file, aside, error);
        if (error) {
            logError("Cannot set the unreadable store ", file.string(), " aside: ", error.message());
            return false;
        }
        logWarning("The unreadable store ", file.string(), " was set aside as ", aside.string(),
                   "; the game starts anew");
        return true;
    }
    logError("Cannot set the unreadable store ", file.string(), " aside: too many were set aside already");
    return false;
}

/// Removes the temporary files of flushes that a crash interrupted.
void removeInterruptedFlushes(const std::filesystem::path& file) {
    std::string prefix = "." + file.filename().string() + ".";
    std::error_code error;
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // Only names made of the prefix and exactly six more characters match, as in
        // ".UserDefaults.plist.abc123"; the store itself and files set aside do not start with the
        // dot and are kept.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

UserDefaults& UserDefaults::instance() {
    static UserDefaults store;
    return store;
}

void UserDefaults::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    path_ = path;
    opened_ = true;
    load();
}

std::string UserDefaults::path() {
    std::lock_guard lock(mutex_);
    openIfNeeded();
    return path_;
}

// The caller must hold mutex_. It is not taken here because a std::mutex cannot be locked twice by
// one thread.
void UserDefaults::openIfNeeded() {
    if (opened_) return;
    opened_ = true;
    path_ = FileUtils::instance().getWritablePath() + std::string(kDefaultName);
    load();
}

void UserDefaults::load() {
    values_.clear();
    blocked_ = false;
    // A load counts as a change, so values read from a file are not mistaken for ones flushed
    // earlier.
    ++version_;
    std::error_code error;
    // A missing file leaves the store empty and unblocked, and the first flush creates it.
    if (!std::filesystem::exists(path_, error)) return;
    removeInterruptedFlushes(path_);
    std::optional<std::vector<unsigned char>> bytes = readFile(path_);
    std::optional<PlistValue> stored = bytes ? parsePlist(*bytes, path_) : std::nullopt;
    if (stored && stored->isDict()) {
        values_ = stored->items();
        return;
    }
    if (stored) logError("Cannot read the store ", path_, ": it holds no keys");
    // Writing stays possible if the bad file was moved away; otherwise flush refuses until a later
    // open clears the block.
    blocked_ = !setAside(path_);
}

// The caller must hold mutex_ for as long as it uses the reference, since a set or a load may
// change or destroy the value. A missing key gives a shared empty value, which the getters turn
// into their fallback.
const PlistValue& UserDefaults::valueOf(std::string_view key) {
    openIfNeeded();
    static const PlistValue missing;
    auto found = values_.find(key);
    return found == values_.end() ? missing : found->second;
}

void UserDefaults::set(std::string_view key, PlistValue value) {
    std::lock_guard lock(mutex_);
    openIfNeeded();
    values_.insert_or_assign(std::string(key), std::move(value));
    ++version_;
}

bool UserDefaults::getBoolForKey(std::string_view key, bool fallback) {
    std::lock_guard lock(mutex_);
    return valueOf(key).asBool(fallback);
}

int UserDefaults::getIntegerForKey(std::string_view key, int fallback) {
    std::lock_guard lock(mutex_);
    std::int64_t value = valueOf(key).asInt(fallback);
    // A stored number outside the range of int gives the fallback rather than a truncated value:
    // with a 32-bit int, 3000000000 is above 2147483647 and is refused.
    bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : fallback;
}

float UserDefaults::getFloatForKey(std::string_view key, float fallback) {
    // Takes no lock of its own, because getDoubleForKey locks the same mutex.
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double UserDefaults::getDoubleForKey(std::string_view key, double fallback) {
    std::lock_guard lock(mutex_);
    return valueOf(key).asReal(fallback);
}

std::string UserDefaults::getStringForKey(std::string_view key, std::string_view fallback) {
    std::lock_guard lock(mutex_);
    return valueOf(key).asString(fallback);
}

void UserDefaults::setBoolForKey(std::string_view key, bool value) {
    set(key, value);
}

void UserDefaults::setIntegerForKey(std::string_view key, int value) {
    set(key, value);
}

void UserDefaults::setFloatForKey(std::string_view key, float value) {
    set(key, static_cast<double>(value));
}

void UserDefaults::setDoubleForKey(std::string_view key, double value) {
    set(key, value);
}

void UserDefaults::setStringForKey(std::string_view key, std::string_view value) {
    set(key, value);
}

bool UserDefaults::flush() {
    std::string path;
    std::uint64_t version = 0;
    std::vector<unsigned char> text;
    {
        // Path, version and text are taken under one lock so that they belong together. The lock
        // ends with this block, before the slow disk work, so getters and setters need not wait
        // for it.
        std::lock_guard lock(mutex_);
        openIfNeeded();
        if (blocked_) {
            logError("Not writing the store ", path_, ": it holds a file that could not be read or set aside");
            return false;
        }
        path = path_;
        version = version_;
        text = writePlistXml(PlistValue(values_));
    }
    // If one thread copied version 5 and another version 6, and 6 was written first, the thread
    // with 5 finds 5 <= 6 and returns true without writing.
    std::lock_guard lock(flushMutex_);
    // Another thread has written these values, or newer ones, already.
    if (path == flushedPath_ && version <= flushedVersion_) return true;
    // After a failure the flushed path and version stay as they were, so the next flush tries
    // again.
    if (!writeFileAtomically(path, text)) return false;
    flushedPath_ = path;
    flushedVersion_ = version;
    return true;
}

PlistValue::Dict UserDefaults::snapshot() {
    std::lock_guard lock(mutex_);
    openIfNeeded();
    return values_;
}

}  // namespace engine
