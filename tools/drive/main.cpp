// The scene driver: plays any scene of the game from commands on standard input, or in a window for a player.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <ext/stdio_filebuf.h>
#include <iostream>
#include <regex>

#include "Harness.h"
#include "Monkey.h"
#include "Player.h"
#include "Protocol.h"

namespace {

/// Standard output carries the answers and nothing else: whatever a library prints goes to standard error.
std::unique_ptr<std::ostream> takeStandardOutput() {
    // Text already buffered belongs to the real standard output; flushed after the switch below,
    // it would land in standard error.
    std::fflush(stdout);
    int answers = dup(STDOUT_FILENO);
    // From here descriptor 1 leads to standard error, for printf and std::cout alike, and only the
    // duplicate in `answers` still reaches the original output.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // Static because the returned stream only points at this buffer, which has to outlive it.
    static __gnu_cxx::stdio_filebuf<char> buffer(answers, std::ios::out);
    return std::make_unique<std::ostream>(&buffer);
}

/// One bout, or a bout in every scene at every size; the bouts' lines of JSON, and failure if any bout failed.
int runMonkeys(const drive::HarnessOptions& options, int events, std::ostream& out) {
    std::vector<drive::MonkeyOptions> bouts;
    if (options.scene.empty()) {
        bouts = drive::catalogueBouts();
    } else {
        bouts.push_back({.scene = options.scene, .width = options.width, .height = options.height});
    }
    bool allPassed = true;
    std::uint64_t seed = options.seed;
    for (drive::MonkeyOptions& bout : bouts) {
        // Each bout gets its own seed: with --seed 7 the first three run with 7, 8 and 9. The seed
        // is printed with the scene and size, which together name the bout for a run on its own.
        bout.seed = seed++;
        bout.events = events;
        bout.verbose = bouts.size() == 1;
        drive::MonkeyResult result = drive::runMonkey(bout);
        // The bout has already run by now, so an earlier failure changes the exit code but doesn't
        // stop the later bouts.
        allPassed = allPassed && result.ok;
        nlohmann::ordered_json line{{"ok", result.ok},
                                    {"scene", bout.scene},
                                    {"size", std::to_string(bout.width) + "x" + std::to_string(bout.height)},
                                    {"seed", bout.seed},
                                    {"events", result.events},
                                    {"frames", result.frames},
                                    {"scene_at_end", result.sceneAtEnd}};
        if (!result.ok) line["error"] = result.failure;
        // std::endl flushes, so a reader gets each result as its bout ends, and finished lines
        // survive if a later bout brings the process down.
        out << line.dump() << std::endl;
    }
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Plays any scene of the game from commands on standard input, one a line, answering each with a "
        "line of JSON.");
    drive::HarnessOptions options;
    std::string size = "640x960";
    bool list = false;
    int monkey = 0;
    app.add_option("--scene", options.scene, "a scene's class name, NAME or NAME:N; without it the game launches");
    app.add_option("--size", size, "the window in pixels, WxH")->check([](const std::string& text) {
        // One to four digits a side with no leading zero, so 1 to 9999: "0x960" and "12345x960"
        // are refused, and the std::stoi calls below can neither throw nor overflow. CLI11 takes
        // an empty string from a check as valid.
        static const std::regex kSize("[1-9][0-9]{0,3}x[1-9][0-9]{0,3}");
        return std::regex_match(text, kSize) ? std::string() : "must be WxH, e.g. 640x960";
    });
    app.add_option("--seed", options.seed, "the random numbers' seed");
    app.add_option("--data", options.dataDir, "the writable folder; a new empty one by default");
    app.add_option("--language", options.language, "the phone's language: en, ja, zh, fr, de, es, it, ru, ko");
    app.add_flag("--window", options.visible, "show the scene and take the mouse (finger 0) and keys (Escape: back)");
    app.add_flag("--list", list, "print every scene's name, one a line");
    app.add_option("--monkey", monkey,
                   "random fingers: EVENTS events in the scene at the size, or without --scene in every scene at "
                   "640x960, 640x1422 and 640x854, seeds counting up from --seed; a line of JSON a bout")
        ->check(CLI::PositiveNumber);
    // This macro returns from main on --help or a bad option. It runs before standard output is
    // redirected, so the help text still appears there.
    CLI11_PARSE(app, argc, argv);

    std::unique_ptr<std::ostream> out = takeStandardOutput();
    if (list) {
        for (const std::string& name : drive::Harness::sceneNames()) *out << name << '\n';
        out->flush();
        return EXIT_SUCCESS;
    }
    // For "640x1422" the x is at index 3, giving "640" before it and "1422" from index 4.
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));
    options.echoLog = true;
    // Zero means the option wasn't given, as its check refuses 0. This branch comes before the
    // --window test, so bouts run offscreen even with that flag.
    if (monkey > 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The last argument 0 keeps a value already in the environment, while the 1 above replaces
        // it. All three are set before any window opens, because the drivers are chosen from them
        // at start-up.
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);
        return runMonkeys(options, monkey, *out);
    }

    // No display, no sound device and at most OpenGL ES 2.0, unless a player is watching.
    if (!options.visible) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!options.visible) setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);

    try {
        drive::Harness harness(options);
        // Only the command mode reads standard input and writes to `out`.
        if (options.visible) {
            drive::play(harness);
        } else {
            drive::serve(harness, std::cin, *out);
        }
    } catch (const std::exception& failure) {
        std::cerr << "drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
