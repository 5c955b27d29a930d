#include "Scripts.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "game/levels/changeclothes/PLV_ChangeClothesScene.h"
#include "game/levels/cleancloth/PLV_CleanClothScene.h"
#include "game/levels/clearaway/PLV_ClearAwayScene.h"
#include "game/levels/makemixture/PLV_MakeMixtureScene.h"
#include "minigames/BirdFly/MiniGameBirdFlyScene.h"
#include "minigames/BreakOut/MiniGameBreakOutScene.h"
#include "minigames/ChangeColor/MiniGameChangeColorScene.h"
#include "minigames/FoodTransfer/MiniGameFoodTransferScene.h"
#include "minigames/GetIcecream/MiniGameGetIcecreamScene.h"
#include "minigames/JumpLadder/MiniGameJumpLadderScene.h"
#include "minigames/framework/MiniGameUtil.h"

namespace bench {

namespace {

using drive::Harness;
using engine::Vec2;

/// Past a count-down and into play.
constexpr int kPastCountDown = 260;

Vec2 worldOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

/// Where a tool's acting point is in the window.
Vec2 actingPoint(const Harness& game, const engine::Node* tool) {
    return game.toWindow(worldOf(tool));
}

// The arcade games.

/// A finger keeps the paddle under the first ball.
void followBall(Harness& game, int n) {
    auto* field = find<MiniGameBreakOutScene>();
    if (!field) return;
    static Vec2 finger{160, 60};
    if (n == -1) game.down(1, finger);
    for (const auto& ball : field->balls()) {
        if (ball->isLost()) continue;
        finger.x += ball->getPositionX() - field->plate()->getPositionX();
        game.move(1, finger);
        return;
    }
}

/// The first tap starts the flight; then the finger holds the bird up while it is low.
void holdBird(Harness& game, int n) {
    auto* sky = find<MiniGameBirdFlyScene>();
    if (!sky) return;
    if (n == -1) game.tap({160, 240});
    if (n < 0) return;
    static bool down = false;
    bool low = sky->level()->bird()->getPositionY() < 220;
    if (low != down) low ? game.down(2, {160, 200}) : game.up(2, {160, 200});
    down = low;
}

/// The first tap arms the jumper; then the device leans toward the middle of the field and back.
void tiltJumper(Harness& game, int n) {
    if (n == -1) game.tap({160, 240});
    if (n >= 0 && n % 60 == 0) game.tilt(n % 120 == 0 ? 0.2f : -0.2f, 0, -1);
}

// The games against the clock and the unlisted ones, tapped from the first timed frame.

/// A tap at `at` every `every` frames.
Play tapping(int every, const std::function<Vec2(int n)>& at) {
    return [every, at](Harness& game, int n) {
        if (n < 0) return;
        if (n % every == 0) game.down(1, at(n));
        if (n % every == 1) game.up(1, at(n));
    };
}

/// Taps a cell of the small grid now and then: a new grid fades in after each answer.
const Play answerGrids = tapping(50, [](int) { return Vec2{123, 186}; });
/// Taps the four arrows in turn: the one under the steak tosses it.
const Play tossSteak = tapping(13, [](int n) { return Vec2{40.0f + static_cast<float>(n / 13 % 4) * 80.0f, 36}; });
/// Casts the hook now and then; it comes back empty or with a catch.
const Play castHook = tapping(40, [](int) { return Vec2{160, 100}; });
/// Turns a card of the grid now and then, so that cards are turning while frames are timed.
const Play turnCards = tapping(30, [](int n) {
    return Vec2{66.25f + static_cast<float>(n / 30 % 4) * 62.5f, 315.75f};
});
/// The waves rise by themselves; a tap in the middle hole now and then.
const Play tapHoles = tapping(15, [](int) { return Vec2{160, 230}; });

/// Swipes the bottom card right now and then.
void swipeCards(Harness& game, int n) {
    if (n < 0) return;
    const Vec2 bottom{160, 96};
    if (n % 20 == 0) game.down(1, bottom);
    if (n % 20 == 1) game.move(1, bottom + Vec2{60, 0});
    if (n % 20 == 2) game.up(1, bottom + Vec2{60, 0});
}

// The mini-games of the main page, played as a player would: the best move it sees, fingers down for one frame.

/// Fingers put down for the frame, lifted before the next.
std::vector<std::pair<int, Vec2>>& fingers() {
    static std::vector<std::pair<int, Vec2>> down;
    return down;
}

void press(Harness& game, Vec2 world, int finger = 0) {
    Vec2 at = game.toWindow(world);
    game.down(finger, at);
    fingers().emplace_back(finger, at);
}

/// Where the button showing `picture` stands in the world.
Vec2 button(const std::string& picture) {
    std::vector<engine::MenuItemImage*> items;
    collect(engine::Director::instance().getRunningScene(), items);
    for (engine::MenuItemImage* item : items) {
        auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (normal && normal->getPictureName() == picture) return worldOf(item);
    }
    return {-100, -100};
}

void playFood(Harness& game) {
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

void playFruit(Harness& game) {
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

void playIceCream(Harness& game) {
    auto* shop = find<MiniGameGetIcecreamScene>();
    if (!shop || !shop->isPlaying() || shop->girl()->move() != Girl::Move::Idle) return;
    if (shop->caught() < shop->orderSize() && shop->canDrop()) {
        press(game, button(MiniGameUtil::getGetIcecreamPath("anniu2.png")));
    } else if (shop->caught() == shop->orderSize() && shop->canPressDone()) {
        press(game, button(MiniGameUtil::getGetIcecreamPath("anniu1.png")));
    }
}

void playLadder(Harness& game) {
    auto* ladder = find<MiniGameJumpLadderScene>();
    if (!ladder || !ladder->isPlaying() || !ladder->oneStepButton()->isEnabled()) return;
    const auto& clouds = ladder->clouds();
    auto at = static_cast<size_t>(ladder->figureCloud());
    bool nextIsBomb = at + 1 < clouds.size() && clouds[at + 1]->isBomb();
    engine::MenuItemImage* jump = nextIsBomb ? ladder->twoStepButton() : ladder->oneStepButton();
    press(game, worldOf(jump));
}

/// Lifts the fingers of the frame before, then makes this frame's move.
Play player(void (*move)(Harness&)) {
    return [move](Harness& game, int) {
        for (auto [finger, at] : fingers()) game.up(finger, at);
        fingers().clear();
        move(game);
    };
}

// The levels, each brought to a busy moment.

/// Level 1: all four tools worn, the balloons rising and the stars of the last tick bursting.
void dressedWithBalloons(Game& game) {
    auto* level = find<PLV_ChangeClothesScene>();
    for (int tool = 0; tool < PLV_ChangeClothesScene::kTools; ++tool) {
        Vec2 from = actingPoint(game.harness, level->tools()[tool]);
        Vec2 to = game.harness.toWindow(level->zoneOnScreen(static_cast<PLV_ChangeClothesScene::Tool>(tool)).center());
        game.harness.drag(from, to, 4);
    }
    game.harness.step(10);
}

/// Level 2: the flour bag tipped over the bowl, pouring.
void flourPouring(Game& game) {
    auto* level = find<PLV_MakeMixtureScene>();
    Vec2 flour = actingPoint(game.harness, level->tools()[0]);
    game.harness.drag(flour, {flour.x, 300}, 4);
    game.harness.tilt(-0.6f, 0, -0.8f);
    game.harness.step(60);
}

/// Holds the tool whose nozzle is at `nozzle` over `target`, in window points.
void holdOver(Game& game, Vec2 nozzle, Vec2 target, int frames) {
    Vec2 grab = nozzle + Vec2{1, -3};
    game.harness.down(0, grab);
    game.harness.step();
    game.harness.move(0, grab + (target - nozzle));
    game.harness.step(frames);
}

/// Level 5: the detergent held over a stain, puffing, with foam growing.
void detergentSpraying(Game& game) {
    auto* level = find<PLV_ClearAwayScene>();
    engine::Sprite* stain = level->target(PLV_ClearAwayScene::kStain1 + 1);
    holdOver(game, actingPoint(game.harness, level->tools()[PLV_ClearAwayScene::kDetergent]),
             game.harness.toWindow(worldOf(stain)), 30);
}

/// Level 6: the spray held among the buzzing flies.
void insecticideSpraying(Game& game) {
    auto* level = find<PLV_CleanClothScene>();
    holdOver(game, actingPoint(game.harness, level->tools()[PLV_CleanClothScene::kInsecticide]), {300, 300}, 10);
}

/// Level 3: swiping without rest from the first frame.
void furiousSwiping(Harness& game, int n) {
    static int step = 0;
    if (n == -1) step = 0;
    Vec2 at = restlessFinger(step);
    step++ == 0 ? game.down(0, at) : game.move(0, at);
}

}  // namespace

const Script& scriptFor(const std::string& name) {
    static const std::map<std::string, Script> kScripts = {
        {"PLV_ChangeClothesScene", {.warm = 10, .setUp = dressedWithBalloons}},
        {"PLV_MakeMixtureScene", {.warm = 10, .setUp = flourPouring}},
        // The table slides away and "ready", "go" pass; then swiping from the first throw on.
        {"PLV_CutVegetable", {.warm = 200, .each = furiousSwiping}},
        {"PLV_ClearAwayScene", {.warm = 10, .setUp = detergentSpraying}},
        {"PLV_CleanClothScene", {.warm = 10, .setUp = insecticideSpraying}},
        {"MiniGameFoodTransferScene", {.warm = kPastCountDown, .each = player(playFood)}},
        {"MiniGameChangeColorScene", {.warm = kPastCountDown, .each = player(playFruit)}},
        {"MiniGameGetIcecreamScene", {.warm = kPastCountDown, .each = player(playIceCream)}},
        {"MiniGameJumpLadderScene", {.warm = kPastCountDown, .each = player(playLadder)}},
        {"MiniGameTurnOverMeatScene", {.warm = kPastCountDown, .each = tossSteak}},
        {"MiniGameFishingScene", {.warm = kPastCountDown, .each = castHook}},
        {"MiniGameFindDiffScene", {.warm = kPastCountDown, .each = answerGrids}},
        {"MiniGameCardMemoryLayer", {.warm = kPastCountDown, .each = turnCards}},
        {"MiniGameWhackBooLayer", {.warm = kPastCountDown, .each = tapHoles}},
        {"MiniGameSortingScene", {.warm = kPastCountDown, .each = swipeCards}},
        // The games without a count-down start at once or on the first tap.
        {"MiniGameBreakOutScene", {.warm = 60, .each = followBall}},
        {"MiniGameBirdFlyScene", {.warm = 60, .each = holdBird}},
        {"MiniGameJumpScene", {.warm = 60, .each = tiltJumper}},
    };
    static const Script kPlain;
    const auto found = kScripts.find(name.substr(0, name.find(':')));
    return found == kScripts.end() ? kPlain : found->second;
}

Vec2 restlessFinger(int step) {
    float phase = static_cast<float>(step % 24) / 12;
    float x = phase <= 1 ? 300 * phase + 10 : 300 * (2 - phase) + 10;
    return {x, 240 + 80 * std::sin(static_cast<float>(step) * 0.21f)};
}

MidGame::MidGame() {
    auto& store = engine::UserDefaults::instance();
    store.open((std::filesystem::path(path()) / "UserDefaults.plist").string());
    store.setBoolForKey("LEVEL_1_PASSED", true);
    store.setBoolForKey("LEVEL_2_PASSED", true);
    store.setIntegerForKey("LevelIndexCarIn", 3);
    (void)store.flush();
}

}  // namespace bench
