// Getting dressed, played with real drags: the four tools in any order, tools let go elsewhere, the hint and
// arrows while dragging, the task book (also opened mid-drag and during a tick), the end and what it stores.
#include <unistd.h>

#include <filesystem>

#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "engine/widgets/Menu.h"
#include "game/levels/changeclothes/PLV_ChangeClothesScene.h"

namespace {

using engine::Vec2;
using Tool = PLV_ChangeClothesScene::Tool;

// Plays the level through drags, taps and stepped frames, then checks the scene's state, the
// pictures on screen, the sounds played and the store against each other. SetUp starts the level
// before each test; the tests about window shapes and restarting call start again with their own
// size or data folder. A Tool value indexes both the picture table and the scene's tools, so one
// value names the picture to grab and the object to inspect. Time passes only as frames are
// stepped, so a check after a movement needs enough frames before it.
class ChangeClothes : public LevelStage {
protected:
    void SetUp() override { start("PLV_ChangeClothesScene"); }

    // Asked for anew on each call, so after another start it gives the scene that is running then;
    // a pointer kept from before would not.
    [[nodiscard]] static PLV_ChangeClothesScene* scene() { return level<PLV_ChangeClothesScene>(); }

    /// The middle of the place where `tool` counts, in the window.
    [[nodiscard]] Vec2 zoneOf(Tool tool) { return play().zoneOf(tool); }

    // Indexed by Tool and bound by reference to the table LevelPlay itself uses, so the tests and
    // the player look for the same pictures.
    static constexpr const auto& kTable = play::LevelPlay::kClothesTools;
};

// Wears the tools in a different order from the next test, which begins with the apron; both must
// reach the end.
TEST_F(ChangeClothes, TheFourToolsWornInAnyOrderEndTheLevelWithCheerBalloonsAndTheStoredPass) {
    // Cleared first, so that the 1 expected at the end can only come from this run.
    GameSharedService::getGameInstance()->lastFinishedLevel = 0;
    // Taken while the level is still running: the checks after the end ask about this same node
    // once the display has it.
    engine::Node* content = scene()->contentNode();
    for (Tool tool : {Tool::kKnife, Tool::kHat, Tool::kApron, Tool::kSpatula}) {
        // Runs before each tool is worn, so it sees the level with 0, 1, 2 and 3 tools done. The
        // opposite is expected after the loop.
        ASSERT_FALSE(scene()->isFinished()) << "not before the fourth tool";
        ASSERT_TRUE(play().wear(tool));
        EXPECT_FALSE(game_->findSprite(kTable[tool])) << "a used tool is put away";
        // The worn piece is given ten frames to reach full opacity.
        game_->step(10);
        EXPECT_EQ(scene()->worn(tool)->getOpacity(), 255) << "and worn";
    }
    EXPECT_TRUE(game_->findSprite("body_zs_2.png")) << "the left hand grips the spatula";
    EXPECT_TRUE(game_->findSprite("body_ys_2.png")) << "the right hand grips the knife";
    EXPECT_EQ(countOf("ts_tsb_2.png"), 4) << "four ticks in the book";
    // The total alone would not show where the ticks are, so each of the four rows is checked for
    // its own.
    for (int row = 1; row <= 4; ++row) expectTickUnderIcon("ts_tsb_gj_" + std::to_string(row) + ".png");
    EXPECT_TRUE(scene()->isFinished());
    EXPECT_EQ(played("cheer.mp3"), 1);
    EXPECT_FALSE(scene()->giftButton()->isEnabled());

    // The balloons rise for about two seconds; the level is recorded once the last has left the top.
    ASSERT_TRUE(game_->stepUntil([&] { return countOf("ui_qiqiu_5.png") + countOf("ui_qiqiu_6.png") == 0; }, 120))
        << "the blue balloon, quickest, has gone";
    EXPECT_FALSE(game_->store().contains("LEVEL_1_PASSED")) << "the others are still rising";
    // The remaining balloons get 30 more frames to leave before the pass is looked for.
    game_->step(30);
    EXPECT_EQ(game_->store().at("LEVEL_1_PASSED"), engine::PlistValue(true));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 1);
    // Counted again after the store is written, as a second run of the ending would play the sound
    // twice.
    EXPECT_EQ(played("cheer.mp3"), 1) << "the end happens once";
    expectDisplayOf(content);
    EXPECT_EQ(content->getChildrenCount(), 10) << "the dressed girl, worn pieces and all, and no arrow";
}

// Covers the stretch between the last tick and the change to the display, when the book still
// answers but the gift must not.
TEST_F(ChangeClothes, AfterTheLastTickTheBookStillOpensButClosingItLeavesTheGiftOffWhileTheBalloonsRise) {
    // An empty scene is made in place of the mini-games, so a gift tap that got through would show
    // as a second scene in the count.
    QZGameScene::setMiniGamesFactory([](int, bool) { return engine::Scene::create(); });
    engine::Node* content = scene()->contentNode();
    game_->step(150);  // the gift button has grown to its size
    for (Tool tool : {Tool::kApron, Tool::kHat, Tool::kSpatula, Tool::kKnife}) ASSERT_TRUE(play().wear(tool));
    ASSERT_TRUE(scene()->isFinished());
    ASSERT_TRUE(game_->tap("ts_tsb_1.png"));
    EXPECT_TRUE(scene()->isBookOpen()) << "the finished book can still be looked at";
    // The page gets 15 frames to open before its close button is tapped.
    game_->step(15);
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    EXPECT_FALSE(scene()->isBookOpen());
    EXPECT_FALSE(scene()->giftButton()->isEnabled());
    // The tap itself must succeed; that it has no effect is shown by the scene count two frames
    // later.
    ASSERT_TRUE(game_->tap("ui_gift.png"));
    game_->step(2);
    EXPECT_EQ(engine::Director::instance().sceneCount(), 1) << "no mini-games break into the balloons";
    ASSERT_TRUE(leaves(150));
    expectDisplayOf(content);
    // Opening and closing the book after the end must not start the ending again.
    EXPECT_EQ(played("cheer.mp3"), 1);
}

TEST_F(ChangeClothes, AToolLetGoElsewhereGlidesHomeShrinksAndTakesItsHintAndArrowAlong) {
    // Read before the drag, as it serves both as the point to grip and as the place the tool must
    // return to.
    Vec2 home = centreOf("hyf_xzl_cm.png");
    hold(home, {40, 150});
    // In the hand the scale is 1.0, at rest 0.8; the last checks below see it come back to 0.8.
    EXPECT_FLOAT_EQ(scene()->tools()[Tool::kHat]->getScale(), 1.0f) << "full size in the hand";
    EXPECT_TRUE(game_->findSprite("ui_jt.png")) << "its arrow blinks";
    game_->step(30);
    auto hint = game_->findSprite("tsb_hyf_2.png");
    ASSERT_TRUE(hint) << "the hat's hint picture";
    EXPECT_GT(hint->opacity, 200);
    // The same offset as in the hold, so the finger lifts where it already was and the tool makes
    // no last jump.
    lift(home + Vec2{40, 150});
    // Checked before the 30 frames of the way home: the arrow must not wait for the tool to
    // arrive.
    EXPECT_FALSE(game_->findSprite("ui_jt.png")) << "the arrow goes with the tool";
    game_->step(30);
    EXPECT_NEAR(centreOf("hyf_xzl_cm.png").x, home.x, 0.01f);
    EXPECT_NEAR(centreOf("hyf_xzl_cm.png").y, home.y, 0.01f);
    EXPECT_FLOAT_EQ(scene()->tools()[Tool::kHat]->getScale(), 0.8f);
    // The hint's node is still there to be asked; only its scale has gone to almost nothing.
    EXPECT_LT(scene()->hintPicture()->getScale(), 0.01f) << "the hint has shrunk away";
    EXPECT_EQ(countOf("ts_tsb_2.png"), 0) << "nothing was ticked";
}

TEST_F(ChangeClothes, TheHandsCountForAChildsAimAndTheHatOnlyOnTheHead) {
    // A little beside the hand still counts; the hat over the skirt does not.
    Vec2 hand = zoneOf(Tool::kSpatula);
    // An offset of 24 across and 20 up is about 31 points from the middle of the zone, and must
    // still count.
    dragTool(kTable[Tool::kSpatula], hand + Vec2{-24, 20});
    EXPECT_TRUE(scene()->book().isDone(Tool::kSpatula));
    dragTool(kTable[Tool::kHat], centreOf("gys_xzt_qk_qk_0.png"));
    EXPECT_FALSE(scene()->book().isDone(Tool::kHat));
}

// Finger 0 holds the knife throughout while finger 1 works the book, so the drag has to be ended
// by the book and not by a lift.
TEST_F(ChangeClothes, OpeningTheBookMidDragSendsTheToolHomeAndClosingReopensOnlyUnusedTools) {
    // One tool is worn beforehand, so that closing the book has both a used tool to leave off and
    // unused ones to open.
    dragTool(kTable[Tool::kApron], zoneOf(Tool::kApron));
    Vec2 knife = centreOf(kTable[Tool::kKnife]);
    hold(knife, {-30, 100});
    // A second finger taps the book while the first still holds the knife.
    Vec2 book = centreOf("ts_tsb_1.png");
    game_->down(1, book);
    game_->step();
    game_->up(1, book);
    game_->step();
    EXPECT_TRUE(scene()->isBookOpen());
    EXPECT_FALSE(scene()->tools()[Tool::kKnife]->isDragging()) << "the drag ended as if the finger had lifted";
    EXPECT_FALSE(game_->findSprite("ui_jt.png"));
    // Finger 0 is still down and moves 250 points up; if the drag were still alive the knife would
    // follow it instead of going home.
    game_->move(0, knife + Vec2{0, 250});
    game_->step(30);
    EXPECT_NEAR(centreOf(kTable[Tool::kKnife]).y, knife.y, 0.01f) << "home, and the finger moves it no more";
    lift(knife + Vec2{0, 250});
    // Checked after the late lift too, which must not switch a tool back on while the page is
    // open.
    for (auto* tool : scene()->tools()) EXPECT_FALSE(tool->isTouchEnabled());
    EXPECT_FALSE(scene()->giftButton()->isEnabled());

    // The open page sits in the middle; a tap on its close button closes it.
    auto page = game_->findSprite("ts_tsb_1.png");
    EXPECT_NEAR(page->center().x, 160, 1);
    // 480 * 0.43 is 206.4, so the page sits a little below the middle of the window's height.
    EXPECT_NEAR(page->center().y, 480 * 0.43f, 1);
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    EXPECT_FALSE(scene()->isBookOpen());
    EXPECT_FALSE(scene()->tools()[Tool::kApron]->isTouchEnabled()) << "a worn tool stays put away";
    for (Tool tool : {Tool::kHat, Tool::kSpatula, Tool::kKnife}) EXPECT_TRUE(scene()->tools()[tool]->isTouchEnabled());
    EXPECT_TRUE(scene()->giftButton()->isEnabled());
}

// Two movements of the same book overlap here: its way home after closing and the wobble for a
// tick. The drag takes only 3 steps so that the tick comes before the book is home.
TEST_F(ChangeClothes, ATickWhileTheBookClosesWobblesItButTheBookStillComesHomeAndOpensAgain) {
    ASSERT_TRUE(game_->tap("ts_tsb_1.png"));
    game_->step(20);
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    // Within the 0.2 s of the way home, the hat reaches the head.
    dragTool(kTable[Tool::kHat], zoneOf(Tool::kHat), 3);
    EXPECT_TRUE(scene()->book().isDone(Tool::kHat));
    // Long enough for both movements to be over, so that the resting pose is read and not a moment
    // on the way.
    game_->step(60);
    engine::MenuItemImage* book = scene()->book().bookItem();
    // Scale, rotation and place are each checked, as a wobble that cut the way home short could
    // leave the book stuck between its two poses.
    EXPECT_FLOAT_EQ(book->getScale(), 0.2f);
    EXPECT_FLOAT_EQ(book->getRotation(), 0);
    EXPECT_NEAR(book->getPosition().x, 32, 0.01f);
    EXPECT_NEAR(book->getPosition().y, 360, 0.01f);
    EXPECT_TRUE(book->isEnabled());
    EXPECT_FALSE(game_->findSprite("ts_tsb_3.png")) << "the close button hid";
    ASSERT_TRUE(game_->tap("ts_tsb_1.png"));
    EXPECT_TRUE(scene()->isBookOpen());
}

TEST_F(ChangeClothes, TheGiftMidDragSendsTheToolHomeAndTheLevelCarriesOnAfterwards) {
    QZGameScene::setMiniGamesFactory([](int, bool) { return engine::Scene::create(); });
    game_->step(150);  // the gift button has grown to its size
    Vec2 hat = centreOf(kTable[Tool::kHat]);
    hold(hat, {0, 120});
    Vec2 gift = centreOf("ui_gift.png");
    game_->down(1, gift);
    game_->step();
    game_->up(1, gift);
    game_->step(2);
    // The lift comes after the gift was tapped, so the level cannot rely on it to end the drag.
    lift(hat + Vec2{0, 120});
    engine::Director::instance().popScene();
    game_->step(30);
    EXPECT_NEAR(centreOf(kTable[Tool::kHat]).y, hat.y, 0.01f) << "the hat went home";
    // A drag left half ended would show here, as the hat could not be picked up again.
    dragTool(kTable[Tool::kHat], zoneOf(Tool::kHat));
    EXPECT_TRUE(scene()->book().isDone(Tool::kHat)) << "and can still be worn";
}

TEST_F(ChangeClothes, TheShortAndTallWindowsKeepEveryPieceOnScreenAndTheLevelPlayable) {
    // Sizes in pixels. At two pixels a point both windows are 320 points wide, and 427 and 711
    // points high.
    for (auto [width, height] : {std::pair{640, 854}, std::pair{640, 1422}}) {
        start("PLV_ChangeClothesScene", width, height);
        for (const auto& sprite : game_->sprites()) {
            // The background and the table reach across the whole window, whatever its shape.
            if (sprite.opacity == 0 || sprite.box.size.width >= 320) continue;
            // The left and right edges are compared, with half a point allowed for pieces that
            // touch the side.
            EXPECT_GE(sprite.box.minX(), -0.5f) << sprite.picture << " at " << height;
            EXPECT_LE(sprite.box.maxX(), 320.5f) << sprite.picture << " at " << height;
        }
        for (Tool tool : {Tool::kApron, Tool::kHat, Tool::kSpatula, Tool::kKnife}) ASSERT_TRUE(play().wear(tool));
        EXPECT_TRUE(scene()->isFinished()) << height;
    }
}

TEST_F(ChangeClothes, ThePassSurvivesARestart) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("brelo-level1-" + std::to_string(getpid()));
    // A pass left in the folder by an earlier run would make the test succeed without playing, so
    // it starts empty.
    std::filesystem::remove_all(data);
    start("PLV_ChangeClothesScene", 640, 960, data.string());
    ASSERT_TRUE(play().finishChangeClothes());
    // The first game is ended before the second opens the same folder, so the pass can only be
    // read from what was stored.
    game_.reset();
    start("PLV_StartScene", 640, 960, data.string());
    EXPECT_EQ(game_->store().at("LEVEL_1_PASSED"), engine::PlistValue(true));
    // The game goes before its folder does, so that nothing is still using the files as they are
    // removed.
    game_.reset();
    std::filesystem::remove_all(data);
}

}  // namespace
