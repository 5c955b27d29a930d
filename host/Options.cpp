/*
 * Turns the command line into Options and settles where progress is kept. parseOptions walks the
 * arguments once, leaving sizes to parseSize, which checks both sides with parseDimension.
 * defaultDataDir builds a path from the environment without touching the disk; prepareDataDir
 * makes a folder and tries it out with a temporary file.
 */
#include "Options.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace play {

namespace {

// Five characters hold the largest side, 16384, so longer text is refused before parsing. The end
// check turns away trailing text: in 640x960x2 the height part is "960x2" and fails.
bool parseDimension(std::string_view text, int& value) {
    if (text.empty() || text.size() > 5 || text.front() == '0') return false;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc() && end == text.data() + text.size() && value >= 1 && value <= 16384;
}

}  // namespace

bool parseSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    // Parsed into locals, so a refused size leaves the caller's width and height as they were.
    int w = 0, h = 0;
    if (!parseDimension(std::string_view(text).substr(0, cross), w) ||
        !parseDimension(std::string_view(text).substr(cross + 1), h) || h <= w) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool takesValue = option == "--size" || option == "--data";
        // Must come before the branches, which read argv[++i] unchecked. The value is taken
        // whatever it looks like: --data --help names a folder.
        if (takesValue && i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--size") {
            const std::string size = argv[++i];
            if (!parseSize(size, options.width, options.height)) {
                error = "--size " + size + " is not an upright size in pixels such as 640x960";
                return std::nullopt;
            }
        } else if (option == "--data") {
            options.dataDir = argv[++i];
            if (options.dataDir.empty()) {
                error = "--data needs a folder";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(option) + " (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

std::string defaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is passed over; with HOME unset or empty too, the path starts at
    // the current folder.
    if (data && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && home[0] ? home : ".") / ".local" / "share";
    }
    return (base / "brelos-pizza-day").string();
}

bool prepareDataDir(const std::string& dir, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(dir, failure);
    // An existing folder is no error, though create_directories then returns false.
    if (failure) {
        error = "cannot make the data folder " + dir + ": " + failure.message();
        return false;
    }
    std::string probe = (std::filesystem::path(dir) / ".write-test-XXXXXX").string();
    // mkstemp puts the real name in place of the X's, so probe names the file to unlink.
    const int file = mkstemp(probe.data());
    if (file < 0) {
        error = "cannot write in the data folder " + dir + ": " + std::strerror(errno);
        return false;
    }
    close(file);
    unlink(probe.c_str());
    return true;
}

}  // namespace play
