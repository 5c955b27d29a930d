// The mini-games in full play at 640x960, each frame set against a frame of one full-screen picture drawn in the same
// run. A game holds when its frames cost at most 4 such frames, no frame takes more than 16 draw calls, and
// a picture label whose pictures stay the same keeps its sprites.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Sprites.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "minigames/ChangeColor/MiniGameChangeColorScene.h"
#include "minigames/FoodTransfer/MiniGameFoodTransferScene.h"
#include "minigames/GetIcecream/MiniGameGetIcecreamScene.h"
#include "minigames/JumpLadder/MiniGameJumpLadderScene.h"
#include "minigames/framework/GameScenes.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"

namespace bench {

namespace {

constexpr double kMostFullScreenPictures = 4;
constexpr int kMostDrawCalls = 16;
/// A whole game of 45 s, its count-down and its game-over overlay.
constexpr int kFrames = 3200;

template <class T>
void collect(engine::Node* node, std::vector<T*>& found) {
    if (auto* hit = dynamic_cast<T*>(node)) found.push_back(hit);
    for (engine::Node* child : node->getChildren()) collect(child, found);
}

template <class T>
T* find() {
    std::vector<T*> found;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) collect(scene, found);
    return found.empty() ? nullptr : found.front();
}

/// Fingers put down this frame, lifted after it.
std::vector<std::pair<int, engine::Vec2>>& fingers() {
    static std::vector<std::pair<int, engine::Vec2>> down;
    return down;
}

/// A finger on a point of the world for one frame.
void press(drive::Harness& game, engine::Vec2 world, int finger = 0) {
    engine::Vec2 at = game.toWindow(world);
    game.down(finger, at);
    fingers().emplace_back(finger, at);
}

void liftFingers(drive::Harness& game) {
    for (auto [finger, at] : fingers()) game.up(finger, at);
    fingers().clear();
}

/// Where the button showing `picture` stands in the world.
engine::Vec2 button(const std::string& picture) {
    std::vector<engine::MenuItemImage*> items;
    collect(engine::Director::instance().getRunningScene(), items);
    for (engine::MenuItemImage* item : items) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (normal && normal->getPictureName() == picture)
            return item->getParent()->convertToWorldSpace(item->getPosition());
    }
    return {-100, -100};
}

engine::Vec2 worldOf(engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

/// What a player does in one frame of each game: the best move it sees.
void playFood(drive::Harness& game) {
    auto* food = find<MiniGameFoodTransferScene>();
    if (!food || !food->isPlaying()) return;
    std::vector<Dish*> plates;
    collect(food, plates);
    for (Dish* plate : plates) {
        bool left = plate->isOnLeftBelt();
        if (plate->isHighlighted() && !plate->isTaken() && plate->kind() == Dish::Kind::Food &&
            !food->cooker()->isReaching(left)) {
            press(game, worldOf(food->handButton(left)), left ? 1 : 2);
        }
    }
}

void playFruit(drive::Harness& game) {
    auto* board = find<MiniGameChangeColorScene>();
    if (!board || !board->isPlaying() || board->isSolved() || board->getScale() != 1) return;
    int target = board->itemB(), finger = 0;
    for (const auto& tile : board->tiles()) {
        if (tile->kind() == Photo::Kind::Locked) target = tile->item();
    }
    for (const auto& tile : board->tiles()) {
        if (tile->kind() == Photo::Kind::Magic || tile->item() != target) press(game, worldOf(tile.get()), finger++);
    }
}

void playIceCream(drive::Harness& game) {
    auto* shop = find<MiniGameGetIcecreamScene>();
    if (!shop || !shop->isPlaying() || shop->girl()->move() != Girl::Move::Idle) return;
    if (shop->caught() < shop->orderSize() && shop->canDrop()) {
        press(game, button(MiniGameUtil::getGetIcecreamPath("anniu2.png")));
    } else if (shop->caught() == shop->orderSize() && shop->canPressDone()) {
        press(game, button(MiniGameUtil::getGetIcecreamPath("anniu1.png")));
    }
}

void playLadder(drive::Harness& game) {
    auto* ladder = find<MiniGameJumpLadderScene>();
    if (!ladder || !ladder->isPlaying() || !ladder->oneStepButton()->isEnabled()) return;
    const auto& clouds = ladder->clouds();
    auto at = static_cast<size_t>(ladder->figureCloud());
    bool nextIsBomb = at + 1 < clouds.size() && clouds[at + 1]->isBomb();
    engine::MenuItemImage* jump = nextIsBomb ? ladder->twoStepButton() : ladder->oneStepButton();
    press(game, jump->getParent()->convertToWorldSpace(jump->getPosition()));
}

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

double frameTime(drive::Harness& game, const std::function<void()>& before = {}) {
    auto start = std::chrono::steady_clock::now();
    if (before) before();
    game.step();
    finishDrawing();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void miniGame(benchmark::State& state, const char* name, int id, void (*play)(drive::Harness&)) {
    drive::Harness game(drive::HarnessOptions{.scene = name, .width = kWidth, .height = kHeight});
    engine::Director::instance().setAfterDraw(nullptr);

    // The yardstick, one picture over the whole window, is drawn between the game's frames all through the run, so
    // that both see the same load of the machine.
    engine::Scene* picture = engine::Scene::create();
    picture->addChild(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("bg.png")));
    engine::Ref<engine::Scene> yardstick(picture);
    std::vector<double> pictureTimes;
    auto samplePicture = [&] {
        engine::Director::instance().pushScene(yardstick.get());
        pictureTimes.push_back(frameTime(game));
        engine::Director::instance().popScene();
        game.step();
    };
    for (int i = 0; i < 10; ++i) samplePicture();
    pictureTimes.clear();

    std::vector<double> times;
    int mostDrawCalls = 0, overFrames = 0, bestScore = 0;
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
        times.push_back(frameTime(game, [&] { play(game); }));
        liftFingers(game);
        rebuilt = rebuilt || labelRebuiltUnchanged(before, labels());
        mostDrawCalls = std::max(mostDrawCalls, engine::Renderer::instance().drawCalls());
    }
    double ratio = cost(times) / cost(pictureTimes);
    state.counters["full_screen_pictures"] = ratio;
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["score"] = bestScore;
    if (ratio > kMostFullScreenPictures) state.SkipWithError("a frame costs more than 4 full-screen pictures");
    if (mostDrawCalls > kMostDrawCalls) state.SkipWithError("a frame took more than 16 draw calls");
    if (rebuilt) state.SkipWithError("a label made new sprites for the pictures it showed already");
}

}  // namespace

BENCHMARK_CAPTURE(miniGame, food_belt, "MiniGameFoodTransferScene", 1, playFood)
    ->Name("minigames/food_belt")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(miniGame, fruit_flip, "MiniGameChangeColorScene", 2, playFruit)
    ->Name("minigames/fruit_flip")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(miniGame, ice_cream, "MiniGameGetIcecreamScene", 3, playIceCream)
    ->Name("minigames/ice_cream")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(miniGame, cloud_ladder, "MiniGameJumpLadderScene", 4, playLadder)
    ->Name("minigames/cloud_ladder")
    ->Iterations(kFrames)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace bench
