// The mini-games of the main page through whole games at 640x960, played as a player would and started again after
// each game over, each frame set against a frame of one full-screen picture drawn between the game's frames. A game
// holds when its frames cost at most 4 such frames, no frame takes more than 16 draw calls, and a picture label
// whose pictures stay the same keeps its sprites.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "SceneFrames.h"
#include "Scripts.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/GameScenes.h"
#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePlayLayer.h"
#include "minigames/framework/MiniGameUtil.h"

namespace bench {

namespace {

/// A whole game of 45 s, its count-down and its game-over overlay.
constexpr int kFrames = 3200;

/// What a frame costs when the machine's other work leaves it alone: the time that a tenth of the frames beat.
/// A busy machine only ever adds time, and adds more of it to the larger frame.
double cost(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 10];
}

/// The labels' sprites and what they show.
using LabelShots = std::map<MiniGameImageLabelSprite*, std::vector<std::pair<engine::Sprite*, std::string>>>;

LabelShots labels() {
    std::vector<MiniGameImageLabelSprite*> found;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) collect(scene, found);
    LabelShots shots;
    for (MiniGameImageLabelSprite* label : found) {
        for (const auto& letter : label->letters()) shots[label].emplace_back(letter.get(), letter->getPictureName());
    }
    return shots;
}

/// True when some label shows the same pictures with other sprites than before.
bool labelRebuiltUnchanged(const LabelShots& before, const LabelShots& after) {
    for (const auto& [label, letters] : after) {
        auto was = before.find(label);
        if (was == before.end() || was->second.size() != letters.size()) continue;
        bool samePictures = true, sameSprites = true;
        for (size_t i = 0; i < letters.size(); ++i) {
            samePictures = samePictures && letters[i].second == was->second[i].second;
            sameSprites = sameSprites && letters[i].first == was->second[i].first;
        }
        if (samePictures && !sameSprites) return true;
    }
    return false;
}

void miniGame(benchmark::State& state, const char* name, int id) {
    const Play& play = scriptFor(name).each;
    Game game({.scene = name});

    // The yardstick, one picture over the whole window, is drawn between the game's frames all through the run, so
    // that both see the same load of the machine.
    engine::Scene* picture = engine::Scene::create();
    picture->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")));
    engine::Ref<engine::Scene> yardstick(picture);
    std::vector<double> pictureTimes;
    auto samplePicture = [&] {
        engine::Director::instance().pushScene(yardstick.get());
        pictureTimes.push_back(game.frame());
        engine::Director::instance().popScene();
        game.harness.step();
    };
    for (int i = 0; i < 10; ++i) samplePicture();
    pictureTimes.clear();

    std::vector<double> times;
    int n = 0, mostDrawCalls = 0, overFrames = 0, bestScore = 0;
    bool rebuilt = false;
    for (auto _ : state) {
        // A game that has ended makes way for the next one, as a player would start it again.
        auto* layer = find<MiniGamePlayLayer>();
        if (layer) bestScore = std::max(bestScore, layer->score());
        if (layer && layer->isGameOverShown() && ++overFrames > 90) {
            overFrames = 0;
            engine::Director::instance().replaceScene(miniGameSceneForId(id));
        }
        if (times.size() % 4 == 0) samplePicture();
        LabelShots before = labels();
        play(game.harness, n++);
        times.push_back(game.frame());
        rebuilt = rebuilt || labelRebuiltUnchanged(before, labels());
        mostDrawCalls = std::max(mostDrawCalls, engine::Renderer::instance().drawCalls());
    }
    double ratio = cost(times) / cost(pictureTimes);
    state.counters["full_screen_pictures"] = ratio;
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["score"] = bestScore;
    if (ratio > kMostPictures) state.SkipWithError("a frame costs more than 4 full-screen pictures");
    if (mostDrawCalls > kMostDrawCalls) state.SkipWithError("a frame took more than 16 draw calls");
    if (rebuilt) state.SkipWithError("a label made new sprites for the pictures it showed already");
}

}  // namespace

BENCHMARK_CAPTURE(miniGame, food_belt, "MiniGameFoodTransferScene", 1)
    ->Name("minigames/food_belt")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(miniGame, fruit_flip, "MiniGameChangeColorScene", 2)
    ->Name("minigames/fruit_flip")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(miniGame, ice_cream, "MiniGameGetIcecreamScene", 3)
    ->Name("minigames/ice_cream")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(miniGame, cloud_ladder, "MiniGameJumpLadderScene", 4)
    ->Name("minigames/cloud_ladder")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace bench
