// Making the dough, played by lifting the tools to the bowl and then by tilting and shaking the device, or by
// tapping the pourers and the shaker; the chain, the book during each stage of a step, and the end.
#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "engine/widgets/Menu.h"
#include "game/levels/makemixture/PLV_MakeMixtureScene.h"

namespace {

using engine::Vec2;
using Stage = PLV_MakeMixtureScene::Stage;

constexpr const auto& kTable = play::LevelPlay::kMixtureTools;

class MakeMixture : public LevelStage {
protected:
    void SetUp() override {
        GameSharedService::getGameInstance()->lastFinishedLevel = 0;
        start("PLV_MakeMixtureScene");
    }

    [[nodiscard]] static PLV_MakeMixtureScene* scene() { return level<PLV_MakeMixtureScene>(); }

    /// Lifts the tool of `step` (1 first) from the table up to the bowl.
    void lift(int step) { play().liftToBowl(step); }
    /// Waits for the next tool to be ready.
    void waitForStep(int step) { ASSERT_TRUE(play().waitForMixtureStep(step)) << "step " << step; }
    void tapPourer() { play().tapPourer(); }
    void tapShaker() { play().tapShaker(); }
};

TEST_F(MakeMixture, TiltingPoursShakingSaltsAndTheMixersExitLeavesForTheDisplayWithThePassStored) {
    engine::Node* content = scene()->contentNode();
    EXPECT_FALSE(scene()->tools()[1]->isTouchEnabled()) << "the water waits for the flour";
    lift(1);
    ASSERT_EQ(scene()->stage(), Stage::Working);
    ASSERT_TRUE(scene()->pourer());
    game_->step(30);
    EXPECT_EQ(scene()->stage(), Stage::Working) << "upright, the bag waits for a tilt";
    game_->tilt(-0.6f, 0, -0.8f);
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->stage() == Stage::Running; }, 90)) << "tipped over, it pours";
    EXPECT_GE(played("shake_salt.mp3"), 1);
    game_->tilt(0, 0, -1);
    waitForStep(2);
    EXPECT_EQ(countOf("ts_tsb_2.png"), 1);
    expectTickUnderIcon("ts_tsb_gj_5.png");
    EXPECT_TRUE(shows("zb_tool_mf.png")) << "flour in the bowl";

    lift(2);
    game_->tilt(-0.6f, 0, -0.8f);
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->stage() == Stage::Running; }, 90));
    EXPECT_EQ(played("pour_water.mp3"), 1);
    game_->tilt(0, 0, -1);
    waitForStep(3);

    lift(3);
    ASSERT_TRUE(scene()->shaker());
    game_->step(10);
    EXPECT_EQ(scene()->stage(), Stage::Working) << "gravity alone shakes nothing";
    game_->tilt(1.8f, 0, -1);
    game_->step(2);
    EXPECT_EQ(scene()->stage(), Stage::Running) << "a shake salts";
    game_->tilt(0, 0, -1);
    waitForStep(4);

    lift(4);
    waitForStep(5);
    EXPECT_TRUE(shows("zb_tool_hy.png")) << "the cheese lies in the bowl";
    game_->forget();
    lift(5);
    EXPECT_EQ(played("mix.wav"), 1);
    EXPECT_TRUE(game_->findSprite("zb_tool_jbq_1.png")) << "the mixer works over the bowl";

    // Three and a half seconds of mixing, the fifth tick, the cheer and balloons; the level leaves 1.1 s later.
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->isFinished(); }, 240));
    EXPECT_EQ(countOf("ts_tsb_2.png"), 5);
    EXPECT_EQ(played("cheer.mp3"), 1);
    EXPECT_FALSE(game_->store().contains("LEVEL_2_PASSED"));
    game_->step(60);
    EXPECT_FALSE(game_->store().contains("LEVEL_2_PASSED")) << "not before the mixer has left";
    game_->step(8);
    EXPECT_EQ(game_->store().at("LEVEL_2_PASSED"), engine::PlistValue(true));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 2);
    expectDisplayOf(content);
}

TEST_F(MakeMixture, TappingThePourersAndTheShakerWorksToo) {
    engine::Node* content = scene()->contentNode();
    lift(1);
    tapPourer();
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->stage() == Stage::Running; }, 70)) << "the tap tips it over";
    waitForStep(2);
    lift(2);
    tapPourer();
    waitForStep(3);
    lift(3);
    tapShaker();
    EXPECT_EQ(scene()->stage(), Stage::Running);
    waitForStep(4);
    EXPECT_EQ(countOf("ts_tsb_2.png"), 3);
    lift(4);
    waitForStep(5);
    lift(5);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->store().contains("LEVEL_2_PASSED"); }, 400));
    game_->step();
    expectDisplayOf(content);
}

TEST_F(MakeMixture, OnlyTheCurrentToolStartsAStepAndOnlyWhenLiftedHighEnough) {
    EXPECT_NEAR(scene()->liftHeight(1), 247.6f, 0.001f);
    EXPECT_NEAR(scene()->liftHeight(5), 248, 0.001f);
    Vec2 flour = centreOf(kTable[0]);
    game_->drag(flour, {flour.x + 100, 240}, 6);
    EXPECT_EQ(scene()->stage(), Stage::Waiting) << "not high enough";
    game_->step(30);
    EXPECT_NEAR(centreOf(kTable[0]).x, flour.x, 0.01f) << "home again";
    Vec2 water = centreOf(kTable[1]);
    game_->drag(water, {water.x, 300}, 6);
    EXPECT_EQ(scene()->step(), 1) << "the water is not open yet";
    lift(1);
    EXPECT_EQ(scene()->stage(), Stage::Working) << "anywhere across, high enough is all";
}

TEST_F(MakeMixture, TheBookStopsOnlyWhatWaitsAndNoStepRunsTwice) {
    lift(1);
    ASSERT_TRUE(game_->tap("ts_tsb_1.png"));
    EXPECT_FALSE(scene()->pourer()->isTouchEnabled());
    EXPECT_FALSE(scene()->pourer()->getAccelerometerStatu());
    game_->tilt(-0.6f, 0, -0.8f);
    game_->step(60);
    EXPECT_EQ(scene()->stage(), Stage::Working) << "no pouring under the open book";
    game_->tilt(0, 0, -1);
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    EXPECT_TRUE(scene()->pourer()->isTouchEnabled());
    tapPourer();
    ASSERT_TRUE(game_->stepUntil([&] { return scene()->stage() == Stage::Running; }, 70));

    // Opening and closing the book while it pours switches nothing back on.
    game_->step(20);
    ASSERT_TRUE(game_->tap("ts_tsb_1.png"));
    game_->step(15);
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    EXPECT_FALSE(scene()->pourer()->isTouchEnabled());
    EXPECT_FALSE(scene()->tools()[1]->isTouchEnabled()) << "the water is not opened early";
    waitForStep(2);

    // The shaker, once shaking, takes no second tap however often the book opens.
    lift(2);
    tapPourer();
    waitForStep(3);
    lift(3);
    tapShaker();
    game_->forget();
    ASSERT_TRUE(game_->tap("ts_tsb_1.png"));
    game_->step(15);
    ASSERT_TRUE(game_->tap("ts_tsb_3.png"));
    tapShaker();
    game_->step(2);
    EXPECT_LE(played("shake_salt.mp3"), 2) << "only the running step's repeats";
    waitForStep(4);
    EXPECT_EQ(countOf("ts_tsb_2.png"), 3) << "salt ticked once";

    // The book rests at one place, closed and after each trip.
    engine::MenuItemImage* book = scene()->book().bookItem();
    EXPECT_NEAR(book->getPosition().x, 32, 0.001f);
    EXPECT_NEAR(book->getPosition().y, 360, 0.001f);
}

}  // namespace
