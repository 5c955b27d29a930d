// The player's command line.
#pragma once

#include <optional>
#include <string>

namespace play {

struct Options {
    /// Pixels; 0 x 0 picks a window that fits the screen.
    int width = 0, height = 0;
    /// Where progress is kept; empty for the user's data folder.
    std::string dataDir;
    bool help = false;
};

inline constexpr const char* kUsage =
    "usage: play [--size WxH] [--data DIR]\n"
    "  --size WxH   the window in pixels, upright (taller than wide), e.g. 640x960\n"
    "  --data DIR   where progress is kept, by default the user's data folder\n"
    "Mouse: one finger. Escape: back. Arrow keys: tilt. Space: shake.\n";

/// The options, or nullopt with the reason in `error`.
[[nodiscard]] std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);

/// "640x960" as 640 and 960; false unless both are whole numbers from 1 to 16384 and the height exceeds the width.
[[nodiscard]] bool parseSize(const std::string& text, int& width, int& height);

/// $XDG_DATA_HOME, else ~/.local/share, with the game's folder in it.
[[nodiscard]] std::string defaultDataDir();

/// Makes `dir` if missing and proves that a file can be written there; false with the reason in `error`.
[[nodiscard]] bool prepareDataDir(const std::string& dir, std::string& error);

}  // namespace play
