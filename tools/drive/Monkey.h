// A child's random fingers on a scene: a bout of seeded events (taps and drags with up to three fingers, aimed at
// the sprites on screen as often as anywhere, moves, cancels, the back key, tilts, trips to the background, lost GL
// contexts and waits) and after it, the proof that the scene still plays. A bout stops at the first error logged;
// the same scene, size, seed and count of events repeat it exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Harness.h"

namespace drive {

struct MonkeyOptions {
    /// A catalogue name, "NAME" or "NAME:N"; with a factory, only the bout's name.
    std::string scene;
    /// A scene of the caller's own in place of the catalogue's.
    std::function<engine::Scene*()> sceneFactory;
    int width = 640, height = 960;
    std::uint64_t seed = 1;
    int events = 300;
    /// Every event is also written to standard error as it is made.
    bool verbose = false;
};

struct MonkeyResult {
    bool ok = true;
    /// Events made, the failing one included.
    int events = 0;
    /// What went wrong, with the event that caused it; empty when ok.
    std::string failure;
    /// The scene running at the end of the bout.
    std::string sceneAtEnd;
    /// Frames run, the check after the bout included.
    long frames = 0;
};

/// The generator the monkey draws its events from: the same numbers from a seed on every platform.
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : state_(seed) {}
    [[nodiscard]] std::uint64_t next();
    /// lowest to highest, both included.
    [[nodiscard]] int between(int lowest, int highest);
    [[nodiscard]] float between(float lowest, float highest);
    /// True once in `times`.
    [[nodiscard]] bool oneIn(int times) { return between(1, times) == 1; }

private:
    std::uint64_t state_;
};

/// One bout on a harness of its own, started from `options`. Never throws for what the scene does: a scene that cannot
/// be built, an error logged, a stuck finger or a scene that stops drawing is a failed result.
[[nodiscard]] MonkeyResult runMonkey(const MonkeyOptions& options);
/// One bout on the caller's `harness`, which runs what `options` names at their size; their factory is not used. The
/// harness is left as the bout leaves it, every finger up, for the caller to play on.
[[nodiscard]] MonkeyResult runMonkey(Harness& harness, const MonkeyOptions& options);

/// Every scene of the catalogue at the three phone shapes (640x960, 640x1422 and 640x854), seed and events left at
/// their defaults. A scene that takes a number takes 1, 4 and 7 (the first, a middle and the last level's) at the
/// three sizes.
[[nodiscard]] std::vector<MonkeyOptions> catalogueBouts();

/// How to repeat a bout with the driver.
[[nodiscard]] std::string monkeyRepeatLine(const MonkeyOptions& options);

}  // namespace drive
