#include "app/launch/Tour.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/launch/Catalog.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace brelo {

namespace {

struct Tour {
    int rounds = 0;
    int frames = 0;
    /// Catalogue names, "NAME" or "NAME:N".
    std::vector<std::string> scenes;
};

bool wholeNumber(const std::string& word, int& value) {
    const char* last = word.data() + word.size();
    return !word.empty() && std::from_chars(word.data(), last, value).ptr == last && value > 0;
}

void say(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// Shows the scenes in turn from the director's hook after each drawn frame, where no scene is at work.
class Walk {
public:
    explicit Walk(Tour tour) : tour_(std::move(tour)) {}

    void show(size_t index) {
        auto& director = engine::Director::instance();
        director.end();
        // A scene may leave the director paused (the cutting game's pause): the next one starts afresh.
        director.resume();
        const auto [entry, number] = findScene(tour_.scenes[index]);
        say(("scene " + tour_.scenes[index]).c_str());
        entry->start(number);
        scene_ = index;
        frames_ = 0;
    }

    void afterFrame() {
        if (done_ || ++frames_ < tour_.frames) return;
        if (scene_ + 1 < tour_.scenes.size()) {
            show(scene_ + 1);
            return;
        }
        ++round_;
        say(("round " + std::to_string(round_)).c_str());
        if (round_ == tour_.rounds) {
            done_ = true;
            say("tour done");
            return;
        }
        show(0);
    }

private:
    Tour tour_;
    size_t scene_ = 0;
    int frames_ = 0, round_ = 0;
    bool done_ = false;
};

/// The tour that `text` names; false with the reason in `error` if it is malformed or names a scene the catalogue
/// does not know.
bool parseTour(std::string_view text, Tour& tour, std::string& error) {
    std::istringstream words{std::string(text)};
    std::string rounds, frames;
    Tour parsed;
    if (!(words >> rounds >> frames) || !wholeNumber(rounds, parsed.rounds) || !wholeNumber(frames, parsed.frames)) {
        error = "a tour is \"ROUNDS FRAMES NAME[:N]...\"";
        return false;
    }
    for (std::string scene; words >> scene;) {
        if (!findScene(scene).first) {
            error = "the tour names no scene of the catalogue: " + scene;
            return false;
        }
        parsed.scenes.push_back(std::move(scene));
    }
    if (parsed.scenes.empty()) {
        error = "the tour names no scene";
        return false;
    }
    tour = std::move(parsed);
    return true;
}

}  // namespace

void startTourIfAsked() {
    const char* asked = std::getenv("BRELO_TOUR");
    if (!asked) return;
    Tour tour;
    std::string error;
    if (!parseTour(asked, tour, error)) {
        engine::logError("BRELO_TOUR: ", error);
        return;
    }
    auto walk = std::make_shared<Walk>(std::move(tour));
    walk->show(0);
    engine::Director::instance().setAfterDraw([walk] { walk->afterFrame(); });
}

}  // namespace brelo
