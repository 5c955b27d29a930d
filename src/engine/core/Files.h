// Where the game's files are: the package it ships with (read-only, addressed by packaged names such as
// "DrawResources/ui/common.plist") and the writable folder that keeps the store and saved pictures.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    /// The package's folder; the current folder until set.
    void setResourceRoot(const std::string& path);
    [[nodiscard]] std::string resourceRoot() const;

    /// The path of a packaged name, or empty (with an error) for a name that could leave the package:
    /// an absolute name, an empty one, or one with a ".." component.
    [[nodiscard]] std::string fullPathForFilename(std::string_view name) const;
    [[nodiscard]] bool isFileExist(std::string_view name) const;
    /// A packaged file's bytes; a missing file gives nullopt and one error naming it.
    [[nodiscard]] std::optional<std::vector<unsigned char>> getFileData(std::string_view name) const;

    /// The folder that keeps what the game writes, created if missing. Always ends with '/'.
    void setWritablePath(const std::string& dir);
    [[nodiscard]] std::string getWritablePath() const;

    /// Whether a missing file should be shown to the player as well as logged. Kept for the game's settings.
    void setPopupNotify(bool notify);
    [[nodiscard]] bool isPopupNotify() const;

private:
    FileUtils() = default;
};

/// Reads a file of the machine (not a packaged name), e.g. one in the writable folder. A missing file gives
/// nullopt and one error naming it.
[[nodiscard]] std::optional<std::vector<unsigned char>> readFile(const std::string& path);

/// Replaces `path` as one step: the bytes go to a temporary file beside it, are synced, and the temporary file is
/// renamed over the old one, whose folder is synced in turn. Killed at any moment, the file holds the old bytes or
/// the new. A failure is logged, returns false and leaves the old file.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::span<const unsigned char> bytes);

/// The steps of an atomic write, in order.
enum class WriteStage { Created, HalfWritten, Written, Synced, Renamed };

/// Lets tests stand in for the disk: the hook is called at every stage of every atomic write, and returning false
/// makes the write fail there as a full disk would. An empty hook removes it.
void setWriteStageHook(std::function<bool(WriteStage)> hook);

}  // namespace engine
