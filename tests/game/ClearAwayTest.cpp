// Clearing away, played with real drags: detergent, sprayer, rag, tongs into the bin and glove into the box, with
// the chain, the book opened mid-drag, and the end.
#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "engine/scene/Particles.h"
#include "game/levels/PLV_Element.h"
#include "game/levels/clearaway/PLV_ClearAwayScene.h"

namespace {

using engine::Vec2;
using Tool = PLV_ClearAwayScene::Tool;

// Indexed by Tool, so the order must follow the enum; the names serve to tell in a failure message
// which tool was meant.
constexpr const char* kTools[] = {"ss_xzl_xjj_1.png", "ss_xzl_sg.png", "ss_xzl_mb.png", "ss_xzl_qz_1.png",
                                  "ss_tool_st.png"};

// Plays the clearing of the room through its chain of five tools and checks targets, foam, drops,
// arrows and receivers on the way. A tool can be picked up only once the steps before it are done,
// so the tests wait for the next tool before going on. Targets are found by tag in the scene and
// turned into window points for the finger. LevelPlay does the dragging, and the helpers here give
// its actions short names or turn its result into a check.
class ClearAway : public LevelStage {
protected:
    void SetUp() override {
        GameSharedService::getGameInstance()->lastFinishedLevel = 0;
        start("PLV_ClearAwayScene");
    }

    [[nodiscard]] static PLV_ClearAwayScene* scene() { return level<PLV_ClearAwayScene>(); }

    [[nodiscard]] Vec2 targetAt(int tag) { return play().roomTargetAt(tag); }
    [[nodiscard]] WVTouchableSprite* tool(Tool which) const { return scene()->tools()[which]; }

    /// Picks the tool up by its acting point (the sprayer can only be held by its head) and takes that point
    /// through `points`, a few frames to each; the finger stays down.
    void pickUp(Tool which) { play().pickUp(tool(which)); }
    // The point is meant for whatever was picked up last; the tool is named only to make the calls
    // readable.
    void moveTo(Tool /*which*/, Vec2 point, int steps = 5) { play().carryTo(point, steps); }
    void letGo() { play().letGo(); }
    // On failure ASSERT_TRUE ends this helper alone, and the test continues with its next line.
    void waitForTool(Tool which) { ASSERT_TRUE(play().waitForTool(scene(), which)) << kTools[which]; }

    void spray() { play().spray(); }
    void wash() { play().wash(); }
    void wipe() { play().wipe(); }
    /// Carries the target `tag` with `which` into the receiver that slides in for it.
    void carry(Tool which, int tag) { EXPECT_TRUE(play().carry(which, tag)) << "carried and dropped " << tag; }
};

// One full play from the first stain to the stored pass, with a check after each step that the
// next tool has opened.
TEST_F(ClearAway, TheFiveStepsInTheirOrderClearTheRoomAndEndTheLevel) {
    engine::Node* content = scene()->contentNode();
    EXPECT_FALSE(tool(Tool::kSprayer)->isTouchEnabled()) << "the chain starts with the detergent";
    EXPECT_EQ(countOf("ui_jt_2.png"), 3) << "arrows on the three stains";
    spray();
    EXPECT_GE(played("penwu.mp3"), 1);
    EXPECT_GE(scene()->bubbles().size(), 30u) << "foam where the stains were";
    waitForTool(Tool::kSprayer);
    EXPECT_EQ(countOf("ts_tsb_2.png"), 1);

    wash();
    EXPECT_GE(played("shower.mp3"), 1);
    waitForTool(Tool::kRag);
    // The drops are given 50 frames to appear before they are looked for and wiped.
    game_->step(50);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(scene()->target(PLV_ClearAwayScene::kFirstDrop + k)) << "a drop " << k;
    wipe();
    waitForTool(Tool::kTongs);

    // The rubbish has consecutive tags from kRubbish1, and each piece must be taken and dropped
    // before the next is begun.
    for (int i = 0; i < 3; ++i) carry(Tool::kTongs, PLV_ClearAwayScene::kRubbish1 + i);
    waitForTool(Tool::kGlove);
    // Read after the last rubbish: the bin is still there when the glove's turn comes.
    EXPECT_TRUE(scene()->bin()) << "the bin came in from the left";
    for (int i = 0; i < 5; ++i) carry(Tool::kGlove, PLV_ClearAwayScene::kSundry1 + i);

    ASSERT_TRUE(game_->stepUntil([&] { return scene()->isFinished(); }, 60));
    EXPECT_EQ(countOf("ts_tsb_2.png"), 5);
    EXPECT_EQ(played("cheer.mp3"), 1);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->store().contains("LEVEL_5_PASSED"); }, 150));
    EXPECT_EQ(game_->store().at("LEVEL_5_PASSED"), engine::PlistValue(true));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 5);
    // The display needs one frame after the pass is stored before it can be checked.
    game_->step();
    expectDisplayOf(content);
}

// Follows one taken piece frame by frame. With the frames counted from the taking, it is unchanged
// after 4, between its old scale and 0.5 after 9, and exactly 0.5 with the receiver present after
// 15.
TEST_F(ClearAway, ATakenPieceGoesIntoTheGripThenShrinksAndOnlyThenTheReceiverComesUnderItsArrow) {
    spray();
    waitForTool(Tool::kSprayer);
    wash();
    waitForTool(Tool::kRag);
    game_->step(50);
    wipe();
    waitForTool(Tool::kTongs);

    // Each tool in turn takes its first target with one move straight onto it.
    struct Taking {
        Tool tool;
        int tag;
        // A pointer to the getter, so that one loop can ask for the bin with the tongs and for the
        // box with the glove.
        engine::Sprite* (PLV_ClearAwayScene::*receiver)() const;
    };
    for (Taking taking : {Taking{Tool::kTongs, PLV_ClearAwayScene::kRubbish1, &PLV_ClearAwayScene::bin},
                          Taking{Tool::kGlove, PLV_ClearAwayScene::kSundry1, &PLV_ClearAwayScene::box}}) {
        SCOPED_TRACE(kTools[taking.tool]);
        pickUp(taking.tool);
        // A single step puts the tool on the target in one move, so the frames counted below begin
        // at the taking.
        moveTo(taking.tool, targetAt(taking.tag), 1);
        ASSERT_TRUE(scene()->isCarrying());
        // The piece in the grip is a child of the tool, tagged one less than the target it was
        // taken from.
        engine::Node* piece = tool(taking.tool)->getChildByTag(taking.tag - 1);
        ASSERT_TRUE(piece);
        float held = piece->getScale();
        game_->step(4);
        EXPECT_FLOAT_EQ(piece->getScale(), held) << "first into the grip, at its size";
        game_->step(5);
        EXPECT_LT(piece->getScale(), held) << "then smaller";
        EXPECT_GT(piece->getScale(), 0.5f);
        EXPECT_FALSE((scene()->*taking.receiver)()) << "and the receiver comes only after that";
        game_->step(6);
        EXPECT_FLOAT_EQ(piece->getScale(), 0.5f);
        ASSERT_TRUE((scene()->*taking.receiver)());
        // The receiver slides in first, and its arrow, in slot 0, is read after 40 frames.
        game_->step(40);
        engine::Sprite* arrow = scene()->arrows().at(0);
        ASSERT_TRUE(arrow) << "an arrow on the receiver that has come";
        EXPECT_FLOAT_EQ(arrow->getScaleX(), 0.8f);
        EXPECT_FLOAT_EQ(arrow->getScaleY(), 0.8f);
        // Takes the piece to the lower left and lets go there, then waits until the scene no
        // longer counts it as carried.
        moveTo(taking.tool, {50, 50});
        game_->step(2);
        letGo();
        ASSERT_TRUE(game_->stepUntil([&] { return !scene()->isCarrying(); }, 120));
        // What follows prepares the glove's round, so it is done after the tongs' round only.
        if (taking.tool != Tool::kTongs) break;

        // Starts at 1, since the first piece of rubbish is already in the bin.
        for (int i = 1; i < 3; ++i) carry(Tool::kTongs, PLV_ClearAwayScene::kRubbish1 + i);
        waitForTool(Tool::kGlove);
        // The sundries' arrows (slots 7 to 11); the fourth sundry's is mirrored at full width.
        for (int slot = 7; slot < 12; ++slot) {
            engine::Sprite* onSundry = scene()->arrows().at(slot);
            ASSERT_TRUE(onSundry) << slot;
            EXPECT_FLOAT_EQ(onSundry->getScaleX(), slot == 10 ? -1.0f : 0.8f) << slot;
            // The mirroring is in the width alone, so the height is 0.8 for the fourth arrow as
            // well.
            EXPECT_FLOAT_EQ(onSundry->getScaleY(), 0.8f) << slot;
        }
    }
}

// Sprays three times: twice before the step is counted, then once after the sprayer has opened, to
// catch both extra foam and a second tick.
TEST_F(ClearAway, AStepIsCountedOnceAndAStainSprayedAgainGrowsNoMoreFoam) {
    spray();
    size_t foam = scene()->bubbles().size();
    spray();
    EXPECT_EQ(scene()->bubbles().size(), foam);
    waitForTool(Tool::kSprayer);
    game_->step(200);
    spray();
    game_->step(200);
    EXPECT_EQ(countOf("ts_tsb_2.png"), 1);
    // A step counted twice would have moved the chain on by two and opened the rag.
    EXPECT_FALSE(tool(Tool::kRag)->isTouchEnabled());
}

// The foam is gone but the finger has not lifted when the book opens, so ending the drag this way
// must still finish the washing and bring the drops.
TEST_F(ClearAway, OpeningTheBookMidWashEndsTheDragAndStillLeavesTheDrops) {
    spray();
    waitForTool(Tool::kSprayer);
    game_->forget();
    std::vector<Vec2> points;
    // The points round the three stains are collected before the sprayer is picked up, so the
    // sweep is then one unbroken drag.
    for (int k = 0; k < 3; ++k) {
        engine::Sprite* stain = scene()->target(PLV_ClearAwayScene::kStain1 + k);
        for (Vec2 p :
             play::LevelPlay::around(game_->toWindow(scene()->room()->convertToWorldSpace(stain->getPosition())))) {
            points.push_back(p);
        }
    }
    pickUp(Tool::kSprayer);
    // Five frames to each point, the default, with the finger kept down between them.
    for (Vec2 point : points) moveTo(Tool::kSprayer, point);
    game_->step(20);
    EXPECT_TRUE(scene()->bubbles().empty()) << "all the foam washed while the finger is still down";
    // The second finger opens the book.
    Vec2 book = centreOf("ts_tsb_1.png");
    game_->down(1, book);
    game_->step();
    game_->up(1, book);
    game_->step();
    ASSERT_TRUE(scene()->isBookOpen());
    EXPECT_FALSE(tool(Tool::kSprayer)->isDragging());
    bool spraying = false;
    // The water is a particle system hung on the sprayer, so a child that passes this cast means
    // it is still running.
    for (engine::Node* child : tool(Tool::kSprayer)->getChildren()) {
        spraying = spraying || dynamic_cast<engine::ParticleSystem*>(child);
    }
    EXPECT_FALSE(spraying) << "the water stopped";
    game_->step(60);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(scene()->target(PLV_ClearAwayScene::kFirstDrop + k)) << "drop " << k;
    // The finger lifts long after the book ended the drag, and the tools must still be off
    // afterwards.
    letGo();
    for (auto* each : scene()->tools()) EXPECT_FALSE(each->isTouchEnabled());

    // Closing after steps 1 and 2 opens tools 1, 2 and 3 only.
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    EXPECT_TRUE(tool(Tool::kDetergent)->isTouchEnabled());
    EXPECT_TRUE(tool(Tool::kSprayer)->isTouchEnabled());
    EXPECT_TRUE(tool(Tool::kRag)->isTouchEnabled());
    // Two steps are done, so the third tool is the furthest one open; the tongs and the glove have
    // to wait.
    EXPECT_FALSE(tool(Tool::kTongs)->isTouchEnabled());
    EXPECT_FALSE(tool(Tool::kGlove)->isTouchEnabled());
}

TEST_F(ClearAway, TheClosedBookRestsUnderTheBannerAndTheHintHangsInTheCorner) {
    auto book = game_->findSprite("ts_tsb_1.png");
    ASSERT_TRUE(book);
    // 280 * 0.5 * 0.4 is 56: half the book's width at its resting scale, which puts its left edge
    // on the window's.
    EXPECT_NEAR(book->center().x, 280 * 0.5f * 0.4f, 0.01f);
    // 480 - 50 - 34 - 20 is 376, the height of the book's middle in points.
    EXPECT_NEAR(book->center().y, 480 - 50 - 34 - 20, 0.01f) << "20 points below the banner band";
    // The rag is third in the chain, so at the start a grab at it must bring up no hint.
    pickUp(Tool::kRag);
    letGo();
    EXPECT_FALSE(game_->findSprite("tsb_ss_3.png")) << "a waiting tool cannot be picked up";
    pickUp(Tool::kDetergent);
    game_->step(30);
    auto hint = game_->findSprite("tsb_ss_1.png");
    ASSERT_TRUE(hint);
    EXPECT_NEAR(hint->box.maxX(), 320, 0.01f);
    // The top edge is 50 points below the window's top, the same 50 that is taken off for the book
    // above.
    EXPECT_NEAR(hint->box.maxY(), 430, 0.01f);
    letGo();
    game_->step(31);
    EXPECT_FALSE(game_->findSprite("tsb_ss_1.png")) << "faded and gone";
}

}  // namespace
