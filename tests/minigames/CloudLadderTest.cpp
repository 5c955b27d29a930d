// The cloud ladder played from the main page: jumps of one and two clouds, the first bomb, the result, and the best
// score kept over a restart of the game.
#include <gtest/gtest.h>

#include "MiniGameStage.h"
#include "engine/TempFolder.h"
#include "engine/widgets/Menu.h"
#include "minigames/JumpLadder/MiniGameJumpLadderScene.h"

namespace {

using namespace minigames_test;

// The two jump buttons, named by their pictures, which is how the tests find them on the screen.
const std::string kOneStep = "MiniGames/JumpLadder/anniu3.png", kTwoSteps = "MiniGames/JumpLadder/anniu1.png";

class CloudLadder : public MiniGameStage {
protected:
    /// Presses a jump button and waits for the landing.
    void jump(MiniGameJumpLadderScene* ladder, const std::string& button) {
        // A failed ASSERT leaves only this helper, not the test that called it. The button is
        // disabled from the press until the landing, so its coming back is what marks the end of a
        // jump.
        ASSERT_TRUE(press(button));
        EXPECT_FALSE(ladder->oneStepButton()->isEnabled()) << "in the air";
        EXPECT_TRUE(game().stepUntil([&] { return ladder->oneStepButton()->isEnabled(); }, 30));
    }
};

TEST_F(CloudLadder, TheFirstBombIsTheSixthCloudAndEndsTheGame18FramesAfterTheLanding) {
    // The folder outlives both starts below, which is how the second game finds the best score of
    // the first.
    TempFolder data;
    start({.dataDir = data.path()});
    auto* ladder = playFromMainPage<MiniGameJumpLadderScene>(4);
    ASSERT_EQ(ladder->clouds().size(), 6u);
    // The opening row is fixed: a plain cloud under the figure, four clouds with items, then a
    // bomb at index 5.
    EXPECT_EQ(ladder->clouds()[0]->kind(), LadderProp::kPlain);
    for (int i = 1; i <= 4; ++i) EXPECT_NE(ladder->clouds()[static_cast<size_t>(i)]->item(), nullptr) << i;
    EXPECT_TRUE(ladder->clouds()[5]->isBomb());
    engine::Vec2 figure = ladder->figure()->getPosition();

    // Clears the recorded sounds so that the counts below start from the first jump.
    game().forget();
    jump(ladder, kTwoSteps);
    EXPECT_EQ(ladder->score(), 2);
    EXPECT_EQ(ladder->clouds().size(), 6u) << "the first jump adds no clouds";
    // Two clouds are 124 across and 88 up, so one step is 62 by 44.
    EXPECT_EQ(ladder->figure()->getPosition(), (figure + engine::Vec2{124, 88})) << "it went up two clouds";
    EXPECT_EQ(count("touchWrong.mp3"), 1);

    // The pointer is kept to tell whether another cloud has taken the last place; the position
    // shows where the new one must appear.
    LadderProp* last = ladder->clouds().back().get();
    engine::Vec2 lastAt = last->getPosition();
    jump(ladder, kOneStep);
    EXPECT_NE(ladder->clouds().back().get(), last) << "a later jump adds a cloud a step";
    EXPECT_EQ(ladder->clouds().back()->getPosition(), lastAt) << "beyond the last, which moved down a step";
    EXPECT_EQ(ladder->clouds().size(), 6u) << "and lets go of the first, which has left at the left";
    EXPECT_EQ(ladder->figure()->getPosition(), (figure + engine::Vec2{124, 88})) << "now the clouds move";
    jump(ladder, kOneStep);
    // The jumps so far are 2 + 1 + 1, so the figure stands on cloud 4 with the bomb next.
    EXPECT_EQ(ladder->score(), 4);
    EXPECT_FALSE(ladder->isBombHit());

    jump(ladder, kOneStep);
    EXPECT_TRUE(ladder->isBombHit());
    EXPECT_EQ(ladder->score(), 4) << "a bomb scores nothing";
    EXPECT_EQ(count("WhackBoo_boom.mp3"), 1);
    EXPECT_TRUE(shows("MiniGames/JumpLadder/baozha_1.png"));
    int landed = ladder->frames();
    EXPECT_TRUE(ladder->oneStepButton()->isEnabled()) << "the buttons come back";
    ASSERT_TRUE(press(kOneStep));
    // Four jumps have sounded once each; the fifth press finds its button enabled but adds no
    // sound.
    EXPECT_EQ(count("touchWrong.mp3"), 4) << "but jump no more";
    ASSERT_TRUE(game().stepUntil([&] { return ladder->isGameOverShown(); }, 40));
    // The one added counts the landing's own frame: a landing at frame 100 and a game over at 117
    // make 18 frames.
    EXPECT_EQ(ladder->frames() - landed + 1, MiniGameJumpLadderScene::kBombFrames)
        << "the landing's frame is the first";

    Result result = finishToMainPage();
    EXPECT_EQ(result.score, 4);
    EXPECT_EQ(result.coins, 0);
    EXPECT_EQ(result.highScore, 4);
    EXPECT_EQ(game().store().at("GAME_JUMPLADDER_HIGHSCORE").asInt(), 4);

    // The game starts again on the same device: a lower score leaves the best one.
    start({.dataDir = data.path()});
    // The first game's layer is gone with its game, so the pointer has to be fetched again.
    ladder = playFromMainPage<MiniGameJumpLadderScene>(4);
    EXPECT_EQ(ladder->highScore(), 4);
    jump(ladder, kOneStep);
    jump(ladder, kTwoSteps);
    jump(ladder, kTwoSteps);
    EXPECT_TRUE(ladder->isBombHit());
    result = finishToMainPage();
    // The jumps of 1 + 2 + 2 reach cloud 5, the bomb. That last jump scores nothing, which leaves
    // 3, below the stored 4.
    EXPECT_EQ(result.score, 3);
    EXPECT_EQ(result.highScore, 4);
    EXPECT_EQ(game().store().at("GAME_JUMPLADDER_HIGHSCORE").asInt(), 4);
}

TEST_F(CloudLadder, NewCloudsKeepTheRuleOfTheBombsAndOldOnesLeaveAtTheLeft) {
    start({.scene = "MiniGameJumpLadderScene"});
    auto* ladder = find<MiniGameJumpLadderScene>();
    // Gives the count-down time to finish; the next line makes sure that it did.
    game().step(250);
    ASSERT_TRUE(ladder->isPlaying());
    jump(ladder, kOneStep);
    // Hop over the bomb on cloud 5, then keep to the clouds without one.
    for (int jumps = 0; jumps < 12 && ladder->isPlaying() && !ladder->isBombHit(); ++jumps) {
        const auto& clouds = ladder->clouds();
        // The figure's place in the list is read again before each jump, because clouds are added
        // at the back and dropped from the front.
        size_t at = static_cast<size_t>(ladder->figureCloud());
        bool nextIsBomb = at + 1 < clouds.size() && clouds[at + 1]->isBomb();
        // Looking one cloud ahead is enough: at least two clouds without a bomb follow each bomb,
        // so a jump of two over it lands well.
        jump(ladder, nextIsBomb ? kTwoSteps : kOneStep);
    }
    EXPECT_FALSE(ladder->isBombHit());
    // The opening jump and twelve more of at least one point each give 13 or more.
    EXPECT_GT(ladder->score(), 12);
    int sinceBomb = 0;
    for (const auto& cloud : ladder->clouds()) {
        if (cloud->isBomb()) {
            // Counts the clouds since the last bomb: a bomb, two others and a bomb give 2, the
            // least allowed.
            EXPECT_GE(sinceBomb, 2) << "two clouds without a bomb follow every bomb";
            sinceBomb = 0;
        } else {
            ++sinceBomb;
        }
    }
    EXPECT_GE(ladder->clouds().front()->getPositionX(), -62) << "clouds far out at the left are gone";
    EXPECT_EQ(ladder->decorations().size(), 2u);
}

}  // namespace
