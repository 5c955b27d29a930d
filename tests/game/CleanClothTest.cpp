// Cleaning the clothes, played with real touches: the spray on the flies, the cloth on the mud, the pick tool
// carried by the level's own touches, plasters and the needle's stitches; the needle while it sews, the flies
// after the mini-games, and the end.
#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "game/levels/PLV_Element.h"
#include "game/levels/cleancloth/PLV_CleanClothScene.h"
#include "game/levels/cleancloth/PLV_FlySprite.h"

namespace {

using engine::Vec2;
using Tool = PLV_CleanClothScene::Tool;

// Plays the clothes level step by step and checks the scene, the ticks and the sounds as it goes.
// The steps form a chain: flies, mud, paper, plasters, holes; a finished step opens the tool of
// the next, so the tests wait for that tool before using it. Most actions are handed to LevelPlay,
// while the pick tool is worked with plain touches because the level carries it itself. Tests that
// visit the mini-games first set a factory that makes an empty scene.
class CleanCloth : public LevelStage {
protected:
    void SetUp() override {
        // Cleared before the start, so that the 6 checked at the end belongs to this run.
        GameSharedService::getGameInstance()->lastFinishedLevel = 0;
        start("PLV_CleanClothScene");
    }

    [[nodiscard]] static PLV_CleanClothScene* scene() { return level<PLV_CleanClothScene>(); }
    [[nodiscard]] WVTouchableSprite* tool(Tool which) const { return scene()->tools()[which]; }
    // Goes from the node's own coordinates through the world to the window, where fingers are
    // placed. Half a picture's content size, for example, gives its middle on the screen.
    [[nodiscard]] Vec2 onScreen(const engine::Node* node, Vec2 local) const {
        return game_->toWindow(node->convertToWorldSpace(local));
    }

    /// Picks a tool up just by its acting point (the needle can only be held by its bottom-left square).
    void pickUpByActingPoint(Tool which) { play().pickUp(tool(which), {1, -3}); }
    void moveTo(Vec2 point, int steps = 5) { play().carryTo(point, steps); }
    void letGo() { play().letGo(); }
    // A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but goes
    // on with its next line.
    void waitForTool(Tool which) { ASSERT_TRUE(play().waitForTool(scene(), which)) << which; }

    void sprayFlies() { play().sprayFlies(); }
    void wipeMud() { play().wipeMud(); }
    void plaster(int scrape) { play().plaster(scrape); }
    // Returns with the needle still at work: callers see isSewing() true afterwards and wait for
    // it to end.
    void sew(int hole) { play().sew(hole); }
};

TEST_F(CleanCloth, TheFiveStepsPutTheChildRightAndEndTheLevel) {
    engine::Node* content = scene()->contentNode();
    sprayFlies();
    // At least once, as the sound may start again for another fly.
    EXPECT_GE(played("penwu.mp3"), 1);
    waitForTool(Tool::kCloth);
    EXPECT_EQ(countOf("ts_tsb_2.png"), 1);
    // The three flies have consecutive tags from kFly1, so i from 0 to 2 reaches each.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene()->target(PLV_CleanClothScene::kFly1 + i)->getOpacity(), 0) << "fly " << i << " fell";
    }

    wipeMud();
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->book().isDone(Tool::kCloth); }, 60));

    // The pick tool follows the finger that touched it and takes the paper off the collar.
    Vec2 pick = game_->toWindow(scene()->pickTool()->worldBoundingBox().center());
    // The touch alone must put the copy in the hand, before the finger has moved.
    game_->down(0, pick);
    game_->step();
    ASSERT_TRUE(scene()->carriedPickTool()) << "a copy in the hand";
    engine::Sprite* paper = scene()->paper();
    engine::Size size = paper->getContentSize();
    Vec2 scrap = onScreen(paper, {size.width / 2, size.height / 2});
    // Moves a sixth of the way each frame, so at i = 3 the finger is halfway and at i = 6 exactly
    // on the scrap.
    for (int i = 1; i <= 6; ++i) {
        game_->move(0, pick + (scrap - pick) * (static_cast<float>(i) / 6));
        game_->step();
    }
    game_->up(0, scrap);
    game_->step(10);
    EXPECT_FALSE(scene()->carriedPickTool()) << "put down";
    waitForTool(Tool::kPlaster);

    // The first of two plasters: the step is not over, so the tool must be ready again at once.
    // The second one opens the needle.
    plaster(0);
    EXPECT_TRUE(tool(Tool::kPlaster)->isTouchEnabled()) << "a fresh plaster has slid in";
    plaster(1);
    waitForTool(Tool::kNeedle);

    for (int hole = 0; hole < 3; ++hole) {
        sew(hole);
        ASSERT_TRUE(scene()->isSewing()) << hole;
        // The next hole has to wait, as the needle takes no touch while it sews.
        ASSERT_TRUE(game_->stepUntil([&] { return !scene()->isSewing(); }, 120)) << hole;
    }
    EXPECT_EQ(scene()->sewn(), 3);
    EXPECT_TRUE(game_->findSprite("ql_tool_fb_3.png")) << "the holes are mended";
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->isFinished(); }, 30));
    EXPECT_EQ(countOf("ts_tsb_2.png"), 5);
    EXPECT_EQ(played("cheer.mp3"), 1);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->store().contains("LEVEL_6_PASSED"); }, 150));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 6);
    // One more frame lets the display take over after the pass has been stored.
    game_->step();
    expectDisplayOf(content);
}

TEST_F(CleanCloth, ThePickToolWaitsForTheMudAndTheBookPutsItDown) {
    Vec2 pick = game_->toWindow(scene()->pickTool()->worldBoundingBox().center());
    // The same point is touched again later, once the mud is gone, and then the tool is taken; so
    // the refusal here is not a missed touch.
    game_->tap(pick);
    EXPECT_FALSE(scene()->carriedPickTool()) << "not before the mud is wiped";
    sprayFlies();
    waitForTool(Tool::kCloth);
    wipeMud();
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->book().isDone(Tool::kCloth); }, 60));
    // Touched while its ready pulse shrinks it, it stops there.
    engine::Sprite* pickTool = scene()->pickTool();
    // Waits for a scale well away from full size, so that a pulse stopped in place can be told
    // from one set back to 1.
    ASSERT_TRUE(game_->stepUntil([&] { return pickTool->getScale() < 0.9f; }, 60));
    game_->down(0, pick);
    game_->step();
    ASSERT_TRUE(scene()->carriedPickTool());
    float stopped = pickTool->getScale();
    EXPECT_LT(stopped, 0.9f);
    // A pulse still running would change the scale within these 20 frames.
    game_->step(20);
    EXPECT_FLOAT_EQ(pickTool->getScale(), stopped);
    Vec2 book = centreOf("ts_tsb_1.png");
    game_->down(1, book);
    game_->step();
    game_->up(1, book);
    game_->step();
    EXPECT_FALSE(scene()->carriedPickTool()) << "the book puts it down";
    // The carrying finger lifts only after the book has ended the carry, and the level has to bear
    // that late lift.
    game_->up(0, pick);
    game_->step(15);
    ASSERT_TRUE(scene()->isBookOpen());
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    ASSERT_FALSE(scene()->isBookOpen());
    EXPECT_FALSE(tool(Tool::kPlaster)->isTouchEnabled()) << "only what waits: the plaster is not open yet";
    // The cloth's step is done, yet it opens again: here used tools stay usable, and only those
    // whose turn has not come are kept off.
    EXPECT_TRUE(tool(Tool::kCloth)->isTouchEnabled());
}

// Closing the book and returning from the mini-games both switch tools back on; this test does
// each while the needle is sewing, when it must be left out.
TEST_F(CleanCloth, TheNeedleStaysOffWhileItSewsWhateverTheBookAndTheMiniGamesDo) {
    QZGameScene::setMiniGamesFactory([](int, bool) { return engine::Scene::create(); });
    sprayFlies();
    waitForTool(Tool::kCloth);
    wipeMud();
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->book().isDone(Tool::kCloth); }, 60));
    Vec2 pick = game_->toWindow(scene()->pickTool()->worldBoundingBox().center());
    engine::Sprite* paper = scene()->paper();
    Vec2 scrap = onScreen(paper, {paper->getContentSize().width / 2, paper->getContentSize().height / 2});
    // The same way from the pick tool to the middle of the paper as in the full play, in one call
    // of six steps.
    game_->drag(pick, scrap, 6);
    waitForTool(Tool::kPlaster);
    plaster(0);
    plaster(1);
    waitForTool(Tool::kNeedle);

    sew(0);
    ASSERT_TRUE(scene()->isSewing());
    ASSERT_TRUE(game_->tap("ts_tsb_1.png"));
    game_->step(15);
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    EXPECT_FALSE(tool(Tool::kNeedle)->isTouchEnabled()) << "closing the book leaves a sewing needle off";
    // The scene's own touches are off too while the needle sews, not just the needle's.
    EXPECT_FALSE(scene()->isTouchEnabled());
    // Called directly, so the trip to the mini-games does not depend on the gift button being
    // ready.
    scene()->showMiniGames();
    game_->step(2);
    engine::Director::instance().popScene();
    game_->step(2);
    EXPECT_FALSE(tool(Tool::kNeedle)->isTouchEnabled()) << "and so does coming back";
    ASSERT_TRUE(game_->stepUntil([&] { return !scene()->isSewing(); }, 120));
    EXPECT_TRUE(tool(Tool::kNeedle)->isTouchEnabled()) << "home again, it can be picked up";
    EXPECT_TRUE(game_->findSprite("ql_tool_fb_1.png")) << "the first hole is sewn";

    // Back from the mini-games, the flies (all sprayed) start no wings again.
    for (int i = 0; i < 3; ++i) {
        // A sprayed fly has no action left, while the next test expects exactly one on a fly that
        // still beats its wings.
        EXPECT_EQ(scene()->target(PLV_CleanClothScene::kFly1 + i)->numberOfRunningActions(), 0) << "fly " << i;
    }
    // The two remaining holes show that the interruptions lost nothing the ending needs.
    sew(1);
    ASSERT_TRUE(game_->stepUntil([&] { return !scene()->isSewing(); }, 120));
    sew(2);
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->isFinished(); }, 150)) << "the level can still be finished";
}

TEST_F(CleanCloth, ComingBackFromTheMiniGamesGivesAFlyNoSecondPairOfWings) {
    QZGameScene::setMiniGamesFactory([](int, bool) { return engine::Scene::create(); });
    // Gives the gift button time to grow to its size before it is tapped.
    game_->step(150);
    ASSERT_TRUE(game_->tap("ui_gift.png"));
    game_->step(2);
    engine::Director::instance().popScene();
    game_->step(2);
    for (int i = 0; i < 3; ++i) {
        // One action is the wing beat. Starting it again on return without regard to the running
        // one would make it two.
        EXPECT_EQ(scene()->target(PLV_CleanClothScene::kFly1 + i)->numberOfRunningActions(), 1) << "fly " << i;
    }
}

}  // namespace
