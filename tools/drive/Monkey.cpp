/*
 * Plays random touches, tilts, back keys, pauses and context losses on a Harness and reports the
 * first failure together with a command that repeats it. runBout leads: it steps one frame, has
 * Bout make one event at a time, reads the log after each through newErrors, and finally asks
 * stillPlays whether the scene still responds. The choices of a bout come from one MonkeyRandom,
 * so the same seed gives the same events as long as the scene behaves alike. A global buffer
 * describes the event under way, and CrashNote arranges for it to be written if the process dies.
 */
#include "Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/launch/Catalog.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"

// Present when the sanitizers are linked in: they name the bout before a report ends the process.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace drive {

namespace {

using engine::Vec2;

// Finger ids run from 0 to 2 and index the fingers_ array of Bout.
constexpr int kFingers = 3;
/// No event runs more frames than this: a bout of N events ends within N times as many frames.
constexpr int kMostFramesAnEvent = 90;

// What a crash prints: the bout and the event under way, kept where a signal handler can write it from.
std::array<char, 512> gUnderWay{};
// Zero means that no bout is under way, and then nothing is printed.
size_t gUnderWayLength = 0;

void printUnderWay() {
    if (gUnderWayLength == 0) return;
    // A plain write is allowed inside a signal handler, while streams and anything that allocates
    // are not. The result is dropped because a dying process can do nothing about it.
    ssize_t written = ::write(STDERR_FILENO, gUnderWay.data(), gUnderWayLength);
    (void)written;
}

void crashed(int signal) {
    printUnderWay();
    // With the default action back in place, raising the signal again ends the process by that
    // same signal, so whoever started it still sees a crash and not a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// While a bout runs, a crash first names it.
class CrashNote {
public:
    CrashNote() {
        // A weak function that nothing defines has a null address, which is how a build without
        // sanitizers is told apart. With them, their own signal handlers stay in place and call
        // back before the process ends.
        if (__sanitizer_set_death_callback) {
            __sanitizer_set_death_callback(printUnderWay);
            return;
        }
        for (int signal : kSignals) previous_[index(signal)] = std::signal(signal, crashed);
    }
    ~CrashNote() {
        // Cleared first, so a crash while the handlers are being put back is not blamed on the
        // finished bout.
        gUnderWayLength = 0;
        if (__sanitizer_set_death_callback) {
            __sanitizer_set_death_callback(nullptr);
            return;
        }
        for (int signal : kSignals) std::signal(signal, previous_[index(signal)]);
    }
    CrashNote(const CrashNote&) = delete;
    CrashNote& operator=(const CrashNote&) = delete;

    static void note(const std::string& text) {
        // The text is cut to 512 bytes and has no terminator; printUnderWay relies on the length
        // alone. It is composed ahead of time because a handler could not build it.
        gUnderWayLength = std::min(text.size(), gUnderWay.size());
        std::copy_n(text.begin(), gUnderWayLength, gUnderWay.begin());
    }

private:
    static constexpr std::array<int, 4> kSignals{SIGSEGV, SIGABRT, SIGFPE, SIGBUS};
    static size_t index(int signal) {
        // The position in kSignals is the slot in previous_. The signal must be one of the list,
        // or the index would lie past the end.
        return static_cast<size_t>(std::find(kSignals.begin(), kSignals.end(), signal) - kSignals.begin());
    }
    std::array<void (*)(int), kSignals.size()> previous_{};
};

std::string describe(Vec2 at) {
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << at.x << ',' << at.y;
    return text.str();
}

/// One bout's events on a running harness.
class Bout {
public:
    // The bout has a generator of its own, so random numbers drawn by the game do not shift the
    // events. The constant sets its start apart from the plain seed, which a harness made for the
    // bout also receives.
    Bout(Harness& harness, std::uint64_t seed) : harness_(harness), random_(seed ^ 0x6d6f6e6b6579ULL) {
        pointsHigh_ = harness_.stage().pointsHigh();
    }

    /// Makes the next event and runs its frames; what it did, in words.
    std::string event() {
        framesThisEvent_ = 0;
        std::string done;
        // The bounds are cumulative shares of 200: taps take 44 (22%), drags 30 (15%), and a lost
        // context 2 (1%). Moving a bound changes what every existing seed replays.
        int pick = random_.between(1, 200);
        if (pick <= 44) {
            done = tap(random_.oneIn(5) ? random_.between(2, kFingers) : 1);
        } else if (pick <= 74) {
            done = drag(random_.oneIn(4) ? random_.between(2, kFingers) : 1);
        } else if (pick <= 90) {
            done = fingerDown();
        } else if (pick <= 110) {
            done = fingerMove();
        } else if (pick <= 124) {
            done = fingerUp(false);
        } else if (pick <= 132) {
            done = fingerUp(true);
        } else if (pick <= 140) {
            harness_.back();
            done = "back";
        } else if (pick <= 150) {
            done = tilt();
        } else if (pick <= 155) {
            harness_.background();
            int away = random_.between(0, 20);
            // The frames go on while the application is in the background; with 0 it leaves and
            // returns without one in between.
            step(away);
            harness_.foreground();
            done = "background for " + std::to_string(away) + " frames";
        } else if (pick <= 157) {
            std::string error;
            // Thrown rather than returned, so that runBout reports it as the failure of this
            // event.
            if (!harness_.loseContext(error)) throw std::runtime_error("the context could not be renewed: " + error);
            done = "lose-context";
        } else {
            int frames = random_.oneIn(8) ? random_.between(6, 40) : random_.between(1, 3);
            step(frames);
            done = "step " + std::to_string(frames);
        }
        // Most events let the game see them at once; some pile up with the next.
        int settle = random_.between(-2, 1);
        // Of the values -2 to 1 only 1 adds a frame, so a quarter of the events get one more. The
        // rest leave their last input queued for whatever frame comes next.
        if (settle > 0) step(settle);
        return done;
    }

    /// Every finger up where it is and the device at rest.
    void letGo() {
        for (int id = 0; id < kFingers; ++id) {
            if (fingers_[id].down) harness_.up(id, fingers_[id].at);
            fingers_[id].down = false;
        }
        // The device lies flat, which ends any tilt; the harness would otherwise repeat the last
        // reading every frame.
        harness_.tilt(0, 0, -1);
        step(1);
    }

    void step(int frames) {
        framesThisEvent_ += frames;
        // Checked before the frames run, and the sum spans all steps of one event. The longest
        // draws, 40 frames and one to settle, stay well below 90, so this trips only when an event
        // is changed.
        if (framesThisEvent_ > kMostFramesAnEvent) throw std::logic_error("an event ran too many frames");
        harness_.step(frames);
        // Frames that runBout or stillPlays step directly on the harness are not in this count.
        frames_ += frames;
    }
    [[nodiscard]] long frames() const { return frames_; }
    [[nodiscard]] MonkeyRandom& random() { return random_; }

    /// A third of the time a point of a visible sprite, else anywhere on the window or just off it.
    Vec2 target() {
        // With no sprites visible the choice falls through to a point on the window.
        if (random_.oneIn(3)) {
            std::vector<SpriteInfo> sprites = harness_.sprites();
            if (!sprites.empty()) {
                const SpriteInfo& sprite = sprites[random_.between(0, static_cast<int>(sprites.size()) - 1)];
                // The fractions stay between 0.1 and 0.9, so the point keeps clear of the box's
                // edges. Braces evaluate left to right, so x is drawn before y and a seed gives
                // the same point with every compiler; function arguments would not promise that.
                return {sprite.box.minX() + sprite.box.size.width * random_.between(0.1f, 0.9f),
                        sprite.box.minY() + sprite.box.size.height * random_.between(0.1f, 0.9f)};
            }
        }
        // The window is 320 points wide, so -4 to 324 overshoots it by up to 4 points on each
        // side.
        return {random_.between(-4.0f, 324.0f), random_.between(-4.0f, pointsHigh_ + 4)};
    }

private:
    struct Finger {
        bool down = false;
        Vec2 at;
    };

    /// A finger that is up, lifting one if all are down.
    int freeFinger() {
        for (int id = 0; id < kFingers; ++id) {
            if (!fingers_[id].down) return id;
        }
        // The lifted finger is chosen at random. Its up is sent before the id is handed out, so
        // the next down with that id starts a new touch.
        int id = random_.between(0, kFingers - 1);
        harness_.up(id, fingers_[id].at);
        fingers_[id].down = false;
        return id;
    }
    /// A finger that is down, or -1.
    int heldFinger() {
        int held[kFingers], count = 0;
        for (int id = 0; id < kFingers; ++id) {
            // The held ids are gathered first, so that each has an equal chance.
            if (fingers_[id].down) held[count++] = id;
        }
        return count == 0 ? -1 : held[random_.between(0, count - 1)];
    }

    std::string fingerDown() {
        int id = freeFinger();
        // fingers_ mirrors what has been sent to the harness; letGo depends on it to lift what is
        // still down.
        fingers_[id] = {true, target()};
        harness_.down(id, fingers_[id].at);
        return "down " + std::to_string(id) + " " + describe(fingers_[id].at);
    }
    std::string fingerMove() {
        int id = heldFinger();
        // With no finger to move, a new one goes down instead, and the returned text says so.
        if (id < 0) return fingerDown();
        Vec2 to = random_.oneIn(2)
                      ? target()
                      : fingers_[id].at + Vec2{random_.between(-30.0f, 30.0f), random_.between(-30.0f, 30.0f)};
        // The new place is remembered, because a later up or cancel is sent at the finger's last
        // position.
        fingers_[id].at = to;
        harness_.move(id, to);
        return "move " + std::to_string(id) + " " + describe(to);
    }
    std::string fingerUp(bool cancel) {
        int id = heldFinger();
        if (id < 0) return fingerDown();
        fingers_[id].down = false;
        if (cancel) {
            harness_.cancel(id, fingers_[id].at);
        } else {
            harness_.up(id, fingers_[id].at);
        }
        return std::string(cancel ? "cancel " : "up ") + std::to_string(id);
    }

    /// `count` fingers down together, held a few frames, and up together, unless one is cancelled.
    std::string tap(int count) {
        std::vector<int> ids;
        std::string done = "tap";
        for (int i = 0; i < count; ++i) {
            int id = freeFinger();
            fingers_[id] = {true, target()};
            harness_.down(id, fingers_[id].at);
            ids.push_back(id);
            done += " " + std::to_string(id) + "@" + describe(fingers_[id].at);
        }
        // All downs are queued before this step and so arrive in the same frame; the ups are
        // queued after it for a later one.
        step(random_.between(1, 3));
        for (int id : ids) {
            fingers_[id].down = false;
            // Each finger is decided by itself, so in one tap some may be cancelled while others
            // lift. In drag one draw decides for all.
            if (random_.oneIn(12)) {
                harness_.cancel(id, fingers_[id].at);
                done += " cancel " + std::to_string(id);
            } else {
                harness_.up(id, fingers_[id].at);
            }
        }
        return done;
    }

    /// `count` fingers down, moved together in steps a frame apart, and up at the end.
    std::string drag(int count) {
        struct Stroke {
            int id;
            Vec2 from, to;
        };
        std::vector<Stroke> strokes;
        std::string done = "drag";
        for (int i = 0; i < count; ++i) {
            int id = freeFinger();
            Vec2 from = target(),
                 to = random_.oneIn(2) ? target()
                                       : Vec2{random_.between(-4.0f, 324.0f), random_.between(-4.0f, pointsHigh_ + 4)};
            fingers_[id] = {true, from};
            harness_.down(id, from);
            strokes.push_back({id, from, to});
            done += " " + std::to_string(id) + "@" + describe(from) + ">" + describe(to);
        }
        step(1);
        int moves = random_.between(1, 8);
        for (int i = 1; i <= moves; ++i) {
            // With 4 moves, t is 0.25, 0.5, 0.75 and 1, so the last move reaches the end where the
            // finger then lifts.
            float t = static_cast<float>(i) / static_cast<float>(moves);
            for (const Stroke& stroke : strokes) {
                fingers_[stroke.id].at = stroke.from + (stroke.to - stroke.from) * t;
                harness_.move(stroke.id, fingers_[stroke.id].at);
            }
            // A third of the moves get no frame, so the next move reaches the game in the same
            // frame.
            step(random_.oneIn(3) ? 0 : 1);
        }
        bool cancelled = random_.oneIn(10);
        for (const Stroke& stroke : strokes) {
            fingers_[stroke.id].down = false;
            if (cancelled) {
                harness_.cancel(stroke.id, stroke.to);
            } else {
                harness_.up(stroke.id, stroke.to);
            }
        }
        return done + " in " + std::to_string(moves) + (cancelled ? " cancelled" : "");
    }

    std::string tilt() {
        float x = random_.between(-1.5f, 1.5f), y = random_.between(-1.5f, 1.5f), z = random_.between(-1.5f, 1.5f);
        // The comma keeps both assignments under the condition: a quarter of the tilts lay the
        // device flat, the same reading as in letGo.
        if (random_.oneIn(4)) x = y = 0, z = -1;
        harness_.tilt(x, y, z);
        return "tilt " + describe({x, y}) + "," + std::to_string(z);
    }

    Harness& harness_;
    MonkeyRandom random_;
    float pointsHigh_ = 480;
    std::array<Finger, kFingers> fingers_{};
    int framesThisEvent_ = 0;
    long frames_ = 0;
};

std::string newErrors(Harness& harness, size_t& seen) {
    const std::vector<std::string>& errors = harness.errors();
    std::string text;
    // seen is the caller's cursor into the harness's growing list, so each error is reported once.
    // Nothing may call forget during a bout, or the cursor would point past the shortened list.
    for (; seen < errors.size(); ++seen) text += (text.empty() ? "" : "; ") + errors[seen];
    return text;
}

/// After the bout the scene still runs: no finger is left down, frames go on and draw, and taps on its sprites and
/// anywhere are taken without an error. Empty if so, else what is wrong.
std::string stillPlays(Harness& harness, Bout& bout, size_t& seenErrors) {
    auto& director = engine::Director::instance();
    bout.letGo();
    // An up is served at a later frame, so the count gets up to 10 frames to reach zero.
    if (!harness.stepUntil([&director] { return director.getTouchDispatcher().activeTouches() == 0; }, 10)) {
        return std::to_string(director.getTouchDispatcher().activeTouches()) + " fingers still down after all left";
    }
    unsigned before = director.getTotalFrames();
    harness.step(10);
    if (director.getTotalFrames() == before) return "the frames stopped";
    if (!director.getRunningScene()) return "no scene runs";
    if (harness.drawCalls() == 0) return "the scene draws nothing";
    for (int i = 0; i < 4; ++i) {
        // The point is chosen anew for each tap, because the tap before may have changed the
        // scene.
        Vec2 at = bout.target();
        harness.tap(at);
        harness.step(2);
        if (std::string errors = newErrors(harness, seenErrors); !errors.empty()) {
            return "a tap at " + describe(at) + " afterwards logged: " + errors;
        }
    }
    if (!harness.stepUntil([&director] { return director.getTouchDispatcher().activeTouches() == 0; }, 10)) {
        return "a finger stayed down after the taps afterwards";
    }
    return {};
}

}  // namespace

std::uint64_t MonkeyRandom::next() {
    // splitmix64.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    // Only the state moves on, by a fixed step; the mixing works on a copy. Overflow wraps because
    // the type is unsigned, so the sequence is the same on every platform.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int MonkeyRandom::between(int lowest, int highest) {
    // Both ends are included: for -2 to 1 the span is 4 and the remainder 0 to 3. The sum is made
    // in 64 bits so that a wide range cannot overflow. lowest must not exceed highest, since a
    // span of 0 would divide by zero.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(highest) - lowest + 1);
    return lowest + static_cast<int>(next() % span);
}

float MonkeyRandom::between(float lowest, float highest) {
    // The top 24 bits are as many as a float holds exactly, so unit runs from 0 to just under 1
    // and is not rounded up to 1.
    float unit = static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24);
    return lowest + (highest - lowest) * unit;
}

std::vector<MonkeyOptions> catalogueBouts() {
    static constexpr std::pair<int, int> kSizes[] = {{640, 960}, {640, 1422}, {640, 854}};
    std::vector<MonkeyOptions> bouts;
    for (const brelo::CatalogEntry& entry : brelo::sceneCatalog()) {
        int number = 1;
        for (const auto& [width, height] : kSizes) {
            // An entry that takes a number gets 1, 4 and 7 at the three sizes, so its bouts cover
            // different numbers as well as shapes.
            std::string scene = entry.takesNumber ? entry.name + ":" + std::to_string(number) : entry.name;
            bouts.push_back({.scene = scene, .width = width, .height = height});
            number += 3;
        }
    }
    return bouts;
}

std::string monkeyRepeatLine(const MonkeyOptions& options) {
    // The size is the one asked for, before BRELO_WINDOW_SCALE; the harness applies that itself
    // when the line is run.
    return "./dev drive --monkey " + std::to_string(options.events) + " --scene " + options.scene + " --size " +
           std::to_string(options.width) + "x" + std::to_string(options.height) + " --seed " +
           std::to_string(options.seed);
}

namespace {

/// A bout on `given`, or on a harness of its own when null.
MonkeyResult runBout(Harness* given, const MonkeyOptions& options) {
    const std::string bout = options.scene + " at " + std::to_string(options.width) + "x" +
                             std::to_string(options.height) + ", seed " + std::to_string(options.seed);
    MonkeyResult result;
    // Made before the harness and destroyed after it, so a crash while the scene starts or is torn
    // down is named too.
    CrashNote crashNote;
    CrashNote::note("monkey: crashed in " + bout + " while starting; repeat: " + monkeyRepeatLine(options) + "\n");
    auto at = [&options](int events) {
        // A repeat with the events cut to N ends at event N, and the same seed makes the same
        // events before it.
        MonkeyOptions repeat = options;
        repeat.events = events;
        return repeat;
    };
    auto fail = [&](const std::string& what) {
        result.ok = false;
        // result.events is read when the failure is noted, so it must already hold the event to
        // blame.
        result.failure = bout + ": " + what + "; repeat: " + monkeyRepeatLine(at(result.events));
    };
    try {
        std::optional<Harness> own;
        if (!given) {
            own.emplace(HarnessOptions{.scene = options.sceneFactory ? std::string() : options.scene,
                                       .sceneFactory = options.sceneFactory,
                                       .width = options.width,
                                       .height = options.height,
                                       .seed = options.seed,
                                       .echoLog = options.verbose});
        }
        Harness& harness = given ? *given : *own;
        // What was logged before the bout is not the bout's.
        size_t seenErrors = harness.errors().size();
        // One frame first, so that errors of the scene's start are kept apart from those of the
        // events.
        harness.step(1);
        if (std::string errors = newErrors(harness, seenErrors); !errors.empty()) {
            fail("starting logged: " + errors);
            return result;
        }
        Bout events(harness, options.seed);
        // The result's own field is the loop counter, so both fail and the catch below see the
        // event under way.
        for (result.events = 1; result.events <= options.events; ++result.events) {
            // Written before the event runs; afterwards would be too late for a crash inside it.
            CrashNote::note("monkey: crashed in " + bout + " at event " + std::to_string(result.events) +
                            "; repeat: " + monkeyRepeatLine(at(result.events)) + "\n");
            std::string done = events.event();
            if (options.verbose) std::cerr << "monkey " << result.events << ": " << done << '\n';
            if (std::string errors = newErrors(harness, seenErrors); !errors.empty()) {
                fail("event " + std::to_string(result.events) + " (" + done + ") in " + harness.sceneName() +
                     " logged: " + errors);
                result.frames = events.frames();
                return result;
            }
        }
        // A loop that runs to its end leaves the counter one too high.
        result.events = options.events;
        CrashNote::note("monkey: crashed in " + bout + " after the events; repeat: " + monkeyRepeatLine(options) +
                        "\n");
        // Taken now, because the taps in stillPlays may lead to another scene.
        result.sceneAtEnd = harness.sceneName();
        if (std::string wrong = stillPlays(harness, events, seenErrors); !wrong.empty()) {
            fail("after the events in " + result.sceneAtEnd + ": " + wrong);
        }
        result.frames = events.frames();
    } catch (const std::exception& failure) {
        // This also catches what the harness's constructor throws, such as an unknown scene, so a
        // bad option becomes a failed result instead of ending the run.
        fail(std::string("event ") + std::to_string(result.events) + " threw: " + failure.what());
    }
    return result;
}

}  // namespace

MonkeyResult runMonkey(const MonkeyOptions& options) {
    return runBout(nullptr, options);
}

MonkeyResult runMonkey(Harness& harness, const MonkeyOptions& options) {
    // On a given harness the scene and size in the options only name the bout in messages; the
    // seed still decides its events.
    return runBout(&harness, options);
}

}  // namespace drive
