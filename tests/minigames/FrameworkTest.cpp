// The framework around the games, played with real touches: the main page and its grid, the ways in from the
// title and a level's gift button and back, the instructions, the top bar, the pause page, the overlays and the
// coin pop-up.
#include <gtest/gtest.h>

#include "MiniGameStage.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "game/title/PLV_StartScene.h"
#include "kit/QZGameScene.h"
#include "minigames/FoodTransfer/MiniGameFoodTransferScene.h"
#include "minigames/framework/GameScenes.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePages.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"

namespace {

using drive::HostCall;
using engine::Vec2;
using namespace minigames_test;

// Drives the pages around the games by pressing the pictures a player sees, then checks which
// pictures show, how many scenes are stacked, and which sounds and host calls were recorded. Tests
// open a named scene with start() or, when they need a scene of their own, give a new harness a
// scene factory. Calling forget() first limits a later count to what follows it. The scene count
// tells a replaced scene from an added one: the caller alone is 1, the main page makes 2 and a
// game 3.
class Framework : public MiniGameStage {};

TEST_F(Framework, TheMainPageShowsFourGamesUnderItsBar) {
    start();
    EXPECT_TRUE(shows(ui("hua2.png")));
    ASSERT_TRUE(find<MiniGameMainPage>()->isGridShown());
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(shows(ui("game" + std::to_string(n) + ".png"))) << n;
    // Two a row, 152 points apart, their tops 400 and 248 points up a 456-point grid shown from its top.
    auto first = game().findSprite(ui("gbar1.png"), 0), fourth = game().findSprite(ui("gbar1.png"), 3);
    ASSERT_TRUE(first && fourth);
    EXPECT_NEAR(first->center().x, 82.4f, 0.01f);
    EXPECT_NEAR(fourth->center().x, 234.4f, 0.01f);
    // A 456-point grid aligned to the top of 480 points begins 24 points up, so the first top lies
    // at 424 and the fourth, one row lower, at 272.
    EXPECT_NEAR(first->box.maxY(), 400 + 24, 0.01f);
    EXPECT_NEAR(fourth->box.maxY(), 248 + 24, 0.01f);
    auto* grid = find<MiniGameScrollView>();
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->isScrollingEnabled()) << "480 points show it all";
}

TEST_F(Framework, OnAShortWindowTheGridScrollsAndADragChoosesNoGame) {
    start({.width = 640, .height = 854});
    auto* grid = find<MiniGameScrollView>();
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->isScrollingEnabled());
    // The drag has to start on a game's picture, because only there could its release be mistaken
    // for a choice.
    Vec2 cell = centreOf(ui("game1.png"));
    game().drag(cell, cell + Vec2{0, -30}, 6);
    // Leaves time for a choice that comes late to show itself before the page is checked.
    game().step(30);
    EXPECT_FALSE(find<MiniGameReminder>()) << "the drag chose nothing";
    EXPECT_EQ(count("button.wav"), 0);
    // A plain tap still chooses.
    ASSERT_TRUE(press(ui("game3.png")));
    game().step(2);
    // The choice is kept in a global id, and the instructions page shows the pictures with that
    // number.
    EXPECT_EQ(globle_GameId, 3);
    EXPECT_TRUE(shows(ui("remind3.png")));
    EXPECT_TRUE(shows(ui("mingzi3.png")));
}

TEST_F(Framework, TheCloseButtonLeavesOnceAfterItsSound) {
    start();
    // Drops the host calls made while opening the page, so the list checked at the end holds only
    // the closing event.
    game().forget();
    ASSERT_TRUE(press(ui("guanbi1.png")));
    game().step(10);
    game().tap(centreOf(ui("guanbi1.png")));  // disabled now
    EXPECT_EQ(count("button.wav"), 1);
    // At 60 frames a second 0.6 s is 36 frames: the 30 steps made so far fall short of it, and the
    // next 20 go past it.
    game().step(20);
    EXPECT_TRUE(find<MiniGameMainPage>()) << "0.6 s to go";
    game().step(20);
    EXPECT_FALSE(find<MiniGameMainPage>());
    EXPECT_EQ(engine::Director::instance().sceneCount(), 1) << "back to the scene that opened it";
    EXPECT_EQ(game().hostCalls(), (std::vector<HostCall>{{"endFlurryTimedEvent", {std::string("MiniGames")}}}));
}

TEST_F(Framework, TheTitleOpensTheMainPageAndComesBackIntact) {
    start({.scene = "PLV_StartScene"});
    game().step(40);
    engine::Scene* title = engine::Director::instance().getRunningScene();
    ASSERT_TRUE(press("pt_play4.png"));
    game().step(2);
    ASSERT_TRUE(find<MiniGameMainPage>());
    ASSERT_TRUE(press(ui("guanbi1.png")));
    game().step(40);
    // Comparing pointers shows that the very same title scene returns, not a new one of the same
    // kind.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), title);
    ASSERT_TRUE(press("ui_music_1.png"));
    EXPECT_TRUE(shows("ui_music_3.png")) << "its buttons still work";
    ASSERT_TRUE(press("pt_play4.png")) << "and it opens the mini-games again";
    game().step(2);
    EXPECT_TRUE(find<MiniGameMainPage>());
}

/// A level as far as its gift button goes.
class GiftLevel : public QZGameScene {
public:
    bool init() override {
        if (!QZGameScene::init()) return false;
        // Without a button init reports failure, so gift is not null once init has succeeded.
        gift = addMiniGameButton(this);
        return gift != nullptr;
    }
    engine::MenuItem* gift = nullptr;
};

TEST_F(Framework, AGiftButtonOpensTheMainPageAndAGameQuitsBackToIt) {
    game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{.sceneFactory = [] {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::createNode<GiftLevel>());
        return scene;
    }});
    game().step(200);
    engine::Scene* level = engine::Director::instance().getRunningScene();
    ASSERT_TRUE(press("ui_gift.png"));
    game().step(2);
    ASSERT_TRUE(find<MiniGameMainPage>());
    // The order matters to this comparison: the event naming the way in comes first, then the
    // start of the timed event that the close button ends.
    EXPECT_EQ(game().hostCalls(), (std::vector<HostCall>{{"logFlurryEvent", {std::string("MiniGamesFromGame")}},
                                                         {"logFlurryTimedEvent", {std::string("MiniGames")}}}));
    playFromMainPage<MiniGameFoodTransferScene>(1);
    ASSERT_TRUE(press(ui("pause1.png")));
    game().step(2);
    ASSERT_TRUE(press(ui("quit1.png")));
    game().step(2);
    ASSERT_TRUE(find<MiniGameMainPage>()) << "quit goes to the main page, not the level";
    ASSERT_TRUE(press(ui("guanbi1.png")));
    game().step(40);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), level);
    ASSERT_TRUE(find<GiftLevel>());
    // The button has to be running again after two other scenes have lain over its level, or it
    // could not open the page a second time.
    EXPECT_TRUE(find<GiftLevel>()->gift->isRunning());
}

TEST_F(Framework, PauseStopsTheGameAndResumeRestartAndQuitDoWhatTheySay) {
    start();
    MiniGameFoodTransferScene* food = playFromMainPage<MiniGameFoodTransferScene>(1);
    game().step(30);
    game().forget();
    ASSERT_TRUE(press(ui("pause1.png")));
    EXPECT_TRUE(food->topBar()->isPaused);
    // Taken once the pause has begun, so after 30 more steps the same number proves that the
    // game's clock stood still.
    int frames = food->frames();
    game().step(30);
    EXPECT_TRUE(shows(ui("pause.png")));
    EXPECT_EQ(food->frames(), frames) << "the clock stands while paused";

    ASSERT_TRUE(press(ui("guanbi1.png")));  // resume
    // Half a second is 30 frames at 60 a second, so the page still shows after 20 steps and is
    // gone after 35.
    game().step(20);
    EXPECT_TRUE(shows(ui("pause.png"))) << "the page leaves 0.5 s after the tap";
    game().step(15);
    EXPECT_FALSE(shows(ui("pause.png")));
    game().step(10);
    EXPECT_GT(food->frames(), frames) << "the clock runs again";
    // Two presses since forget(), one to pause and one to resume, and each sounds once.
    EXPECT_EQ(count("button.wav"), 2);

    ASSERT_TRUE(press(ui("pause1.png")));
    game().step(2);
    ASSERT_TRUE(press(ui("re1.png")));
    game().step(2);
    auto* fresh = find<MiniGameFoodTransferScene>();
    ASSERT_TRUE(fresh);
    // After the restart food is only an address to compare; the old scene is not read again.
    EXPECT_NE(fresh, food);
    EXPECT_EQ(fresh->state(), MiniGameState::Starting) << "a restart counts down again";
    // The restarted game takes the old one's place; had it been put on top, the count would be 4.
    EXPECT_EQ(engine::Director::instance().sceneCount(), 3) << "caller, main page, game";

    // The count-down swallows touches, so the pause button can be pressed only once it is over.
    game().step(250);
    ASSERT_TRUE(press(ui("pause1.png")));
    game().step(2);
    ASSERT_TRUE(press(ui("quit1.png")));
    game().step(2);
    EXPECT_TRUE(find<MiniGameMainPage>());
    EXPECT_EQ(engine::Director::instance().sceneCount(), 2);
}

TEST_F(Framework, TheCountDownTakesEveryTouchUntilGo) {
    start();
    ASSERT_TRUE(press(ui("game1.png")));
    game().step(2);
    ASSERT_TRUE(press(ui("start.png")));
    game().tap(centreOf(ui("start.png")));  // a second tap starts no second game
    // The steps add up to 42, 102, 222 and 284 frames after the first tap. The picture 2 comes 60
    // frames after the check for 3, and GO another 120 after that, as the 1 between them goes
    // unchecked.
    game().step(40);
    ASSERT_TRUE(find<MiniGameFoodTransferScene>());
    EXPECT_EQ(engine::Director::instance().sceneCount(), 3);
    EXPECT_TRUE(shows(ui("daojishi_3.png")));
    game().tap(centreOf(ui("pause1.png")));
    game().step(2);
    EXPECT_FALSE(find<MiniGamePause>()) << "the count-down swallowed the tap";
    game().step(60);
    EXPECT_TRUE(shows(ui("daojishi_2.png")));
    game().step(120);
    EXPECT_TRUE(shows(ui("GO.png")));
    game().step(62);
    EXPECT_TRUE(find<MiniGameFoodTransferScene>()->isPlaying());
    EXPECT_FALSE(shows(ui("GO.png")));
}

TEST_F(Framework, AnIdWithoutAGameChangesNoScene) {
    // Ids outside 1 to 8 have no game and no pictures: their instructions page is built without them and its
    // start button leads nowhere.
    for (int id : {0, 9}) {
        start({.scene = "MiniGameReminder:" + std::to_string(id)});
        EXPECT_EQ(miniGameSceneForId(id), nullptr);
        ASSERT_TRUE(find<MiniGameReminder>());
        // Copied, because forget() below empties the harness's own record while the messages are
        // still wanted here.
        std::vector<std::string> errors = game().errors();
        // A fatal check, since front() on an empty list is undefined.
        ASSERT_FALSE(errors.empty()) << "the missing pictures are logged";
        EXPECT_NE(errors.front().find("mingzi" + std::to_string(id) + ".png"), std::string::npos) << errors.front();
        game().forget();
        ASSERT_TRUE(press(ui("start.png")));
        // Long enough for a delayed change of scene to have happened if the button had started
        // one.
        game().step(60);
        EXPECT_TRUE(find<MiniGameReminder>()) << "the instructions stay";
        EXPECT_TRUE(game().errors().empty());
    }
}

TEST_F(Framework, OneBackPressAsksForOneDialogAlsoUnderTheGameOverOverlay) {
    start({.scene = "MiniGameFoodTransferScene"});
    auto* food = find<MiniGameFoodTransferScene>();
    game().step(250);
    // Ends the game directly, so the overlay appears without playing the clock down. Game and
    // overlay are then both present when the back key is pressed.
    food->endGame();
    game().step(2);
    ASSERT_TRUE(find<MiniGameGameOver>());
    game().forget();
    game().back();
    game().step();
    EXPECT_EQ(game().hostCalls(), (std::vector<HostCall>{{"showExitConfirmDlg", {}}}));
    game().back();
    game().step();
    // Nothing was forgotten in between, so 2 is the total of both presses.
    EXPECT_EQ(game().hostCalls().size(), 2u) << "the next press asks again";
}

TEST_F(Framework, TheTopBarTicksEachOfTheLastTenSecondsOnce) {
    start({.scene = "MiniGameFoodTransferScene"});
    auto* bar = find<MiniGameCommomBgLayer>();
    ASSERT_TRUE(bar);
    game().forget();
    // 12 lies above the last ten seconds and is silent, the first 10 ticks, the repeated 10 does
    // not, and 9 ticks again: two sounds for four calls.
    for (int seconds : {12, 10, 10, 9}) {
        bar->getScoreAndTimer(seconds, 3);
        game().step();
    }
    EXPECT_EQ(count("counter.mp3"), 2);
    EXPECT_TRUE(shows(ui("time_9.png")));
    EXPECT_TRUE(shows(ui("score_3.png")));
    bar->getScoreAndTimer(-1, -1);
    game().step();
    EXPECT_TRUE(shows(ui("time_9.png"))) << "a negative time leaves the label";

    // A bar without a clock shows no time and never ticks.
    MiniGameCommomBgLayer* plain = MiniGameCommomBgLayer::creatUILayer(false, 0);
    engine::Director::instance().getRunningScene()->addChild(plain, 20);
    // 3 is within the last ten seconds, so a bar with a clock would tick at it.
    plain->getScoreAndTimer(3, 0);
    game().forget();
    game().step(2);
    EXPECT_FALSE(plain->hasTimer());
    EXPECT_EQ(count("counter.mp3"), 0);
}

TEST_F(Framework, APictureLabelPlacesItsGlyphsAndKeepsThemWhileItsTextStays) {
    start();
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    // Only the ten digits get a picture, which leaves "x" unmapped for the last case below.
    for (char d = '0'; d <= '9'; ++d) {
        label->mapTextWithImageName(std::string(1, d), ui(std::string("time_") + d + ".png"));
    }
    label->setTextWithSpace("120", -4, kMiniGameImageLabelFile, kMiniGameImageLabelCentre);
    ASSERT_EQ(label->letters().size(), 3u);
    float w = label->letters()[0]->getContentSize().width, total = 3 * (w - 4);
    // Each glyph advances by its width less the 4 points of overlap, and half the total is taken
    // off to centre the text. With a width of 20 the advance is 16 and the total 48, so the glyphs
    // stand at -24, -8 and 8.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(label->letters()[static_cast<size_t>(i)]->getPositionX(),
                        static_cast<float>(i) * (w - 4) - total / 2);
    }
    engine::Sprite* first = label->letters()[0].get();
    label->setTextWithSpace("120", -4, kMiniGameImageLabelFile, kMiniGameImageLabelCentre);
    EXPECT_EQ(label->letters()[0].get(), first) << "the same text makes no new sprites";
    label->setTextWithSpace("12", -4, kMiniGameImageLabelFile, kMiniGameImageLabelRight);
    // Positions are left edges: with a width of 20 the second of two glyphs stands at -16 and its
    // advance of 16 ends at 0.
    EXPECT_FLOAT_EQ(label->letters()[1]->getPositionX() + (w - 4), 0) << "right aligned, the text ends at 0";

    std::vector<std::string> lines;
    // The sink writes into the local list by reference, so it has to be taken off again before
    // that list goes out of scope.
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    label->setTextWithSpace("1x2", 0, kMiniGameImageLabelFile, kMiniGameImageLabelLeft);
    engine::setLogSink(nullptr);
    EXPECT_EQ(label->letters().size(), 2u) << "an unmapped character is left out";
    // The character left out takes no room either: the 2 follows directly, one width after the 1.
    EXPECT_FLOAT_EQ(label->letters()[1]->getPositionX(), w);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"x\""), std::string::npos) << lines[0];
}

TEST_F(Framework, TheResultShowsANegativeScoreWithItsSign) {
    game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{.sceneFactory = [] {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(MiniGameResult::scene(-15, 0, 40), 10);
        return scene;
    }});
    game().step(20);
    EXPECT_EQ(resultNumber("red"), "-15");
    EXPECT_EQ(resultNumber("green"), "40");
}

/// Hears the coin pop-up.
struct Buyer : MiniGamePurchaseFinishedDelegate {
    void purchaseFinished(engine::Node*) override { ++purchases; }
    int purchases = 0;
};

TEST_F(Framework, TheCoinPopUpSpendsOnlyCoinsThePlayerHas) {
    Buyer buyer;
    auto withCoins = [&](int coins) {
        // The old harness has to be gone before the next is built, because both work through the
        // same engine singletons. Assignment alone would build the new one first and destroy the
        // old one afterwards.
        game_.reset();
        game_ = std::make_unique<drive::Harness>(drive::HarnessOptions{.sceneFactory = [&, coins] {
            // A negative amount means the key is not written at all, which is how the first case
            // gets a player without a balance. The amount is captured by copy, so the factory does
            // not depend on a parameter that ends with this call.
            if (coins >= 0) engine::UserDefaults::instance().setIntegerForKey("F_GAME_COIN", coins);
            engine::Scene* scene = engine::Scene::create();
            scene->addChild(MiniGameBgLayer::layerWithFile(ui("bg.png")));
            scene->addChild(MiniGamePurchasePopLayer::scene(300, &buyer), 50);
            return scene;
        }});
        game().step(30);
    };

    withCoins(-1);
    EXPECT_TRUE(shows(ui("hs_0.png"))) << "a balance never written shows 0";
    // The unlock button's picture tells whether the price can be paid: unlock3 with too few coins,
    // unlock1 with enough.
    EXPECT_TRUE(shows(ui("unlock3.png")));

    withCoins(250);
    EXPECT_TRUE(shows(ui("hs_2.png")));
    ASSERT_TRUE(press(ui("unlock3.png")));
    EXPECT_TRUE(find<MiniGamePurchasePopLayer>()) << "250 coins buy nothing at 300";
    EXPECT_EQ(buyer.purchases, 0);

    withCoins(400);
    ASSERT_TRUE(press(ui("unlock1.png")));
    game().step();
    EXPECT_FALSE(find<MiniGamePurchasePopLayer>());
    EXPECT_EQ(buyer.purchases, 1);
    // The price is taken from the balance: 400 - 300 = 100.
    EXPECT_EQ(game().store().at("F_GAME_COIN").asInt(), 100);
    EXPECT_EQ(count("button.wav"), 1);

    withCoins(0);
    ASSERT_TRUE(press(ui("play1.png")));
    game().step(2);
    EXPECT_FALSE(find<MiniGamePurchasePopLayer>());
    // The main page is put on top of the pop-up's scene, which stays below as the caller.
    EXPECT_EQ(engine::Director::instance().sceneCount(), 2) << "the main page, to earn coins";
    EXPECT_EQ(game().hostCalls(), (std::vector<HostCall>{{"logFlurryTimedEvent", {std::string("MiniGames")}},
                                                         {"logFlurryEvent", {std::string("MiniGamesToGetCoins")}}}));
}

TEST_F(Framework, TheDriverListsEveryMiniGameScene) {
    std::vector<std::string> names = drive::Harness::sceneNames();
    for (const char* name :
         {"MiniGameMainPage", "MiniGameReminder", "MiniGamePurchasePopLayer", "MiniGameFoodTransferScene",
          "MiniGameChangeColorScene", "MiniGameGetIcecreamScene", "MiniGameJumpLadderScene"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    // The part after the colon is handed to the scene, here as the price.
    start({.scene = "MiniGamePurchasePopLayer:300"});
    EXPECT_TRUE(find<MiniGamePurchasePopLayer>());
    EXPECT_EQ(find<MiniGamePurchasePopLayer>()->price(), 300);
}

}  // namespace
