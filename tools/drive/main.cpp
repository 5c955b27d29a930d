// The scene driver: plays any scene of the game from commands on standard input, or in a window for a player.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <ext/stdio_filebuf.h>
#include <iostream>
#include <regex>

#include "Harness.h"
#include "Player.h"
#include "Protocol.h"

namespace {

/// Standard output carries the answers and nothing else: whatever a library prints goes to standard error.
std::unique_ptr<std::ostream> takeStandardOutput() {
    std::fflush(stdout);
    int answers = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    static __gnu_cxx::stdio_filebuf<char> buffer(answers, std::ios::out);
    return std::make_unique<std::ostream>(&buffer);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Plays any scene of the game from commands on standard input, one a line, answering each with a "
        "line of JSON.");
    drive::HarnessOptions options;
    std::string size = "640x960";
    bool list = false;
    app.add_option("--scene", options.scene, "a scene's class name, NAME or NAME:N; without it the game launches");
    app.add_option("--size", size, "the window in pixels, WxH")->check([](const std::string& text) {
        static const std::regex kSize("[1-9][0-9]{0,3}x[1-9][0-9]{0,3}");
        return std::regex_match(text, kSize) ? std::string() : "must be WxH, e.g. 640x960";
    });
    app.add_option("--seed", options.seed, "the random numbers' seed");
    app.add_option("--data", options.dataDir, "the writable folder; a new empty one by default");
    app.add_option("--language", options.language, "the phone's language: en, ja, zh, fr, de, es, it, ru, ko");
    app.add_flag("--window", options.visible, "show the scene and take the mouse (finger 0) and keys (Escape: back)");
    app.add_flag("--list", list, "print every scene's name, one a line");
    CLI11_PARSE(app, argc, argv);

    std::unique_ptr<std::ostream> out = takeStandardOutput();
    if (list) {
        for (const std::string& name : drive::Harness::sceneNames()) *out << name << '\n';
        out->flush();
        return EXIT_SUCCESS;
    }
    options.width = std::stoi(size.substr(0, size.find('x')));
    options.height = std::stoi(size.substr(size.find('x') + 1));
    options.echoLog = true;

    // No display, no sound device and at most OpenGL ES 2.0, unless a player is watching.
    if (!options.visible) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!options.visible) setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);

    try {
        drive::Harness harness(options);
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
