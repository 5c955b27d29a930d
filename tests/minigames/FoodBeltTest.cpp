// The food belt played from the main page: the cook takes food from both belts, keeps off bombs until a bomb ends
// the game, and the best score is kept.
#include <gtest/gtest.h>

#include "MiniGameStage.h"
#include "minigames/FoodTransfer/MiniGameFoodTransferScene.h"

namespace {

using namespace minigames_test;

// Plays the food game by pressing its two hand buttons and reads back plates, score, sounds and
// the stored best. The fixture picks a highlighted, untaken plate on one belt and presses that
// side's button, while the tests step the game between looks. One test plays through to the
// result, and its own count of taken food gives the expected score from then on. The other takes
// nothing and only tallies each new plate by kind.
const std::string kLeftHand = "MiniGames/FoodTransfer/zs_1.png", kRightHand = "MiniGames/FoodTransfer/ys_1.png";

class FoodBelt : public MiniGameStage {
protected:
    /// The plate in a belt's grab zone that an arm could take now, or null.
    static Dish* inZone(bool left) {
        for (Dish* plate : findAll<Dish>()) {
            if (plate->isOnLeftBelt() == left && plate->isHighlighted() && !plate->isTaken()) return plate;
        }
        return nullptr;
    }
    /// Presses a hand button for one frame.
    void reach(bool left) {
        engine::Vec2 at = centreOf(left ? kLeftHand : kRightHand);
        game().down(left ? 1 : 2, at);
        game().step();
        game().up(left ? 1 : 2, at);
    }
};

TEST_F(FoodBelt, TakingFoodScoresTwoAndTakingABombEndsTheGame18FramesLater) {
    start();
    auto* food = playFromMainPage<MiniGameFoodTransferScene>(1);
    std::vector<Dish*> plates = findAll<Dish>();
    ASSERT_GE(plates.size(), 8u);
    for (Dish* plate : plates) EXPECT_TRUE(plate->isLoaded()) << "the belts start full";

    int taken = 0;
    bool leftTaken = false, rightTaken = false;
    // Clears the recorded sounds, so the counts below cover only the presses made from here on.
    game().forget();
    for (int frame = 0; frame < 1500 && taken < 8; ++frame) {
        for (bool left : {true, false}) {
            Dish* plate = inZone(left);
            // Bombs are passed over because taking one ends the game, and a belt whose arm is
            // still out has to wait.
            if (!plate || plate->kind() != Dish::Kind::Food || food->cooker()->isReaching(left)) continue;
            reach(left);
            EXPECT_TRUE(plate->isTaken());
            ++taken;
            (left ? leftTaken : rightTaken) = true;
        }
        game().step();
    }
    EXPECT_TRUE(leftTaken && rightTaken) << "both arms took food";
    EXPECT_EQ(food->score(), 2 * taken);
    EXPECT_TRUE(food->isPlaying());
    EXPECT_EQ(count("WhackBoo_boom.mp3"), 0);
    game().step(20);
    // The returning arm plays one of three sounds, so only their sum can be compared with the
    // number of presses.
    EXPECT_GE(count("slRight1.mp3") + count("slRight2.mp3") + count("slRight3.mp3"), taken) << "every arm comes back";

    // An empty press takes nothing but still brings the arm back with its sound.
    game().forget();
    // With a plate in the zone the press would take it, perhaps a bomb, so the empty press is
    // tried only when the zone is clear.
    if (!inZone(true)) {
        reach(true);
        game().step(20);
        EXPECT_EQ(food->score(), 2 * taken);
        EXPECT_EQ(count("slRight1.mp3") + count("slRight2.mp3") + count("slRight3.mp3"), 1);
    }

    // Now the first bomb that comes by.
    Dish* bomb = nullptr;
    ASSERT_TRUE(game().stepUntil(
        [&] {
            for (bool left : {true, false}) {
                if (Dish* plate = inZone(left); plate && plate->kind() == Dish::Kind::Bomb) bomb = plate;
            }
            return bomb != nullptr && !food->cooker()->isReaching(bomb->isOnLeftBelt());
        },
        2000));
    reach(bomb->isOnLeftBelt());
    EXPECT_TRUE(bomb->isTaken());
    EXPECT_EQ(count("WhackBoo_boom.mp3"), 1);
    // Read after the press has stepped one frame, so that frame is missing from the difference and
    // the + 1 below puts it back: 17 counted frames make 18.
    int blast = food->frames();
    ASSERT_TRUE(game().stepUntil([&] { return food->isGameOverShown(); }, 30));
    EXPECT_EQ(food->frames() - blast + 1, Dish::kBlastFrames) << "the press's frame is the first";
    EXPECT_LT(food->frames(), MiniGameFoodTransferScene::kPlayFrames) << "time was left";

    Result result = finishToMainPage();
    EXPECT_EQ(result.score, 2 * taken);
    // Ending on a bomb pays no coins, although the score is kept and becomes the best.
    EXPECT_EQ(result.coins, 0);
    EXPECT_EQ(result.highScore, 2 * taken);
    EXPECT_EQ(game().store().at("GAME_TRANSFER_HIGHSCORE").asInt(), 2 * taken);
}

TEST_F(FoodBelt, ABombComesOnlyAfterThreeFoodsAndAtMostFourBeforeTheFirstSpeedUp) {
    start({.scene = "MiniGameFoodTransferScene"});
    auto* food = find<MiniGameFoodTransferScene>();
    game().step(245);
    ASSERT_TRUE(food->isPlaying());
    std::vector<Dish*> seen;
    int bombs = 0, foodsSinceBomb = 0;
    auto look = [&] {
        for (Dish* plate : findAll<Dish>()) {
            // Plates are told apart by address, so one that stays in view for many frames is
            // counted once.
            if (std::find(seen.begin(), seen.end(), plate) != seen.end()) continue;
            seen.push_back(plate);
            if (plate->kind() == Dish::Kind::Bomb) {
                ++bombs;
                // The count starts at 0, so the first bomb also needs three foods before it.
                EXPECT_GE(foodsSinceBomb, 3);
                foodsSinceBomb = 0;
            } else if (plate->kind() == Dish::Kind::Food) {
                ++foodsSinceBomb;
            } else {
                // An empty plate neither counts as food nor resets the run.
                EXPECT_FALSE(plate->isLoaded());
            }
        }
    };
    look();
    while (food->frames() < 89) {
        game().step();
        look();
    }
    EXPECT_LE(bombs, 4);
}

}  // namespace
