// The sorting game played by swipes from the bottom card: right swipes sort, wrong ones only cost time, boxes open
// at six and twelve sorted cards, and the clock ends the game with its score kept as the best.
#include <gtest/gtest.h>

#include "PlayedGame.h"
#include "engine/core/Random.h"
#include "minigames/Sorting/MiniGameSortingScene.h"

namespace {

using namespace sorting;

TEST(SortingRules, BoxesDifferAndCardsFollowTheOpenBoxes) {
    for (std::uint64_t seed : {1, 2, 3}) {
        engine::seedRandom(seed);
        Boxes boxes = ConfirmActorId(createRandomInt);
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) EXPECT_NE(boxes[i], boxes[j]);
        }
    }
    const Boxes boxes{5, 6, 7, 8};
    struct Case {
        int open, r, picture;
    };
    // A higher r picks an earlier box, and the result is that box's picture, not its index. With
    // two boxes open 51 gives the first picture, 5, and 50 the second, 6; with four open 31 gives
    // 7 and 30 gives 8.
    for (Case c : {Case{2, 51, 5},
                   {2, 50, 6},
                   {3, 71, 5},
                   {3, 41, 6},
                   {3, 40, 7},
                   {4, 81, 5},
                   {4, 61, 6},
                   {4, 31, 7},
                   {4, 30, 8}}) {
        EXPECT_EQ(confirmNameId(boxes, c.open, c.r), c.picture) << c.open << " " << c.r;
    }
    // The result is the index of the open box that takes the picture on the asked side, true for
    // right, or -1 when there is none. Picture 6 belongs to index 1 on the right, so asking for it
    // on the left gives -1.
    EXPECT_EQ(targetBox(boxes, 2, 6, true), 1);
    EXPECT_EQ(targetBox(boxes, 2, 7, true), -1) << "box 3 is closed";
    EXPECT_EQ(targetBox(boxes, 3, 7, true), 2);
    EXPECT_EQ(targetBox(boxes, 4, 8, false), 3);
    EXPECT_EQ(targetBox(boxes, 4, 6, false), -1);
    EXPECT_EQ(coinsFor(7), 2);
}

TEST(SortingRules, NoPictureComesMoreThanThreeTimesInARow) {
    // Qualified because plain Run inside a test body would find the member of testing::Test first.
    sorting::Run run;
    EXPECT_TRUE(run.take(3));
    EXPECT_TRUE(run.take(3));
    EXPECT_TRUE(run.take(3));
    EXPECT_FALSE(run.take(3));
    // Another picture ends the row, so 3 is accepted again after it.
    EXPECT_TRUE(run.take(4));
    EXPECT_TRUE(run.take(3));
}

class Sorting : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The test parameter is the window's height; the width stays 640.
        game_ = played::open("MiniGameSortingScene", 640, GetParam());
        layer_ = played::find<MiniGameSortingScene>();
        ASSERT_TRUE(layer_);
        ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300));
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    /// Swipes the bottom card to one side, from its middle.
    void swipe(bool right) {
        engine::Vec2 from = played::centre(*game_, layer_->cards().front()->card());
        game_->drag(from, from + engine::Vec2{right ? 60.0f : -60.0f, 0}, 6);
    }
    // Only the right side is asked: a -1 from targetBox() is taken to mean that the card goes
    // left.
    [[nodiscard]] bool belongsRight() const {
        return targetBox(layer_->boxes(), layer_->openBoxes(), layer_->cards().front()->picture(), true) >= 0;
    }
    void idle() {
        ASSERT_TRUE(game_->stepUntil([&] { return !layer_->isBusy(); }, 40));
    }

    std::unique_ptr<drive::Harness> game_;
    MiniGameSortingScene* layer_ = nullptr;
};

TEST_P(Sorting, AWrongSwipeBlinksAndKeepsTheCard) {
    // Kept to compare the object itself, as a new card could show the same picture.
    const SortActor* bottom = layer_->cards().front().get();
    swipe(!belongsRight());
    idle();
    EXPECT_EQ(layer_->cards().front().get(), bottom);
    EXPECT_EQ(layer_->score(), 0);
    EXPECT_EQ(game_->sounds().back(), "slWrong.mp3");
}

TEST_P(Sorting, SortedCardsScoreOpenBoxesAndTheClockEndsTheGame) {
    while (layer_->isPlaying()) {
        swipe(belongsRight());
        // The swipe steps frames too, so the clock can run out within it; the wait is only for a
        // game still in play.
        if (layer_->isPlaying()) idle();
        if (layer_->sorted() == 6) {
            EXPECT_TRUE(layer_->box(2)->isVisible());
        }
    }
    // The fourth box, index 3, opens at twelve cards, so the two checks below rest on this one.
    EXPECT_GE(layer_->sorted(), 12);
    EXPECT_TRUE(layer_->box(3)->isVisible());
    EXPECT_EQ(layer_->openBoxes(), 4);
    EXPECT_EQ(layer_->score(), layer_->sorted());
    EXPECT_EQ(layer_->frames(), 2700);
    // Read before toResult() leaves the game scene, which layer_ points into.
    const int score = layer_->score();
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->coins(), coinsFor(score));
    EXPECT_EQ(game_->store().at("GAME_THREE_HIGHSCORE").asInt(), score);
}

// The stack stands at the top on tall windows and the swipe from its bottom card still counts.
INSTANTIATE_TEST_SUITE_P(Windows, Sorting, testing::Values(960, 1422));

}  // namespace
