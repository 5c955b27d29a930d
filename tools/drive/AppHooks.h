// The application's answers to what the host tells it: going to the background and back, a new GL context, and a
// picture saved to the album. The driver calls these where a phone's host would call the library.
#pragma once

#include <functional>

namespace drive {

struct AppHooks {
    /// The host's pause: the application stops the frame and the sound.
    std::function<void()> background;
    /// The host's resume.
    std::function<void()> foreground;
    /// A new GL context is current and the old one is gone: the application's restoring entry.
    std::function<void()> restoreContext;
    /// The album answers a save, true when the picture was kept; the application passes it to the game. Unset, the
    /// confirmation goes nowhere.
    std::function<void(bool saved)> onAlbumSaved;
};

/// The application's own entries.
[[nodiscard]] AppHooks defaultAppHooks();

}  // namespace drive
