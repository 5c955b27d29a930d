// The fruit flip played from the main page: boards solved tile by tile, the magic star, the padlock, growing
// boards, and the clock running out.
#include <gtest/gtest.h>

#include <string>

#include "MiniGameStage.h"
#include "minigames/ChangeColor/MiniGameChangeColorScene.h"

namespace {

using namespace minigames_test;

class FruitFlip : public MiniGameStage {
protected:
    /// Taps, all at once with one finger each, every tile that keeps the board from being solved.
    void waitForBoard(MiniGameChangeColorScene* board) {
        ASSERT_TRUE(game().stepUntil([&] { return board->getScale() == 1 && !board->isSolved(); }, 60));
    }
    void solve(MiniGameChangeColorScene* board) {
        waitForBoard(board);
        const auto& tiles = board->tiles();
        int target = board->itemB();
        std::vector<Photo*> taps;
        for (const auto& tile : tiles) {
            if (tile->kind() == Photo::Kind::Magic) taps = {tile.get()};
            if (tile->kind() == Photo::Kind::Locked) target = tile->item();
        }
        if (taps.empty()) {
            for (const auto& tile : tiles) {
                if (tile->item() != target) taps.push_back(tile.get());
            }
        }
        int finger = 0;
        for (Photo* tile : taps)
            game().down(finger++, game().toWindow(tile->getParent()->convertToWorldSpace(tile->getPosition())));
        game().step();
        finger = 0;
        for (Photo* tile : taps)
            game().up(finger++, game().toWindow(tile->getParent()->convertToWorldSpace(tile->getPosition())));
        game().step();
        EXPECT_TRUE(board->isSolved()) << "board " << board->boardNumber();
    }
};

TEST_F(FruitFlip, SolvedBoardsScoreTenAndGrowUntilTheClockRunsOut) {
    start();
    auto* board = playFromMainPage<MiniGameChangeColorScene>(2);
    EXPECT_EQ(board->board().side, 2);
    int a = 0;
    for (const auto& tile : board->tiles()) a += tile->item() == board->itemA();
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 2) << "board 1 has one or two of fruit A";

    // A tap turns one tile, and one tap turns it once however often it is asked before its frame.
    Photo* first = board->tiles().front().get();
    int before = first->item();
    first->requestSwitch();
    first->requestSwitch();
    game().step();
    EXPECT_NE(first->item(), before);

    std::vector<int> sides;
    bool sawMagic = false, sawLock = false;
    game().forget();
    for (int boards = 0; boards < 9; ++boards) {
        waitForBoard(board);
        sides.push_back(board->board().side);
        for (const auto& tile : board->tiles()) {
            sawMagic = sawMagic || tile->kind() == Photo::Kind::Magic;
            sawLock = sawLock || tile->kind() == Photo::Kind::Locked;
        }
        int number = board->boardNumber();
        solve(board);
        ASSERT_TRUE(game().stepUntil([&] { return board->boardNumber() == number + 1; }, 40));
    }
    // The first tap may have solved the first board already.
    std::vector<int> expected{2, 3, 3, 3, 4, 4, 4, 4, 5, 5};
    int firstBoard = board->boardNumber() - 9;
    EXPECT_EQ(sides, std::vector<int>(expected.begin() + firstBoard - 1, expected.begin() + firstBoard + 8));
    EXPECT_TRUE(sawMagic);
    EXPECT_TRUE(sawLock);
    const int score = 10 * (board->boardNumber() - 1);
    EXPECT_EQ(board->score(), score);
    EXPECT_EQ(count("touchWrong.mp3"), 9) << "a sound a solved board";
    // The board's frame turns with the clock, whatever the board: a new picture every 18th frame of play, 1, 2, 3, 4
    // and 1 again. Over a whole turn it shows the picture of its frame and no other.
    for (int frame = 0; frame < 4 * 18 + 1; ++frame) {
        const int shown = board->frames() / 18 % 4 + 1;
        for (int picture = 1; picture <= 4; ++picture) {
            const std::string file = "MiniGames/ChangeColor/bikuang" + std::to_string(picture) + ".png";
            EXPECT_EQ(shows(file), picture == shown) << file << " at frame " << board->frames();
        }
        game().step();
    }
    // It stands round the board: centred where the board is.
    auto at = [&](const Photo* tile) {
        return game().toWindow(tile->getParent()->convertToWorldSpace(tile->getPosition()));
    };
    const engine::Vec2 middle = (at(board->tiles().front().get()) + at(board->tiles().back().get())) * 0.5f;
    const engine::Vec2 frame =
        centreOf("MiniGames/ChangeColor/bikuang" + std::to_string(board->frames() / 18 % 4 + 1) + ".png");
    EXPECT_NEAR(frame.x, middle.x, 0.5f);
    EXPECT_NEAR(frame.y, middle.y, 0.5f);

    // Only the clock ends this game.
    game().forget();
    ASSERT_TRUE(game().stepUntil([&] { return !board->isPlaying(); }, 2700));
    EXPECT_EQ(board->frames(), 2700);
    EXPECT_EQ(count("counter.mp3"), 11) << "10, 9, ... 0";
    Result result = finishToMainPage();
    EXPECT_EQ(result.score, score);
    EXPECT_EQ(result.coins, score);
    EXPECT_EQ(game().store().at("GAME_CHANGECOLOR_HIGHSCORE").asInt(), score);
}

TEST_F(FruitFlip, APadlockedTileKeepsItsFruit) {
    start({.scene = "MiniGameChangeColorScene"});
    auto* board = find<MiniGameChangeColorScene>();
    game().step(245);
    Photo* locked = nullptr;
    for (int boards = 0; boards < 9 && !locked; ++boards) {
        for (const auto& tile : board->tiles()) {
            if (tile->kind() == Photo::Kind::Locked) locked = tile.get();
        }
        if (locked) break;
        int number = board->boardNumber();
        solve(board);
        ASSERT_TRUE(game().stepUntil([&] { return board->boardNumber() == number + 1; }, 40));
    }
    ASSERT_TRUE(locked);
    ASSERT_TRUE(game().stepUntil([&] { return board->getScale() == 1; }, 60));
    int item = locked->item();
    game().tap(game().toWindow(board->convertToWorldSpace(locked->getPosition())));
    game().step(2);
    EXPECT_EQ(locked->item(), item);
    EXPECT_TRUE(locked->hasSwitchRequest()) << "the tap waits on the lock";
    EXPECT_TRUE(shows("MiniGames/ChangeColor/daoju_12.png"));

    // The other pause after a solved board, which play does not use, brings the next board after 96 frames.
    int number = board->boardNumber();
    board->setSolved();
    for (int frame = 1; frame < 96; ++frame) board->WinEffectUpdate();
    EXPECT_EQ(board->boardNumber(), number);
    board->WinEffectUpdate();
    EXPECT_EQ(board->boardNumber(), number + 1);
    EXPECT_FALSE(board->isSolved());
}

}  // namespace
