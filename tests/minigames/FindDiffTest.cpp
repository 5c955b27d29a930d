// The odd-one-out game played by taps on its pictures: a find scores two and every third one grows the grid, a miss
// only changes the grid, taps during the look are ignored, and the clock ends the game with its score kept as the
// best.
#include <gtest/gtest.h>

#include <set>

#include "PlayedGame.h"
#include "minigames/FindDiff/MiniGameFindDiffScene.h"

namespace {

using namespace finddiff;

/// Answers a list of draws in turn, whatever the range asked.
struct Script {
    // Draws are handed out in order. Asking for more than were listed throws from at(), so a rule
    // that draws too often fails its test.
    std::vector<int> draws;
    size_t next = 0;
    int operator()(int, int) { return draws.at(next++); }
};

TEST(FindDiffRules, TheGridGrowsEveryThirdFindAndTheOddPictureHidesByItsBand) {
    struct Grow {
        int level, rows, columns;
    };
    // The grid changes at levels 3, 6, 9 and 12 and stays at four by four from then on, as level
    // 40 shows.
    for (Grow g :
         {Grow{0, 2, 2}, {2, 2, 2}, {3, 2, 3}, {5, 2, 3}, {6, 3, 3}, {9, 3, 4}, {11, 3, 4}, {12, 4, 4}, {40, 4, 4}}) {
        EXPECT_EQ(bandFor(g.level).rows, g.rows) << g.level;
        EXPECT_EQ(bandFor(g.level).columns, g.columns) << g.level;
    }
    struct Case {
        Pick pick;
        int r, index;
    };
    // The cases sit on both sides of each limit, and a draw equal to a limit belongs to the later
    // index: with Quarters 76 gives 0, 75 gives 1, 50 gives 2 and 25 gives 3.
    for (Case c : {Case{Pick::MostlyFirst, 5, 1},
                   {Pick::MostlyFirst, 6, 0},
                   {Pick::Halves, 5, 1},
                   {Pick::Halves, 6, 0},
                   {Pick::Thirds, 61, 0},
                   {Pick::Thirds, 60, 1},
                   {Pick::Thirds, 31, 1},
                   {Pick::Thirds, 30, 2},
                   {Pick::Quarters, 76, 0},
                   {Pick::Quarters, 75, 1},
                   {Pick::Quarters, 50, 2},
                   {Pick::Quarters, 25, 3}}) {
        // Passed by reference, so that the draws used up are counted in this script and not in a
        // copy.
        Script draw{{c.r}};
        EXPECT_EQ(pickIndex(c.pick, std::ref(draw)), c.index) << static_cast<int>(c.pick) << " " << c.r;
    }
    // The row is drawn first.
    Script draw{{20, 80}};
    // Level 12 has four rows and four columns. The draw of 20 picks the last row and 80 the first
    // column; swapped draws would give row 0 and column 3.
    Cell cell = oddCell(12, std::ref(draw));
    EXPECT_EQ(cell.row, 3);
    EXPECT_EQ(cell.column, 0);
}

TEST(FindDiffRules, FamiliesNeverRepeatAndTheCommonPictureFollowsTheLevel) {
    Script draw{{4, 4, 4, 2}};
    // A draw equal to the present family is thrown away and repeated, so three 4s are passed over
    // before 2 is taken.
    EXPECT_EQ(nextFamily(4, std::ref(draw)), 2);
    EXPECT_EQ(oddPicture(2), 9);
    Script none{{50, 51}};
    // The script holds only two draws, so the calls below level 12 must not draw at all. Levels 0
    // to 5 always give 8 and levels 6 to 11 give 7; from 12 on the draw decides, 50 giving 7 and
    // 51 giving 8.
    EXPECT_EQ(commonPicture(2, 0, std::ref(none)), 8);
    EXPECT_EQ(commonPicture(2, 5, std::ref(none)), 8);
    EXPECT_EQ(commonPicture(2, 6, std::ref(none)), 7);
    EXPECT_EQ(commonPicture(2, 11, std::ref(none)), 7);
    EXPECT_EQ(commonPicture(2, 12, std::ref(none)), 7);
    EXPECT_EQ(commonPicture(2, 12, std::ref(none)), 8);
}

TEST(FindDiffRules, CellsStandTenApartAndATouchOnTheEdgeStillHits) {
    const engine::Size design{320, 480}, cell{64, 50};
    // Two cells of 64 and a gap of 10 are 138 wide, which leaves 91 on each side of 320, so the
    // first centre is at 91 + 32 = 123. The next column is 74 further right and the next row 60
    // higher.
    EXPECT_EQ(cellCentre(design, cell, 10, 2, 2, {0, 0}), (engine::Vec2{123, 186}));
    EXPECT_EQ(cellCentre(design, cell, 10, 2, 2, {1, 1}), (engine::Vec2{197, 246}));
    // This is the cell's corner, 123 + 32 and 186 + 25. Half a point beyond an edge already
    // misses.
    EXPECT_TRUE(hits({123, 186}, cell, {155, 211}));
    EXPECT_FALSE(hits({123, 186}, cell, {155.5f, 186}));
    EXPECT_FALSE(hits({123, 186}, cell, {123, 160.5f}));
}

// Each test runs once for every window height listed at the end of the file, with the width kept
// at 640.
class FindDiff : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game_ = played::open("MiniGameFindDiffScene", 640, GetParam());
        layer_ = played::find<MiniGameFindDiffScene>();
        ASSERT_TRUE(layer_);
        EXPECT_EQ(layer_->pictures().size(), 4u);
        ASSERT_TRUE(game_->stepUntil([&] { return layer_->isPlaying(); }, 300)) << "the count-down";
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    void tap(int index) { game_->tap(played::centre(*game_, layer_->pictures().at(index)->picture())); }
    /// Taps the odd picture, or another one, and waits for the next grid.
    void answer(bool right) {
        const int odd = layer_->oddIndex();
        // The picture after the odd one is always a wrong answer; the remainder wraps round to the
        // first when the odd one is last.
        tap(right ? odd : (odd + 1) % static_cast<int>(layer_->pictures().size()));
        // The clock can run out during the look, so the end of play also ends the wait.
        ASSERT_TRUE(game_->stepUntil([&] { return !layer_->isAnswered() || !layer_->isPlaying(); }, 60));
    }

    std::unique_ptr<drive::Harness> game_;
    MiniGameFindDiffScene* layer_ = nullptr;
};

TEST_P(FindDiff, AMissChangesTheGridAndTapsDuringTheLookAreIgnored) {
    const int family = layer_->family();
    const int odd = layer_->oddIndex();
    tap((odd + 1) % 4);
    EXPECT_EQ(game_->sounds().back(), "touchCorrect.mp3") << "the sound of a miss";
    EXPECT_EQ(layer_->marker()->getPictureName(), "MiniGames/FindDifferences/select1.png");
    EXPECT_TRUE(layer_->isAnswered());
    tap(odd);  // during the look
    // The tap was on the right picture, so a score still at 0 shows that it was ignored.
    EXPECT_EQ(layer_->score(), 0);
    game_->step(40);
    EXPECT_FALSE(layer_->isAnswered());
    // The next family is never the present one, so a changed family proves that a new grid was
    // dealt.
    EXPECT_NE(layer_->family(), family);
    EXPECT_EQ(layer_->pictures().size(), 4u);
    EXPECT_EQ(layer_->level(), 0);
    EXPECT_FALSE(layer_->marker()->isVisible());
}

TEST_P(FindDiff, FindsGrowTheGridAndTheClockEndsTheGameWithTheBestScore) {
    std::set<std::pair<int, int>> grids;
    while (layer_->isPlaying()) {
        // Fetched anew on each pass, because every answer replaces the grid.
        const auto& pictures = layer_->pictures();
        grids.insert({layer_->rows(), layer_->columns()});
        ASSERT_EQ(pictures.size(), static_cast<size_t>(layer_->rows() * layer_->columns()));
        const std::string odd = pictures.at(static_cast<size_t>(layer_->oddIndex()))->picture()->getPictureName();
        // A set keeps one copy of each name, so its size of 1 means that all the other pictures
        // are the same.
        std::set<std::string> common;
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (static_cast<int>(i) != layer_->oddIndex()) common.insert(pictures[i]->picture()->getPictureName());
        }
        EXPECT_EQ(common.size(), 1u) << "one picture all over the grid but one";
        EXPECT_FALSE(common.count(odd));
        answer(true);
        if (layer_->level() == 3) {
            EXPECT_EQ(layer_->columns(), 3);
        }
    }
    EXPECT_GE(layer_->level(), 13);
    EXPECT_TRUE(grids.count({4, 4}));
    EXPECT_TRUE(grids.count({2, 3}));
    // With only right answers each level is one find worth two points, so level 13 would mean a
    // score of 26.
    EXPECT_EQ(layer_->score(), 2 * layer_->level());
    EXPECT_EQ(layer_->frames(), 2700);
    const int score = layer_->score();
    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), score);
    EXPECT_EQ(result->coins(), score);
    EXPECT_EQ(game_->store().at("GAME_ONE_HIGHSCORE").asInt(), score);
}

// The grid stands at the bottom of the window and the taps land on it on short and tall windows alike.
INSTANTIATE_TEST_SUITE_P(Windows, FindDiff, testing::Values(960, 1422, 854));

}  // namespace
