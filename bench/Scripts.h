// How the benches play each scene while they time it: where a scene is idle without a player, the fingers, taps and
// tilts that keep it busy, and how long it runs before its frames count (past a count-down, into play).
#pragma once

#include <functional>
#include <string>

#include "Program.h"
#include "SceneFrames.h"

namespace bench {

struct Script {
    /// Frames run before the timed ones.
    int warm = 30;
    /// Brings the scene to the moment its frames are timed at, after the warm frames.
    std::function<void(Game&)> setUp;
    /// Before every frame, warm ones too: -1, -2, ... while warming up, then 0, 1, ...
    Play each;
};

/// The script of the catalogue's scene `name` ("NAME" or "NAME:N"); a plain warm-up for a scene that plays itself.
[[nodiscard]] const Script& scriptFor(const std::string& name);

/// Where a finger that never rests is at step `step`: across the field and back, twelve frames a way, a little up and
/// down, in window points.
[[nodiscard]] engine::Vec2 restlessFinger(int step);

/// A data folder of its own holding progress in the middle of the game: two levels passed, the car parked on the
/// third, which blinks on the map.
class MidGame {
public:
    MidGame();
    [[nodiscard]] const std::string& path() const { return folder_.path(); }

private:
    DataFolder folder_;
};

}  // namespace bench
