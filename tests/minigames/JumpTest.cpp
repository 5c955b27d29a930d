// The climbing game played by tilt: the patterns, the steering and the gaps as tables, then a climb steered under
// the items that keeps its nodes however high it goes, a fall that ends it with its height as the best score, and
// the sky drawn at the top of the world as at its foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "minigames/Jump/JumpRules.h"
#include "minigames/Jump/MiniGameJumpScene.h"

namespace {

TEST(JumpRules, ThePatternsHoldTheirRowsAndCells) {
    struct Case {
        int type, rows, cells, items;
    };
    const Case cases[] = {{0, 14, 8, 57}, {1, 20, 4, 80},  {2, 5, 10, 30},  {3, 3, 3, 5},
                          {6, 7, 7, 25},  {7, 20, 1, 20},  {11, 8, 2, 8},   {12, 1, 1, 1},
                          {13, 1, 4, 2},  {17, 13, 3, 13}, {19, 24, 3, 24}, {20, 24, 3, 24}};
    for (const Case& c : cases) {
        const jump::Pattern& p = jump::kPatterns[c.type];
        EXPECT_EQ(p.rows(), c.rows) << c.type;
        EXPECT_EQ(p.cells(), c.cells) << c.type;
        int items = 0;
        for (int i = 0; i < p.rows(); ++i) {
            EXPECT_EQ(static_cast<int>(p.grid[i].size()), p.cells()) << c.type << " row " << i;
            for (int j = 0; j < p.cells(); ++j) items += p.at(i, j);
        }
        EXPECT_EQ(items, c.items) << c.type;
    }
    // The game's tables read the same grids: cell (i, j) is entry i x matrixHeight + j.
    EXPECT_EQ(jump::matrixWidth[19], 24);
    EXPECT_EQ(jump::matrixHeight[0], 8);
    EXPECT_EQ(jump::matrixDisY[2], 200);
    EXPECT_EQ(jump::matrixDisOffX[8], -0.5f);
    EXPECT_EQ(jump::matrix0[7], 1);
    EXPECT_EQ(jump::matrix0[8], 0);
    EXPECT_EQ(jump::matrix20[23 * 3 + 0], 1);
    // Row 0 is the bottom row.
    EXPECT_TRUE(jump::kPatterns[0].at(0, 7));
    EXPECT_FALSE(jump::kPatterns[0].at(1, 0));
    EXPECT_TRUE(jump::kPatterns[0].at(13, 0));
    EXPECT_TRUE(jump::kPatterns[19].at(0, 1));
    EXPECT_TRUE(jump::kPatterns[19].at(23, 2));
    EXPECT_TRUE(jump::kPatterns[20].at(23, 0));
    EXPECT_FALSE(jump::kPatterns[0].at(14, 0));
}

TEST(JumpRules, HigherGroupsComeFromHarderPatternsWithWiderGaps) {
    struct Case {
        float top;
        std::vector<int> draws;
        int type;
        float gap;
    };
    const Case cases[] = {
        {100, {3, 4}, 3, 40},     {3839, {5, 5}, 5, 80},      {3840, {7, 4}, 7, 100},   {3840, {5, 2, 5}, 2, 80},
        {8640, {20, 3}, 20, 110}, {8640, {11, 9, 7}, 9, 100}, {9000, {15, 8}, 15, 120},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        jump::Draw scripted = [&](int a, int b) {
            int v = c.draws.at(next++);
            EXPECT_GE(v, a);
            EXPECT_LE(v, b);
            return v;
        };
        EXPECT_EQ(jump::patternFor(c.top, scripted), c.type) << c.top;
        EXPECT_EQ(jump::gapAbove(c.top, scripted), c.gap) << c.top;
    }
    EXPECT_EQ(jump::steer(0, false), 0);
    EXPECT_FLOAT_EQ(jump::steer(0.3f, false), 3.75f);
    EXPECT_FLOAT_EQ(jump::steer(1.0f, false), 7.5f);
    EXPECT_FLOAT_EQ(jump::steer(-2.0f, true), -15.0f);
    EXPECT_EQ(jump::wrapAcross(321), 0);
    EXPECT_EQ(jump::wrapAcross(-1), 320);
    EXPECT_EQ(jump::wrapAcross(200), 200);
    EXPECT_EQ(jump::coinsFor(499), 0);
    EXPECT_EQ(jump::coinsFor(1500), 3);
}

/// The nodes under `node`, itself included.
int nodes(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->getChildren()) count += nodes(child);
    return count;
}

class Jump : public testing::Test {
protected:
    void SetUp() override {
        game_ = played::open("MiniGameJumpScene");
        layer_ = played::find<MiniGameJumpScene>();
        ASSERT_TRUE(layer_);
        level_ = layer_->level();
    }
    void TearDown() override { EXPECT_EQ(game_->errors(), std::vector<std::string>{}); }

    [[nodiscard]] Jumper* jumper() const { return level_->jumper(); }
    /// The nodes of the game layer but for its items.
    [[nodiscard]] int lastingNodes() const {
        int count = nodes(layer_);
        for (const engine::Node* child : level_->getChildren()) {
            auto* element = dynamic_cast<const GameElement*>(child);
            if (element && !element->isCloud()) count -= nodes(child);
        }
        return count;
    }
    /// The lowest item above the jumper, or null.
    [[nodiscard]] GameElement* nextItem() const {
        GameElement* best = nullptr;
        for (engine::Node* child : level_->getChildren()) {
            auto* item = dynamic_cast<GameElement*>(child);
            if (!item || item->isCloud() || item->getPositionY() < jumper()->getPositionY()) continue;
            if (!best || item->getPositionY() < best->getPositionY()) best = item;
        }
        return best;
    }

    std::unique_ptr<drive::Harness> game_;
    MiniGameJumpScene* layer_ = nullptr;
    JumpGameLayer* level_ = nullptr;
};

TEST_F(Jump, ATiltedClimbUnderTheItemsKeepsItsNodesAndAFallEndsItWithItsHeightAsTheBest) {
    // Before the tap it bounces in place for ever: from 38.4 at 8 points a frame, a quarter of a point less each
    // frame, so 63 frames up and down to 124 points above, then a frame at the foot for the next bounce.
    std::vector<float> heights;
    for (int frame = 0; frame < 3 * 64; ++frame) {
        game_->step();
        heights.push_back(jumper()->getPositionY());
    }
    EXPECT_EQ(jumper()->state, Jumper::State::Waiting);
    EXPECT_EQ(jumper()->getPositionX(), 160);
    EXPECT_NEAR(*std::min_element(heights.begin(), heights.end()), 38.4f, 0.01f);
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 38.4f + 124, 0.01f);
    std::vector<int> bounces;
    for (size_t i = 1; i < heights.size(); ++i) {
        if (heights[i] == heights[i - 1] && heights[i] < 100) bounces.push_back(static_cast<int>(i));
    }
    ASSERT_GE(bounces.size(), 2u);
    for (size_t b = 1; b < bounces.size(); ++b) EXPECT_EQ(bounces[b] - bounces[b - 1], 64) << "frames a bounce";
    // Each frame after the foot moves by 7.75, 7.5, 7.25 ... points, down to -7.75.
    for (int i = 1; i < 64 && bounces[0] + i < static_cast<int>(heights.size()); ++i) {
        EXPECT_NEAR(heights[bounces[0] + i] - heights[bounces[0] + i - 1], 8 - 0.25f * static_cast<float>(i), 1e-3f);
    }
    int items = level_->itemsAlive();
    EXPECT_GT(items, 0);
    game_->tap({160, 240});
    ASSERT_TRUE(game_->stepUntil([&] { return jumper()->state == Jumper::State::Flying; }, 120)) << "the launch";

    // The device leans toward the next item above, and the jumper climbs from item to item.
    int early = 0;
    ASSERT_TRUE(game_->stepUntil(
        [&] {
            float lean = 0;
            if (GameElement* item = nextItem()) lean = (item->getPositionX() - jumper()->getPositionX()) / 20;
            game_->tilt(lean, 0, -1);
            if (early == 0 && jumper()->getPositionY() > 600) early = lastingNodes();
            return jumper()->getPositionY() > 3000 || !layer_->isPlaying();
        },
        6000));
    ASSERT_TRUE(layer_->isPlaying()) << "fell at " << jumper()->getPositionY();
    EXPECT_EQ(lastingNodes(), early) << "the nodes do not grow with the height";
    EXPECT_LT(level_->itemsAlive(), 200);
    EXPECT_LT(level_->top() - jumper()->getPositionY(), 480 + 600) << "items are laid a screen ahead";
    EXPECT_GE(layer_->score(), static_cast<int>(2 * 3000));

    // Held flat away from the items, it falls; the game ends a screen below where the fall began.
    float best = static_cast<float>(layer_->score()) / 2;
    game_->tilt(0, 0, -1);
    jumper()->setPositionX(jumper()->getPositionX() < 160 ? 300 : 20);
    ASSERT_TRUE(game_->stepUntil([&] { return !layer_->isPlaying(); }, 3000));
    EXPECT_GT(jumper()->fallStart - jumper()->getPositionY(), 480);
    int score = layer_->score();
    EXPECT_GE(static_cast<float>(score), 2 * best);

    MiniGameResult* result = played::toResult(*game_);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score(), score);
    EXPECT_EQ(result->coins(), static_cast<int>(score * 0.002));
    EXPECT_EQ(game_->store().at("GAME_FIVE_HIGHSCORE").asInt(), score);
}

TEST_F(Jump, TheSkyAtTheTopOfTheWorldIsDrawnAsAtItsFoot) {
    auto sky = [&](float y) {
        layer_->placeBackgrounds({0, y});
        game_->step();
        std::vector<std::array<int, 4>> pixels;
        for (float py = 300; py < 470; py += 13.5f) {
            for (float x = 1; x < 320; x += 9.25f) pixels.push_back(game_->pixelAt({x, py}));
        }
        return pixels;
    };
    // The camera is held still while the overlay waits; the sky is moved as the camera would move it.
    float period = layer_->sky()->getTexture()->contentSize().height;
    jumper()->pauseSchedulerAndActions();
    level_->stopAllActions();
    auto foot = sky(-4 * 4 * period), top = sky(-4 * 90 * period);
    EXPECT_LT(layer_->sky()->getPositionY(), 1);
    EXPECT_GT(layer_->sky()->getPositionY(), -period - 1) << "small texture coordinates";
    int differ = 0;
    for (size_t i = 0; i < foot.size(); ++i) {
        for (int c = 0; c < 3; ++c) differ += std::abs(foot[i][c] - top[i][c]) > 2;
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
