/*
 * Finds and reads files of the package by name, and replaces files so that their path holds either
 * the old contents or the complete new ones. The two folders sit in one shared Settings behind a
 * mutex; paths() copies them out, so the lock is not held during disk work. A write fills a
 * temporary file beside the target, syncs and closes it, renames it over the target and then syncs
 * the folder. A hook asked between these steps can make the write fail at a chosen stage. Failed
 * reads and writes are logged and returned as an empty optional or false.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::mutex& pathsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string withSlash(std::string dir) {
    // An empty folder means the current one; adding only a slash would turn it into the root of
    // the file system.
    if (dir.empty()) return "./";
    if (dir.back() != '/') dir += '/';
    return dir;
}

struct Settings {
    std::string resourceRoot = "./";
    std::string writablePath = "./";
    // Atomic because it is read and written without the mutex that guards the two strings.
    std::atomic<bool> popupNotify{true};
};

Settings& settings() {
    static Settings instance;
    return instance;
}

bool leavesPackage(std::string_view name) {
    if (name.empty() || name.front() == '/') return true;
    // Compares whole parts of the path, so "a/../b" is refused while "a..b/c" passes.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return true;
    }
    return false;
}

struct Paths {
    std::string resourceRoot;
    std::string writablePath;
};

Paths paths() {
    std::lock_guard lock(pathsMutex());
    // Returns copies made under the lock, so a caller's strings stay valid when another thread
    // sets a folder.
    return {settings().resourceRoot, settings().writablePath};
}

std::string errnoText() {
    return std::strerror(errno);
}

std::mutex& hookMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<bool(WriteStage)>& writeStageHook() {
    static std::function<bool(WriteStage)> hook;
    return hook;
}

bool passes(WriteStage stage) {
    std::function<bool(WriteStage)> hook;
    {
        std::lock_guard lock(hookMutex());
        // Copied under the lock and called outside it, so a hook may itself call setWriteStageHook
        // without a deadlock.
        hook = writeStageHook();
    }
    if (!hook || hook(stage)) return true;
    // Callers report errno, so a refusal by the hook has to leave a value there, as a full disk
    // would.
    errno = ENOSPC;
    return false;
}

bool writeAll(int fd, std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than offered: if 4096 of 5000 are taken, the next turn
        // offers the remaining 904.
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

bool syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

/// Writes, syncs and closes the temporary file, then puts it in the place of `path`; says which step failed.
const char* replaceThroughTemporary(int fd, const std::string& temporary, const std::string& path,
                                    std::span<const unsigned char> bytes) {
    // Split so that the hook can stop a write with only part of the data in the temporary file; 5
    // bytes go out as 2 and then 3.
    size_t half = bytes.size() / 2;
    const char* failed = nullptr;
    if (!writeAll(fd, bytes.first(half)) || !passes(WriteStage::HalfWritten)) {
        failed = "write";
    } else if (!writeAll(fd, bytes.subspan(half)) || !passes(WriteStage::Written)) {
        failed = "write";
    } else if (::fsync(fd) != 0 || !passes(WriteStage::Synced)) {
        failed = "sync";
    }
    // Kept because close may overwrite errno, and the first failure is the one to report.
    int error = errno;
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        error = errno;
    }
    // Comes only after a successful sync and close, so the target's name never passes to contents
    // that are still incomplete.
    if (!failed && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failed = "rename";
        error = errno;
    }
    errno = error;
    return failed;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

void FileUtils::setResourceRoot(const std::string& path) {
    std::lock_guard lock(pathsMutex());
    settings().resourceRoot = withSlash(path);
}

std::string FileUtils::resourceRoot() const {
    return paths().resourceRoot;
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (leavesPackage(name)) {
        logError("Refusing the file name \"", name, "\": it is not a name inside the package");
        return {};
    }
    return paths().resourceRoot + std::string(name);
}

bool FileUtils::isFileExist(std::string_view name) const {
    // Asking about a name outside the package is answered quietly, whereas fullPathForFilename
    // logs an error.
    if (leavesPackage(name)) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(paths().resourceRoot + std::string(name), error);
}

std::optional<std::vector<unsigned char>> FileUtils::getFileData(std::string_view name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readFile(path);
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::string path = withSlash(dir);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The path is adopted even when the folder could not be created.
    if (error) logError("Cannot create the writable folder ", path, ": ", error.message());
    std::lock_guard lock(pathsMutex());
    settings().writablePath = path;
}

std::string FileUtils::getWritablePath() const {
    return paths().writablePath;
}

void FileUtils::setPopupNotify(bool notify) {
    settings().popupNotify = notify;
}

bool FileUtils::isPopupNotify() const {
    return settings().popupNotify;
}

std::optional<std::vector<unsigned char>> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    // On Linux a folder can be opened as a stream and fails only when read, so it is ruled out
    // here.
    if (!file || std::filesystem::is_directory(path, error)) {
        logError("Cannot open the file ", path);
        return std::nullopt;
    }
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        logError("Cannot read the file ", path);
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::span<const unsigned char> bytes) {
    std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    // Hidden, and unique to this write, so that two writers never share a temporary file.
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // The call replaces the X characters in place, so temporary then holds the real name needed
    // for the rename or unlink.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 || !passes(WriteStage::Created)) {
        logError("Cannot write ", path, ": cannot create a temporary file: ", errnoText());
        if (fd >= 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
        }
        return false;
    }
    ::fchmod(fd, 0644);
    if (const char* failed = replaceThroughTemporary(fd, temporary, path, bytes)) {
        // Taken before unlink, which may change errno.
        std::string reason = errnoText();
        ::unlink(temporary.c_str());
        logError("Cannot write ", path, ": ", failed, " failed: ", reason);
        return false;
    }
    // The rename is done; without the folder's sync it might not survive a power cut.
    if (!passes(WriteStage::Renamed) || !syncFolder(folder)) {
        // At this point the target already has the new contents; false means only that they may
        // not survive a power cut.
        logError("Cannot write ", path, ": the folder could not be synced: ", errnoText());
        return false;
    }
    return true;
}

void setWriteStageHook(std::function<bool(WriteStage)> hook) {
    std::lock_guard lock(hookMutex());
    writeStageHook() = std::move(hook);
}

}  // namespace engine
