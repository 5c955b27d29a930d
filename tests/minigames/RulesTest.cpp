// The rules of the mini-games that need no screen, as tables of cases.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "minigames/ChangeColor/ChangeColorRules.h"
#include "minigames/FoodTransfer/FoodTransferRules.h"
#include "minigames/GetIcecream/GetIcecreamRules.h"
#include "minigames/JumpLadder/JumpLadderRules.h"
#include "minigames/framework/MiniGameUtil.h"

namespace {

/// Draws that come from a list, then fail the test.
struct Script {
    std::deque<int> values;
    int operator()(int min, int max) {
        if (values.empty()) {
            ADD_FAILURE() << "a draw more than scripted, in [" << min << ", " << max << "]";
            return min;
        }
        int v = values.front();
        values.pop_front();
        EXPECT_GE(v, min);
        EXPECT_LE(v, max);
        return v;
    }
};

TEST(RandomIntegers, LandInTheRangeAndReturnWhereNoDrawCould) {
    struct Case {
        int min, max;
        std::vector<std::uint32_t> draws;
        int expected;
    };
    const Case cases[] = {
        {2, 2, {7, 5}, 2},          // 5 % 3 = 2
        {0, 3, {13}, 1},            // 13 % 4
        {60, 180, {59, 300}, 119},  // 59 is below, 300 % 181 = 119
        {-5, 3, {10}, 2},           // a negative min gives 0 to max
        {5, 2, {}, 5},              // max below min: min, with no draw
        {-3, -1, {}, -3},           // a negative max: min, with no draw
        {0, 2147483647, {4000000000u}, static_cast<int>(4000000000u % 2147483648u)},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        int got = randomIntFrom(c.min, c.max, [&] {
            EXPECT_LT(next, c.draws.size()) << c.min << ".." << c.max;
            return next < c.draws.size() ? c.draws[next++] : static_cast<std::uint32_t>(c.max);
        });
        EXPECT_EQ(got, c.expected) << c.min << ".." << c.max;
    }
}

TEST(RandomIntegers, TheGameSourceReachesEveryValueOfASmallRange) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        int v = createRandomInt(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        seen.insert(v);
        EXPECT_EQ(createRandomInt(2, 2), 2);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(createRandomInt(9, 1), 9);
}

TEST(MiniGameUtilOnAndroid, TakesThePlainFoldersAndLengths) {
    EXPECT_FALSE(MiniGameUtil::isIpad());
    EXPECT_FALSE(MiniGameUtil::isPhoneRetina());
    EXPECT_FLOAT_EQ(dynamicValue(1.5f), 1.5f);
    EXPECT_EQ(MiniGameUtil::getUICommonPath("pause1.png"), "MiniGames/UICommon/pause1.png");
    EXPECT_EQ(MiniGameUtil::getFindDiffPath("a.png"), "MiniGames/FindDifferences/a.png");
    EXPECT_EQ(MiniGameUtil::getGetJumpLadderPath("ren1.png"), "MiniGames/JumpLadder/ren1.png");
    EXPECT_EQ(MiniGameUtil::convertIntToString(-12), "-12");
}

TEST(FoodBeltRules, PatternsLoadsAndSpeedUps) {
    for (auto [r, pattern] :
         std::vector<std::pair<int, int>>{{0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {74, 2}, {75, 3}, {99, 3}}) {
        EXPECT_EQ(foodtransfer::patternFor(r), pattern) << r;
    }
    // Each pattern's three plates.
    EXPECT_EQ(foodtransfer::plateArray, (std::array<int, 12>{1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1}));

    using foodtransfer::Load;
    struct Case {
        int a, placed, cap, foods;
        Load load;
        int food;
    };
    const Case cases[] = {
        {49, 0, 4, 3, Load::Bomb, 0},   // the lower half, with room in the period, three foods after the last bomb
        {49, 0, 4, 2, Load::Food, 5},   // not three foods yet
        {10, 4, 4, 9, Load::Food, 2},   // the period's bombs are all placed
        {50, 0, 4, 9, Load::Food, 1},   // the upper half is always food
        {0, 0, 6, 3, Load::Bomb, 0},    //
        {59, 0, 6, 9, Load::Food, 1},   //
        {89, 0, 6, 9, Load::Food, 4},   //
        {100, 0, 6, 9, Load::Food, 5},  // 90 to 100 all give the last food
        {39, 5, 4, 9, Load::Food, 4},   //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(foodtransfer::loadFor(c.a, c.placed, c.cap, c.foods), c.load) << c.a;
        if (c.load == Load::Food) {
            EXPECT_EQ(foodtransfer::foodFor(c.a), c.food) << c.a;
        }
    }

    for (auto [frames, step] : std::vector<std::pair<int, float>>{
             {0, 0}, {89, 0}, {90, 0.05f}, {900, 0.05f}, {990, 0.2f}, {1800, 0.2f}, {1890, 0}, {2700, 0}, {91, 0}}) {
        EXPECT_FLOAT_EQ(foodtransfer::speedUpAt(frames), step) << frames;
    }
}

TEST(FruitFlipRules, BoardsGrowAndPlaceTheirMagicAndLockedTiles) {
    changecolor::Plan plan;
    Script draws;
    auto rule = [&](int number, std::initializer_list<int> values) {
        draws.values.assign(values);
        changecolor::Board board = changecolor::boardRule(number, plan, std::ref(draws));
        EXPECT_TRUE(draws.values.empty()) << "board " << number << " drew less than scripted";
        return board;
    };

    changecolor::Board first = rule(1, {1});
    EXPECT_EQ(first.side, 2);
    EXPECT_EQ(first.quotaA, 1);
    EXPECT_EQ(first.quotaB, 3);
    EXPECT_FALSE(first.hasSpecial());

    changecolor::Board second = rule(2, {3, 50});  // the magic board will be 3; quotas (4, 5)
    EXPECT_EQ(plan.magicBoard, 3);
    EXPECT_EQ(second.side, 3);
    EXPECT_EQ(second.quotaA + second.quotaB, 9);
    EXPECT_EQ(second.quotaA, 4);
    EXPECT_FALSE(second.hasSpecial());
    changecolor::Board third = rule(3, {51, 2, 0});  // (3, 6), the magic tile at row 2, column 0
    EXPECT_EQ(third.quotaA, 3);
    EXPECT_EQ(third.specialRow, 2);
    EXPECT_EQ(third.specialColumn, 0);

    changecolor::Board fifth = rule(5, {6, 6, 6, 7, 34});  // the lock draw repeats until it differs
    EXPECT_EQ(plan.magicBoard, 6);
    EXPECT_EQ(plan.lockBoard, 7);
    EXPECT_EQ(fifth.side, 4);
    EXPECT_EQ(fifth.quotaA, 5);
    EXPECT_EQ(fifth.quotaB, 11);
    EXPECT_FALSE(fifth.hasSpecial()) << "34 was the quota draw; board 5 is neither special board";
    EXPECT_EQ(rule(8, {67}).quotaA, 4);

    changecolor::Board ninth = rule(9, {51, 4, 4});  // above 50: the lock is on board 9 itself
    EXPECT_EQ(plan.lockBoard, 9);
    EXPECT_EQ(ninth.side, 5);
    EXPECT_EQ(ninth.quotaA + ninth.quotaB, 25);
    EXPECT_EQ(ninth.specialRow, 4);

    // A fruit is taken while its quota has room; a board never fills with one fruit.
    EXPECT_TRUE(changecolor::takesFruitA(10, 0, 1, 0, 3));
    EXPECT_FALSE(changecolor::takesFruitA(10, 1, 1, 0, 3));
    EXPECT_FALSE(changecolor::takesFruitA(80, 0, 1, 0, 3));
    EXPECT_TRUE(changecolor::takesFruitA(80, 0, 1, 3, 3));
}

TEST(IceCreamRules, OrdersChangeSizeAndDoneJudgesTheCone) {
    Script draws{{3, 3, 4}};
    EXPECT_EQ(geticecream::nextOrder(3, std::ref(draws)), 4) << "never the same size twice in a row";
    draws.values = {5};
    EXPECT_EQ(geticecream::nextOrder(geticecream::kFirstOrder, std::ref(draws)), 5);

    using geticecream::Done;
    EXPECT_EQ(geticecream::donePressed(2, 2), Done::NewOrder);
    EXPECT_EQ(geticecream::donePressed(1, 2), Done::GameOver);
    EXPECT_EQ(geticecream::donePressed(0, 3), Done::GameOver);
    EXPECT_FALSE(geticecream::overfilled(3, 3));
    EXPECT_TRUE(geticecream::overfilled(4, 3));
}

TEST(CloudLadderRules, BombsComeAfterTwoCloudsAndMoreOftenLater) {
    struct Case {
        int since;
        long r;
        bool bomb;
    };
    const Case cases[] = {
        {0, 0, false},  {1, 0, false}, {2, 19, true},   {2, 120, false}, {3, 29, true},
        {5, 30, false}, {6, 49, true}, {9, 150, false}, {6, 1249, true},
    };
    for (const Case& c : cases) EXPECT_EQ(jumpladder::isBomb(c.since, c.r), c.bomb) << c.since << " " << c.r;
}

TEST(CloudLadderRules, DecorationJitterWrapsLikeTheDevicesIntegers) {
    // lrand48 draws up to 2^31 - 1: times 5 or 10 they leave 32 bits and wrap to negative values.
    struct Case {
        long r1, r2;
        int x, y;
    };
    const Case cases[] = {
        {3, 7, 5, 2},
        {2147483647, 2147483647, 3, -2},  // 5 (2^31 - 1) wraps to 2^31 - 5; 10 (2^31 - 1) to -10
        {429496730, 0, -6, 0},            // 5 r = 2^31 + 2 wraps to -2^31 + 2
        {0, 214748365, 0, -2},            // 10 r = 2^31 + 2 wraps too
    };
    for (const Case& c : cases) {
        jumpladder::Jitter jitter = jumpladder::decorationJitter(c.r1, c.r2);
        EXPECT_EQ(jitter.x, c.x) << c.r1;
        EXPECT_EQ(jitter.y, c.y) << c.r2;
        EXPECT_GE(jitter.x, -9);
        EXPECT_LE(jitter.x, 9);
        EXPECT_GE(jitter.y, -3);
        EXPECT_LE(jitter.y, 3);
    }
}

}  // namespace
