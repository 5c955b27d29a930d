// The ice cream girl played from the main page: orders filled, one scoop too many, and a wrong count.
#include <gtest/gtest.h>

#include "MiniGameStage.h"
#include "minigames/GetIcecream/MiniGameGetIcecreamScene.h"

namespace {

using namespace minigames_test;

const std::string kDone = "MiniGames/GetIcecream/anniu1.png", kDrop = "MiniGames/GetIcecream/anniu2.png";

class IceCreamGirl : public MiniGameStage {
protected:
    // Checks one whole drop: the press must close canDrop() at once, and it must open again within
    // 20 frames. Returning only then lets fill() press again straight away, since a tap during a
    // fall adds no scoop.
    void drop(MiniGameGetIcecreamScene* shop) {
        ASSERT_TRUE(press(kDrop));
        EXPECT_FALSE(shop->canDrop());
        EXPECT_TRUE(game().stepUntil([&] { return shop->canDrop(); }, 20));
    }
    // Reads both counts afresh before each drop, so a partly filled cone is topped up and a full
    // one gets nothing. From 0 caught and an order of 2 it makes two drops.
    void fill(MiniGameGetIcecreamScene* shop) {
        while (shop->caught() < shop->orderSize()) drop(shop);
    }
    /// Done, and the girl's duck and return.
    void serve(MiniGameGetIcecreamScene* shop) {
        ASSERT_TRUE(press(kDone));
        EXPECT_TRUE(game().stepUntil([&] { return shop->girl()->move() == Girl::Move::Idle; }, 40));
    }
};

TEST_F(IceCreamGirl, FilledOrdersScoreTenAndOneScoopTooManyEndsTheGame) {
    start();
    auto* shop = playFromMainPage<MiniGameGetIcecreamScene>(3);
    EXPECT_EQ(shop->orderSize(), 2) << "the first order";
    game().forget();
    fill(shop);
    EXPECT_EQ(shop->caught(), 2);
    // Which of the three sounds comes with a scoop is left open, so only their sum is checked: two
    // scoops, two sounds.
    EXPECT_EQ(count("slRight1.mp3") + count("slRight2.mp3") + count("slRight3.mp3"), 2);
    serve(shop);
    EXPECT_EQ(count("touchWrong.mp3"), 1) << "the sound of a success";
    EXPECT_EQ(shop->score(), 10);
    EXPECT_EQ(shop->caught(), 0);
    int previous = shop->orderSize();
    EXPECT_GE(previous, 3);
    EXPECT_LE(previous, 5);
    // Three rounds at 10 points each take the score from 10 to 40.
    for (int order = 0; order < 3; ++order) {
        fill(shop);
        serve(shop);
        EXPECT_NE(shop->orderSize(), previous) << "never the same size twice";
        previous = shop->orderSize();
    }
    EXPECT_EQ(shop->score(), 40);
    EXPECT_TRUE(shows("MiniGames/GetIcecream/zui1.png"));

    fill(shop);
    game().forget();
    // Pressed directly, not through drop(), which would wait for canDrop() to open again, while
    // this scoop ends the game.
    ASSERT_TRUE(press(kDrop));
    game().step(10);
    EXPECT_FALSE(shop->isPlaying()) << "one too many, without done";
    EXPECT_TRUE(shows("MiniGames/GetIcecream/zui2.png")) << "she is sad";
    EXPECT_TRUE(shows("MiniGames/GetIcecream/meizuo2.png"));
    EXPECT_EQ(count("touchCorrect.mp3"), 1) << "the sound of a failure";
    EXPECT_FALSE(shop->isGameOverShown()) << "the overlay waits a second";
    Result result = finishToMainPage();
    EXPECT_EQ(result.score, 40);
    EXPECT_EQ(result.coins, 40);
    EXPECT_EQ(game().store().at("GAME_ICECREAM_HIGHSCORE").asInt(), 40);
}

TEST_F(IceCreamGirl, DoneWithTheWrongCountEndsTheGameAndADropWaitsForTheScoopBefore) {
    // Opens the game scene itself, so the steps below must run the count-down: 4 s at 60 frames a
    // second is 240, and 245 leaves a few over.
    start({.scene = "MiniGameGetIcecreamScene"});
    auto* shop = find<MiniGameGetIcecreamScene>();
    game().step(245);
    ASSERT_TRUE(shop->isPlaying());
    ASSERT_TRUE(press(kDrop));
    game().tap(centreOf(kDrop));  // the first scoop still falls
    game().step(20);
    EXPECT_EQ(shop->caught(), 1);
    EXPECT_EQ(shop->scoops().size(), 3u);
    game().forget();
    // One scoop against the first order of 2, so Done ends the game instead of scoring.
    ASSERT_TRUE(press(kDone));
    EXPECT_FALSE(shop->isPlaying());
    ASSERT_TRUE(game().stepUntil([&] { return shop->isGameOverShown(); }, 70));
    EXPECT_EQ(count("touchCorrect.mp3"), 2) << "the press and the sad face";
    Result result = finishToMainPage();
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.highScore, 0);
    EXPECT_FALSE(game().store().contains("GAME_ICECREAM_HIGHSCORE")) << "an equal score writes nothing";
}

}  // namespace
