/*
 * Plays the levels by sending touches to whatever the screen shows, so that a test can finish the
 * running level or get back into an earlier one. Most finish functions are loops of bounded
 * rounds: a round looks up the running scene, clears what lies over it, reads the level's state
 * and makes the next move, so play may start from a half-done level. Gestures use window
 * coordinates. pickUp, carryTo and letGo share the held tool and the finger's position and must be
 * called in that order. A level that does not end is reported to gtest as well as returned as
 * false.
 */
#include "LevelPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "game/levels/PLV_Element.h"
#include "game/levels/level3/PLV_CutVegetable.h"
#include "game/levels/level3/VegetableSprite.h"
#include "game/levels/level4/PLV_EatPizzaScene.h"
#include "game/levels/makemixture/PLV_MakeMixtureScene.h"
#include "kit/QZScrollView.h"

namespace play {

namespace {

using engine::Vec2;

std::string miniGamesUi(std::string_view file) {
    return "MiniGames/UICommon/" + std::string(file);
}

/// How many rounds of looking and playing a level may take before its finish gives up.
constexpr int kLevelRounds = 40;

}  // namespace

// --- looking and touching ---------------------------------------------------------------------------------------

bool LevelPlay::shows(std::string_view picture) const {
    // A sprite that is present but fully transparent does not count as shown.
    auto sprite = game_.findSprite(picture);
    return sprite && sprite->opacity > 0;
}

int LevelPlay::countOf(std::string_view picture) const {
    // Transparent sprites are counted here too, unlike in shows.
    auto all = game_.sprites();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& s) { return s.picture == picture; }));
}

long LevelPlay::played(std::string_view sound) const {
    return std::count(game_.sounds().begin(), game_.sounds().end(), sound);
}

bool LevelPlay::reaches(std::string_view name, int frames) {
    return game_.stepUntil([&] { return game_.sceneName() == name; }, frames);
}

Vec2 LevelPlay::anchorOnScreen(const engine::Node* node) const {
    // A node's position is in its parent's space, so the parent converts it; the node must have
    // one. The result is the node's position point, which need not be the middle of its picture.
    return game_.toWindow(node->getParent()->convertToWorldSpace(node->getPosition()));
}

Vec2 LevelPlay::middleOnScreen(const engine::Node* node) const {
    return game_.toWindow(node->worldBoundingBox().center());
}

bool LevelPlay::dragTool(std::string_view picture, Vec2 target, int steps) {
    auto sprite = game_.findSprite(picture);
    if (!sprite) {
        ADD_FAILURE() << "no tool shows " << picture;
        return false;
    }
    // The finger grabs the middle but moves by the distance from the tool's anchor to the target,
    // so a tool that keeps its offset to the finger lands with its anchor on the target. With the
    // middle at (100, 100), the anchor at (90, 80) and the target at (200, 200), the finger moves
    // by (110, 120) and ends at (210, 220).
    Vec2 grab = sprite->center();
    game_.drag(grab, grab + (target - anchorOnScreen(sprite->node)), steps);
    return true;
}

void LevelPlay::pickUp(const engine::Node* tool, Vec2 beside) {
    // Kept as a plain pointer, so the tool has to stay alive until letGo.
    held_ = tool;
    // The offset is where the finger lies relative to the tool's anchor; carryTo keeps it.
    finger_ = anchorOnScreen(tool) + beside;
    game_.down(0, finger_);
    game_.step();
}

void LevelPlay::carryTo(Vec2 point, int steps) {
    // The way is measured once, from where the tool is now, so the tool's anchor is what should
    // reach the point and the finger stays beside it. With the finger at (101, 97), the anchor at
    // (100, 100) and the point at (150, 100), the finger ends at (151, 97). This reads the held
    // tool, so pickUp must have come first.
    Vec2 from = finger_, by = point - anchorOnScreen(held_);
    for (int i = 1; i <= steps; ++i) {
        // Computed from the start instead of added up, so rounding does not build up and the last
        // step covers the whole way.
        finger_ = from + by * (static_cast<float>(i) / static_cast<float>(steps));
        game_.move(0, finger_);
        game_.step();
    }
}

void LevelPlay::letGo() {
    game_.up(0, finger_);
    game_.step();
    // From here carryTo has no tool to measure from until the next pickUp.
    held_ = nullptr;
}

bool LevelPlay::backToTheLevel() {
    game_.tilt(0, 0, -1);
    auto& director = engine::Director::instance();
    for (int round = 0; round < 60; ++round) {
        // Each round deals with one thing that lies over the level and then looks again, because
        // closing one may uncover another.
        game_.step(2);
        if (director.sceneCount() > 1) {
            // Something a child opened over the level: a drawing, or the mini-games and whatever they show.
            if (game_.sceneName() == "DrawScene") {
                game_.back();
                continue;
            }
            bool tapped = false;
            // Out of a game by its pause and quit; its instructions and its tap-to-start lead into it first.
            for (const char* button : {"quit1.png", "x1.png", "ok1.png", "done1.png", "guanbi1.png", "start.png",
                                       "shouzhi1.png", "shouzhi2.png", "pause1.png"}) {
                // The order of the list is a priority: only the first button that shows is tapped
                // in a round. Quit comes first and pause last, so an open pause menu is left by
                // its quit even if the pause button still shows.
                if (shows(miniGamesUi(button))) {
                    (void)game_.tap(miniGamesUi(button));
                    tapped = true;
                    break;
                }
            }
            game_.step(tapped ? 40 : 20);
            continue;
        }
        if (auto* level = running<PLV_LevelScene>(); level && level->isBookOpen()) {
            // The book's button may take a while to appear; if it does not within 30 frames, the
            // round is spent and the next one looks again.
            if (!game_.stepUntil([&] { return shows("ts_tsb_3.png"); }, 30)) continue;
            (void)game_.tap("ts_tsb_3.png");
            game_.step(15);
            continue;
        }
        if (shows("ui_ks.png")) {
            (void)game_.tap("ui_ks.png");
            continue;
        }
        if (QZScrollView::openChooser()) {
            // A wardrobe's grid: any garment closes it.
            for (const auto& sprite : game_.sprites()) {
                if (sprite.picture.starts_with("gys_sl_")) {
                    game_.tap(sprite);
                    break;
                }
            }
            game_.step(20);
            continue;
        }
        // Reached only when none of the cases above applied. It says nothing about which scene
        // runs, so callers still check that.
        return true;
    }
    ADD_FAILURE() << "something stays over the level: " << game_.sceneName();
    return false;
}

bool LevelPlay::inLevel(int number) const {
    const std::string name = game_.sceneName();
    // Levels count from 1, the table from 0, so the number must be at least 1. Level 3 goes on
    // from cutting to the oven, and both scenes count as being in it.
    return name == kLevelScenes[number - 1] || (number == 3 && name == "PLV_BakePizza");
}

bool LevelPlay::reenterLevel(int number) {
    // Walks through the menus one move a round, choosing the move by the scene that runs now, so
    // it can start from any of the scenes named here or from another level.
    for (int round = 0; round < 20; ++round) {
        if (!backToTheLevel()) return false;
        if (inLevel(number)) return true;
        const std::string name = game_.sceneName();
        if (name == "PLV_StartScene") {
            if (game_.stepUntil([&] { return shows("ui_start_1.png"); }, 120)) game_.step(40);
            (void)game_.tap("ui_start_1.png");
        } else if (name == "PLV_SelectLevelTipScene") {
            game_.step(15);
            // The tip's picture carries the level's number. Only the wanted level is entered from
            // here; for another one a different button is tapped and the next round decides again.
            if (shows("ui_tsjm_" + std::to_string(number) + ".png")) {
                (void)game_.tap("ui_tsjm_qq_3.png");
                (void)reaches(kLevelScenes[number - 1], 60);
            } else {
                (void)game_.tap("ui_tsjm_qq_1.png");
            }
        } else if (name == "PLV_SelectLevelScene") {
            // Once the car has stopped, the level's face, open or, as it blinks, locked.
            game_.step(150);
            // The faces come in pairs, locked before open: level 3 has picture 5 when locked and 6
            // when open.
            std::string open = "ui_gk_" + std::to_string(2 * number) + ".png";
            std::string locked = "ui_gk_" + std::to_string(2 * number - 1) + ".png";
            // The locked picture is tried only when the open one could not be tapped.
            if (!game_.tap(open)) (void)game_.tap(locked);
        } else if (name == "PLV_DisplayScene") {
            (void)game_.tap("ui_done_1.png");
        } else {
            // Another level, opened again from the map: the way back to the map is through its display.
            for (int other = 1; other <= 7; ++other) {
                // Finishing ends on the display scene, which a later round leaves by its done
                // button. After that no further number in this loop matches, so at most one level
                // is finished here.
                if (other != number && inLevel(other) && !finishRunningLevel()) return false;
            }
        }
        game_.step(30);
    }
    ADD_FAILURE() << "level " << number << " could not be opened again; " << game_.sceneName() << " runs";
    return false;
}

bool LevelPlay::finishRunningLevel() {
    // Must come first: while something lies over the level, the scene name would be that of the
    // thing on top.
    if (!backToTheLevel()) return false;
    const std::string name = game_.sceneName();
    if (name == "PLV_ChangeClothesScene") return finishChangeClothes();
    if (name == "PLV_MakeMixtureScene") return finishMakeMixture();
    // Level 3 needs both parts in turn; the oven is skipped when the cutting was not won.
    if (name == "PLV_CutVegetable") return finishCutVegetable() && finishOven();
    if (name == "PLV_BakePizza") return finishOven();
    if (name == "PLV_EatPizzaScene") return finishEatPizza();
    if (name == "PLV_ClearAwayScene") return finishClearAway();
    if (name == "PLV_CleanClothScene") return finishCleanCloth();
    if (name == "PLV_DressGirlScene") return finishDressGirl();
    ADD_FAILURE() << "no level runs but " << name;
    return false;
}

// --- level 1 --------------------------------------------------------------------------------------------------------

Vec2 LevelPlay::zoneOf(PLV_ChangeClothesScene::Tool tool) const {
    // The clothes scene must be running; the pointer is used unchecked.
    return game_.toWindow(running<PLV_ChangeClothesScene>()->zoneOnScreen(tool).center());
}

bool LevelPlay::wear(PLV_ChangeClothesScene::Tool tool) {
    return dragTool(kClothesTools[tool], zoneOf(tool));
}

bool LevelPlay::finishChangeClothes() {
    using Tool = PLV_ChangeClothesScene::Tool;
    for (int round = 0; round < kLevelRounds; ++round) {
        auto* level = running<PLV_ChangeClothesScene>();
        // Leaving the loop is not a failure by itself: the check at the end still passes if the
        // display scene has already taken over.
        if (!level) break;
        if (level->isFinished()) return reaches("PLV_DisplayScene", 400);
        if (!backToTheLevel()) return false;
        // A tool let go elsewhere glides home first.
        game_.step(20);
        for (Tool tool : {Tool::kApron, Tool::kHat, Tool::kSpatula, Tool::kKnife}) {
            // Only tools whose picture still shows are dragged, so one that missed its place is
            // tried again in a later round.
            if (shows(kClothesTools[tool])) {
                wear(tool);
                game_.step(10);
            }
        }
    }
    EXPECT_EQ(game_.sceneName(), "PLV_DisplayScene") << "getting dressed did not end";
    return game_.sceneName() == "PLV_DisplayScene";
}

// --- level 2 --------------------------------------------------------------------------------------------------------

void LevelPlay::liftToBowl(int step) {
    // Steps count from 1 while the table counts from 0, so step 1 takes the first picture.
    auto sprite = game_.findSprite(kMixtureTools[step - 1]);
    if (!sprite) {
        ADD_FAILURE() << "no tool of step " << step << " on the table";
        return;
    }
    Vec2 from = sprite->center();
    // The drag is straight along y: x stays that of the tool, whatever its place on the table.
    game_.drag(from, {from.x, 300}, 6);
}

bool LevelPlay::waitForMixtureStep(int step) {
    using Stage = PLV_MakeMixtureScene::Stage;
    // The stage alone is not enough, since the tool may still refuse touches while the level
    // waits. The level is looked up at each poll, so a change of scene makes the condition false
    // instead of reading a scene that is gone.
    return game_.stepUntil(
        [&] {
            auto* level = running<PLV_MakeMixtureScene>();
            return level && level->step() == step && level->stage() == Stage::Waiting &&
                   level->tools()[step - 1]->isTouchEnabled();
        },
        400);
}

void LevelPlay::tapPourer() {
    // Needs a pourer to be there; finishMakeMixture asks before it calls.
    game_.tap(middleOnScreen(running<PLV_MakeMixtureScene>()->pourer()));
}

void LevelPlay::tapShaker() {
    game_.tap(middleOnScreen(running<PLV_MakeMixtureScene>()->shaker()));
}

bool LevelPlay::finishMakeMixture() {
    using Stage = PLV_MakeMixtureScene::Stage;
    for (int round = 0; round < kLevelRounds; ++round) {
        auto* level = running<PLV_MakeMixtureScene>();
        if (!level) break;
        if (level->isFinished()) return reaches("PLV_DisplayScene", 200);
        if (!backToTheLevel()) return false;
        // A step that runs by itself runs to its end.
        (void)game_.stepUntil([&] { return level->isFinished() || level->stage() != Stage::Running; }, 400);
        // The top of the next round then waits for the display scene.
        if (level->isFinished()) continue;
        // This stage wants taps. A round gives one to the pourer or else to the shaker and allows
        // up to 70 frames for the stage to change; if it does not, the next round taps again.
        if (level->stage() == Stage::Working) {
            if (level->pourer()) {
                tapPourer();
            } else if (level->shaker()) {
                tapShaker();
            }
            (void)game_.stepUntil([&] { return level->stage() != Stage::Working; }, 70);
        } else if (!waitForMixtureStep(level->step())) {
            game_.step(20);
        } else {
            liftToBowl(level->step());
        }
    }
    EXPECT_EQ(game_.sceneName(), "PLV_DisplayScene") << "the dough was not made";
    return game_.sceneName() == "PLV_DisplayScene";
}

// --- level 3 --------------------------------------------------------------------------------------------------------

std::optional<float> LevelPlay::aim() const {
    auto* game = running<PLV_CutVegetable>();
    std::optional<float> best;
    int most = 0;
    // Tries the height of each live piece and keeps the one at which a level swipe crosses the
    // most cuttable pieces. With pieces 40 high at heights 100, 110 and 200, the first has itself
    // and the second within 20, so it scores 2 and wins over 200, which scores 1.
    for (const auto& piece : game->liveVegetables()) {
        float y = anchorOnScreen(piece).y;
        // Too near the edge of the screen to aim at, though such a piece can still count as
        // crossed by a swipe at another height.
        if (y < 30 || y > 440) continue;
        int crossed = 0;
        for (const auto& other : game->liveVegetables()) {
            // Pieces that a cut would not divide must not draw the swipe.
            if (!other->isEnableCutTheVegetable() || other->isDeleteSp() ||
                other->generation >= PLV_CutVegetable::kUncuttableGeneration) {
                continue;
            }
            float half = other->getContentSize().height / 2;
            if (std::abs(anchorOnScreen(other).y - y) < half) ++crossed;
        }
        // Starting from 0, this never picks a height that crosses nothing, so the result is empty
        // when there is nothing to cut. On a tie the earlier piece stays.
        if (crossed > most) most = crossed, best = y;
    }
    return best;
}

void LevelPlay::swipe(Vec2 at, int id, float length, int frames) {
    // The slightly slanted stroke passes through the given point halfway. For (160, 200) and a
    // length of 320 it runs from (0, 208) to (320, 192).
    Vec2 from = at - Vec2{length / 2, -8};
    Vec2 way{length, -16};
    game_.down(id, from);
    game_.step();
    for (int i = 1; i <= frames; ++i) {
        game_.move(id, from + way * (static_cast<float>(i) / static_cast<float>(frames)));
        game_.step();
    }
    game_.up(id, from + way);
    game_.step();
}

void LevelPlay::cutUntilOver(int every) {
    constexpr int kFlick = 5;
    auto playing = [] {
        auto* game = running<PLV_CutVegetable>();
        return game && game->phase() == PLV_CutVegetable::Phase::Playing;
    };
    // The game lasts its forty seconds at most, unless it is paused.
    for (int frames = 0; playing() && frames < 60 * (PLV_CutVegetable::kSeconds + 5); frames += every) {
        int used = 0;
        if (std::optional<float> y = aim()) {
            // Centred on x 160 and 320 long, the stroke goes from x 0 to 320.
            swipe({160, *y}, 0, 320, kFlick);
            // One frame for the touch, one for each move and one for the release, as swipe steps
            // them.
            used = kFlick + 2;
        }
        // The swipe's frames come off the wait, so a turn lasts the asked number of frames: 20 are
        // 7 for the swipe and 13 here. At least one frame passes in any case, so a value below 8
        // makes a turn longer than asked.
        game_.step(std::max(1, every - used));
    }
}

bool LevelPlay::finishCutVegetable() {
    using Phase = PLV_CutVegetable::Phase;
    // A round is one whole game, so the cutting may be lost three times and still be won on the
    // fourth.
    for (int round = 0; round < 4; ++round) {
        if (game_.sceneName() == "PLV_BakePizza") return true;
        auto* game = running<PLV_CutVegetable>();
        if (!game) break;
        if (!backToTheLevel()) return false;
        (void)game_.stepUntil(
            [] {
                auto* now = running<PLV_CutVegetable>();
                return !now || now->phase() == Phase::Playing || now->phase() == Phase::Result;
            },
            400);
        cutUntilOver(20);
        if (!game_.stepUntil([] { return running<PLV_CutVegetable>()->phase() == Phase::Result; }, 200)) break;
        game_.step(40);
        // Both outcomes end in the result phase; the done button is what tells a win from a loss.
        if (shows("ui_tsb_done_1.png")) {
            (void)game_.tap("ui_tsb_done_1.png");
            return reaches("PLV_BakePizza", 60);
        }
        // Lost: once more.
        if (!game_.tap("ui_tsb_retry_1.png")) break;
        game_.step();
    }
    ADD_FAILURE() << "the cutting game was not won; " << game_.sceneName() << " runs";
    return false;
}

bool LevelPlay::finishOven() {
    if (!reaches("PLV_BakePizza", 60)) {
        ADD_FAILURE() << "no oven";
        return false;
    }
    // There is nothing to play here: the baking runs on by itself until the next button shows.
    if (!game_.stepUntil([&] { return shows("ui_next_1.png"); }, 200)) {
        ADD_FAILURE() << "the oven's next button never came";
        return false;
    }
    (void)game_.tap("ui_next_1.png");
    return reaches("PLV_DisplayScene", 60);
}

// --- level 4 --------------------------------------------------------------------------------------------------------

void LevelPlay::takeASlice() {
    auto* race = running<PLV_EatPizzaScene>();
    // Without a slice to take, no touch is sent and no frame passes.
    if (!race->playerPizza()) return;
    Vec2 pizza = middleOnScreen(race->playerPizza()), plate = middleOnScreen(race->eatingPlate());
    game_.down(0, pizza);
    game_.step();
    // A point halfway makes this a drag of two moves rather than one jump to the plate.
    game_.move(0, (pizza + plate) * 0.5f);
    game_.step();
    game_.move(0, plate);
    game_.step();
    game_.up(0, plate);
    game_.step();
}

bool LevelPlay::eatASlice(int every) {
    takeASlice();
    // takeASlice uses four frames for its touches, which come off the interval: 12 leave 8. The
    // interval must therefore not be below 4.
    game_.step(every - 4);
    auto* race = running<PLV_EatPizzaScene>();
    // The slice has to lie on the plate and touches have to be on again before a bite can count.
    // False means that nothing was eaten.
    if (!game_.stepUntil([&] { return race->isTouchEnabled() && race->isSliceOnPlate(); }, 30)) return false;
    Vec2 plate = middleOnScreen(race->eatingPlate());
    // Stops early when the plate is empty, so no taps are sent after the slice is gone.
    for (int bite = 0; bite < PLV_EatPizzaScene::kBites && race->isSliceOnPlate(); ++bite) {
        game_.tap(plate);
        game_.step(every - 2);
    }
    return true;
}

bool LevelPlay::finishEatPizza() {
    // More rounds than elsewhere, 160, because a round here may be no more than a ten-frame wait
    // or a single bite.
    for (int round = 0; round < 4 * kLevelRounds; ++round) {
        auto* race = running<PLV_EatPizzaScene>();
        if (!race) break;
        if (!backToTheLevel()) return false;
        if (race->isOver()) {
            game_.step(30);
            if (shows("ui_tsb_done_1.png")) {
                (void)game_.tap("ui_tsb_done_1.png");
                return reaches("PLV_DisplayScene", 30);
            }
            // Lost to the friend: race again.
            if (!game_.tap("ui_tsb_retry_1.png")) break;
            game_.step();
            continue;
        }
        if (!race->isTouchEnabled()) {
            game_.step(10);
        } else if (race->isSliceOnPlate()) {
            // A slice left on the plate by earlier play is eaten bite by bite before a new one is
            // taken.
            game_.tap(middleOnScreen(race->eatingPlate()));
            game_.step(10);
        } else {
            (void)eatASlice(12);
        }
    }
    ADD_FAILURE() << "the race was not won; " << game_.sceneName() << " runs";
    return false;
}

// --- level 5 --------------------------------------------------------------------------------------------------------

Vec2 LevelPlay::roomTargetAt(int tag) const {
    engine::Sprite* target = running<PLV_ClearAwayScene>()->target(tag);
    // A target that is gone gives a point outside the window, so callers can pass it on as a place
    // to carry a tool to without a check of their own.
    return target ? anchorOnScreen(target) : Vec2{-100, -100};
}

void LevelPlay::sweep(PLV_ClearAwayScene::Tool tool, const std::vector<Vec2>& points) {
    // The whole path is one touch. With no points the tool is just picked up and put down again.
    pickUp(running<PLV_ClearAwayScene>()->tools()[tool]);
    for (Vec2 point : points) carryTo(point);
    letGo();
}

std::vector<Vec2> LevelPlay::around(Vec2 centre) {
    std::vector<Vec2> points;
    // Nine points in three rows, so that a tool covers a patch and not just its middle: around
    // (100, 100) they go from (88, 90) to (112, 110).
    for (float dy : {-10.0f, 0.0f, 10.0f}) {
        for (float dx : {-12.0f, 0.0f, 12.0f}) points.push_back(centre + Vec2{dx, dy});
    }
    return points;
}

void LevelPlay::spray() {
    std::vector<Vec2> stains;
    for (int k = 0; k < 3; ++k) stains.push_back(roomTargetAt(PLV_ClearAwayScene::kStain1 + k));
    sweep(PLV_ClearAwayScene::kDetergent, stains);
}

void LevelPlay::wash() {
    auto* level = running<PLV_ClearAwayScene>();
    // All points are collected before the tool goes down, so the path follows where stains and
    // bubbles were at that moment.
    std::vector<Vec2> points;
    for (int k = 0; k < 3; ++k) {
        if (engine::Sprite* stain = level->target(PLV_ClearAwayScene::kStain1 + k)) {
            for (Vec2 point : around(game_.toWindow(level->room()->convertToWorldSpace(stain->getPosition())))) {
                points.push_back(point);
            }
        }
    }
    // Foam that lies elsewhere, too.
    for (const auto& bubble : level->bubbles()) points.push_back(anchorOnScreen(bubble.get()));
    sweep(PLV_ClearAwayScene::kSprayer, points);
}

void LevelPlay::wipe() {
    auto* level = running<PLV_ClearAwayScene>();
    std::vector<Vec2> drops;
    // Eight tags in a row. A drop that is missing or already transparent is left out, so the list
    // may be empty.
    for (int tag = PLV_ClearAwayScene::kFirstDrop; tag <= PLV_ClearAwayScene::kFirstDrop + 7; ++tag) {
        if (engine::Node* drop = level->room()->getChildByTag(tag); drop && drop->getOpacity() > 0) {
            drops.push_back(anchorOnScreen(drop));
        }
    }
    sweep(PLV_ClearAwayScene::kRag, drops);
}

bool LevelPlay::carry(PLV_ClearAwayScene::Tool tool, int tag) {
    auto* level = running<PLV_ClearAwayScene>();
    pickUp(level->tools()[tool]);
    carryTo(roomTargetAt(tag));
    // Nothing was caught at the target, or the target was gone and the tool went outside the
    // window. The tool is put down so that the next pickUp starts with a free finger.
    if (!level->isCarrying()) {
        letGo();
        return false;
    }
    game_.step(40);  // the receiver slides in
    carryTo({50, 50});
    game_.step(2);
    letGo();
    // The release only starts the hand-over; the next item must wait until the level no longer
    // counts this one as carried.
    return game_.stepUntil([&] { return !level->isCarrying(); }, 120);
}

bool LevelPlay::waitForTool(const PLV_LevelScene* level, int step) {
    // A step's number is also the index of its tool.
    return game_.stepUntil([&] { return level->tools()[step]->isTouchEnabled(); }, 400);
}

bool LevelPlay::finishClearAway() {
    using Level = PLV_ClearAwayScene;
    for (int round = 0; round < kLevelRounds; ++round) {
        auto* level = running<Level>();
        if (!level) break;
        if (level->isFinished()) return reaches("PLV_DisplayScene", 200);
        if (!backToTheLevel()) return false;
        // The level's book tells which steps are done, and the first open one is played. Nothing
        // is remembered between rounds, so a step that failed simply comes up again.
        int step = 0;
        while (step < Level::kTools && level->book().isDone(step)) ++step;
        // Every step is ticked off but the level has not yet called itself finished, so it gets
        // time to do so.
        if (step == Level::kTools) {
            game_.step(20);
            continue;
        }
        if (!waitForTool(level, step)) continue;
        switch (step) {
            case Level::kDetergent:
                spray();
                break;
            case Level::kSprayer:
                wash();
                break;
            case Level::kRag:
                wipe();
                break;
            case Level::kTongs:
                for (int i = 0; i < 3; ++i) {
                    // Targets that no longer exist are skipped, so a repeated step goes only for
                    // what is left. A failed carry is ignored here for the same reason.
                    if (level->target(Level::kRubbish1 + i)) (void)carry(Level::kTongs, Level::kRubbish1 + i);
                }
                break;
            default:
                for (int i = 0; i < 5; ++i) {
                    if (level->target(Level::kSundry1 + i)) (void)carry(Level::kGlove, Level::kSundry1 + i);
                }
                break;
        }
        (void)game_.stepUntil([&] { return level->book().isDone(step) || level->isFinished(); }, 100);
    }
    EXPECT_EQ(game_.sceneName(), "PLV_DisplayScene") << "the room was not cleared";
    return game_.sceneName() == "PLV_DisplayScene";
}

// --- level 6 --------------------------------------------------------------------------------------------------------

Vec2 LevelPlay::middleOfChildTarget(int tag) const {
    engine::Sprite* target = running<PLV_CleanClothScene>()->target(tag);
    engine::Size size = target->getContentSize();
    // The middle is taken in the target's own space and converted from there, so it holds however
    // deep the target is nested. Unlike roomTargetAt, this needs the target to exist.
    return game_.toWindow(target->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void LevelPlay::sprayFlies() {
    pickUp(running<PLV_CleanClothScene>()->tools()[PLV_CleanClothScene::kInsecticide], {1, -3});
    // Three passes to and fro over the same strip. Each line has 11 points, from 130 to 280 in
    // steps of 15, at three frames a point, so the moves take 3 * 2 * 11 * 3 = 198 frames.
    for (int pass = 0; pass < 3; ++pass) {
        for (float x = 130; x <= 280; x += 15) carryTo({x, 380}, 3);
        for (float x = 280; x >= 130; x -= 15) carryTo({x, 392}, 3);
    }
    letGo();
}

void LevelPlay::wipeMud() {
    auto* level = running<PLV_CleanClothScene>();
    pickUp(level->tools()[PLV_CleanClothScene::kCloth], {1, -3});
    // All four patches are wiped in one touch, so each must exist, even one already wiped.
    for (int i = 0; i < 4; ++i) carryTo(middleOfChildTarget(PLV_CleanClothScene::kStain1 + i));
    letGo();
}

void LevelPlay::takeOffPaper() {
    auto* level = running<PLV_CleanClothScene>();
    Vec2 pick = middleOnScreen(level->pickTool());
    engine::Sprite* paper = level->paper();
    engine::Size size = paper->getContentSize();
    Vec2 scrap = game_.toWindow(paper->convertToWorldSpace({size.width / 2, size.height / 2}));
    // Here the finger itself ends on the middle of the paper; there is no correction for the
    // tool's anchor as in dragTool.
    game_.drag(pick, scrap, 6);
    game_.step(10);
}

void LevelPlay::plaster(int scrape) {
    auto* level = running<PLV_CleanClothScene>();
    Vec2 at = anchorOnScreen(level->target(PLV_CleanClothScene::kScrape1 + scrape));
    pickUp(level->tools()[PLV_CleanClothScene::kPlaster], {1, -3});
    // The tool's anchor stops 10 units along y from that of the scrape, not right on it.
    carryTo(at + Vec2{0, 10});
    letGo();
    game_.step(40);
}

void LevelPlay::sew(int hole) {
    pickUp(running<PLV_CleanClothScene>()->tools()[PLV_CleanClothScene::kNeedle], {1, -3});
    carryTo(middleOfChildTarget(PLV_CleanClothScene::kHole1 + hole));
    // Returns as soon as the needle is released; the caller waits for the sewing to end before the
    // next hole.
    letGo();
}

bool LevelPlay::finishCleanCloth() {
    using Level = PLV_CleanClothScene;
    auto shown = [](const engine::Node* node) { return node && node->getOpacity() > 0; };
    for (int round = 0; round < kLevelRounds; ++round) {
        auto* level = running<Level>();
        if (!level) break;
        if (level->isFinished()) return reaches("PLV_DisplayScene", 200);
        if (!backToTheLevel()) return false;
        (void)game_.stepUntil([&] { return !level->isSewing(); }, 150);
        // As in clearing the room, the first step not yet done in the book is the one to play.
        int step = 0;
        while (step < Level::kTools && level->book().isDone(step)) ++step;
        if (step == Level::kTools) {
            game_.step(20);
            continue;
        }
        // The pick tool is carried by the level's own touches and is never switched off.
        if (step != Level::kPick && !waitForTool(level, step)) continue;
        switch (step) {
            case Level::kInsecticide:
                sprayFlies();
                break;
            case Level::kCloth:
                wipeMud();
                break;
            case Level::kPick:
                takeOffPaper();
                break;
            case Level::kPlaster:
                for (int i = 0; i < 2; ++i) {
                    // Waits for the tool again before each scrape, since the first one may have
                    // switched it off for a while.
                    if (shown(level->target(Level::kScrape1 + i)) && waitForTool(level, step)) plaster(i);
                }
                break;
            default:
                for (int i = 0; i < 3; ++i) {
                    // The cast gives null both for a missing target and for one of another type,
                    // and the check below skips either.
                    auto* hole = dynamic_cast<PLV_Element*>(level->target(Level::kHole1 + i));
                    if (!hole || !hole->getShow() || !waitForTool(level, step)) continue;
                    sew(i);
                    (void)game_.stepUntil([&] { return !level->isSewing(); }, 150);
                }
                break;
        }
        (void)game_.stepUntil([&] { return level->book().isDone(step) || level->isFinished(); }, 60);
    }
    EXPECT_EQ(game_.sceneName(), "PLV_DisplayScene") << "the clothes were not cleaned";
    return game_.sceneName() == "PLV_DisplayScene";
}

// --- level 7 --------------------------------------------------------------------------------------------------------

Vec2 LevelPlay::pointOf(const engine::Sprite* sprite, Vec2 fraction) const {
    engine::Size size = sprite->getContentSize();
    // The fraction is of the sprite's own size: {0.5, 0.4} on a sprite of 80 by 40 is the point
    // (40, 16) in its space.
    return game_.toWindow(sprite->convertToWorldSpace({size.width * fraction.x, size.height * fraction.y}));
}

void LevelPlay::undress() {
    auto* level = running<PLV_DressGirlScene>();
    game_.tap(pointOf(level->apron(), {0.5f, 0.5f}));
    game_.tap(pointOf(level->hat(), {0.5f, 0.4f}));
    game_.step(20);
}

bool LevelPlay::pick(PLV_DressGirlScene::Category category, int n) {
    game_.tap(middleOnScreen(running<PLV_DressGirlScene>()->categoryButton(category)));
    game_.step(20);
    if (!QZScrollView::openChooser()) return false;
    // Categories count from 1, so the first prefix belongs to category 1; with garment 4 it makes
    // gys_sl_sz_sz_4.png.
    static constexpr const char* kThumbnails[] = {"gys_sl_sz_sz_", "gys_sl_qk_qk_", "gys_sl_cq_cq_", "gys_sl_xz_xz_",
                                                  "gys_sl_bb_bb_"};
    bool picked = game_.tap(std::string(kThumbnails[category - 1]) + std::to_string(n) + ".png");
    game_.step(20);
    // Success takes both: the thumbnail was tapped, and the chooser closed in answer.
    return picked && !QZScrollView::openChooser();
}

bool LevelPlay::finishDressGirl() {
    for (int round = 0; round < 6; ++round) {
        auto* level = running<PLV_DressGirlScene>();
        if (!level) break;
        if (!backToTheLevel()) return false;
        // Undressing is checked anew after the tap round, so taps that had no effect are repeated
        // before any garment is picked.
        if (level->isUndressing()) {
            undress();
            continue;
        }
        (void)pick(PLV_DressGirlScene::kDress, 4);
        // The result of the pick is ignored because this button is the real test; without it the
        // next round picks again.
        if (!game_.stepUntil([&] { return shows("ui_next_1.png"); }, 60)) continue;
        (void)game_.tap("ui_next_1.png");
        // If the change of scene takes longer than this, the next round finds the level gone and
        // the final check decides.
        if (reaches("PLV_DisplayScene", 30)) return true;
    }
    EXPECT_EQ(game_.sceneName(), "PLV_DisplayScene") << "the girl was not dressed";
    return game_.sceneName() == "PLV_DisplayScene";
}

// --- the display ----------------------------------------------------------------------------------------------------

bool LevelPlay::leaveDisplay() {
    // The scene can be running before its button shows, so the two are awaited one after the
    // other; the button is not looked for if the scene never came.
    if (!reaches("PLV_DisplayScene", 60) || !game_.stepUntil([&] { return shows("ui_done_1.png"); }, 60)) {
        ADD_FAILURE() << "no display to leave; " << game_.sceneName() << " runs";
        return false;
    }
    (void)game_.tap("ui_done_1.png");
    return reaches("PLV_SelectLevelScene", 30);
}

}  // namespace play
