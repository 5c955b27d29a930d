// The cutting game played with real swipes: a child's pace wins and goes on through the oven to the rating plate;
// doing nothing loses; pause, resume and restart; the blade's own rules; one vegetable cut into all its pieces, the
// juice of each kind, the badge's bands and an end that comes once; and the cut test as a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LevelStage.h"
#include "app/services/GameSharedService.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "game/levels/level3/CutTest.h"
#include "game/levels/level3/DrawLines.h"
#include "game/levels/level3/PLV_CutVegetable.h"
#include "game/levels/level3/VegetableSprite.h"
#include "kit/QZPopLayer.h"

namespace {

using engine::Vec2;
using Phase = PLV_CutVegetable::Phase;

// --- the cut test, as a table -----------------------------------------------------------------------------------

struct BladeCase {
    const char* what;
    Vec2 cornerA, cornerB;
    cutting::segment blade;
    bool hits;
};

// A box from (10, 20) to (50, 60), its corners given in every order the level might pass them.
constexpr BladeCase kBladeCases[] = {
    {"wholly inside", {10, 20}, {50, 60}, {{20, 30}, {40, 50}}, true},
    {"start inside", {10, 20}, {50, 60}, {{30, 40}, {90, 40}}, true},
    {"end inside", {10, 20}, {50, 60}, {{-30, 40}, {30, 40}}, true},
    {"straight through, no end inside", {10, 20}, {50, 60}, {{0, 40}, {100, 40}}, true},
    {"diagonally through", {10, 20}, {50, 60}, {{0, 0}, {70, 80}}, true},
    {"through, corners the other way round", {50, 60}, {10, 20}, {{0, 40}, {100, 40}}, true},
    {"through, top left and bottom right", {10, 60}, {50, 20}, {{30, 0}, {30, 100}}, true},
    {"touching a corner only", {10, 20}, {50, 60}, {{0, 70}, {20, 50}}, true},
    {"running along an edge", {10, 20}, {50, 60}, {{0, 60}, {100, 60}}, true},
    {"passing above", {10, 20}, {50, 60}, {{0, 61}, {100, 61}}, false},
    {"passing beside", {10, 20}, {50, 60}, {{51, 0}, {51, 100}}, false},
    {"ending short of the box", {10, 20}, {50, 60}, {{0, 40}, {9, 40}}, false},
    {"a tap inside", {10, 20}, {50, 60}, {{30, 30}, {30, 30}}, true},
    {"a tap on an edge", {10, 20}, {50, 60}, {{10, 30}, {10, 30}}, true},
    {"a tap under a point beside a corner", {10, 20}, {50, 60}, {{9.5f, 19.5f}, {9.5f, 19.5f}}, true},
    {"a tap a point beside a corner", {10, 20}, {50, 60}, {{9, 19}, {9, 19}}, false},
    {"a tap far outside", {10, 20}, {50, 60}, {{100, 100}, {100, 100}}, false},
};

TEST(CutTest, ASegmentMeetsABoxThroughAnEndInsideACrossingOrATouch) {
    for (const BladeCase& c : kBladeCases) {
        EXPECT_EQ(cutting::segmentRectCollision(c.cornerA, c.cornerB, c.blade), c.hits) << c.what;
    }
}

TEST(CutTest, TheCollinearTestMeasuresInWholePointsAndTheBoxIgnoresScaleAndTurn) {
    EXPECT_EQ(cutting::dot({0, 0}, {0.9f, 0.9f}, {-0.9f, 5}), 0) << "differences below a point count as none";
    EXPECT_EQ(cutting::dot({0, 0}, {2, 3}, {4, 5}), 23);
    EXPECT_EQ(cutting::cross({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_TRUE(cutting::segcrossSimple({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}));
    EXPECT_FALSE(cutting::segcrossSimple({{0, 0}, {10, 0}}, {{11, 0}, {20, 0}})) << "in line, apart";

    engine::Node* node = engine::Node::create();
    node->setContentSize({40, 20});
    node->setPosition(100, 50);
    node->setRotation(45);
    engine::Rect box = cutting::getRect(node, 2);
    EXPECT_EQ(box.origin, (Vec2{80, 40})) << "the corner ignores the scale";
    EXPECT_EQ(box.size.width, 80);
    EXPECT_EQ(box.size.height, 40);
    EXPECT_FLOAT_EQ(cutting::angleBetween({1, 0}, {0, 1}), static_cast<float>(M_PI / 2));
    EXPECT_EQ(cutting::angleBetween({0, 0}, {0, 1}), 0);
    engine::autoreleasePool::drain();
}

// --- the game -------------------------------------------------------------------------------------------------------

class CutVegetable : public LevelStage {
protected:
    void SetUp() override {
        GameSharedService::getGameInstance()->lastFinishedLevel = 0;
        start("PLV_CutVegetable");
    }

    [[nodiscard]] static PLV_CutVegetable* game() { return level<PLV_CutVegetable>(); }

    void untilPlaying() {
        ASSERT_TRUE(game_->stepUntil([] { return game() && game()->phase() == Phase::Playing; }, 240));
    }

    /// Where a child swipes: across the whole field, at the height where most pieces that can be cut fly now.
    [[nodiscard]] std::optional<float> aim() { return play().aim(); }
    /// One swipe through `at`, `length` points long and a little downhill, in `frames` frames.
    void swipe(Vec2 at) { play().swipe(at); }
    /// A child's pace: two swipes a second, each a quick flick across the field, until the game is over.
    void playLikeAChild() { play().cutUntilOver(30); }

    [[nodiscard]] bool soundTimerRuns() const { return game()->isScheduled(&PLV_CutVegetable::cutSoundSchedule); }

    /// What the frame of one cut left: the game cuts at most one piece a frame.
    struct Cut {
        int kind = 0;
        /// Of the two new pieces.
        int generation = 0;
        /// The whole vegetable whose cut count the cut raised, and that count now.
        VegetableSprite* whole = nullptr;
        int count = 0;
        int points = 0;
        /// Where the pieces start, in the window.
        Vec2 at;
        std::vector<engine::Ref<engine::Node>> juice;
        long hits = 0;
        int flashes = 0, tens = 0, hundreds = 0;
    };

    /// The sprites on screen whose picture starts with `prefix`.
    [[nodiscard]] std::vector<engine::Ref<engine::Node>> showing(std::string_view prefix) const {
        std::vector<engine::Ref<engine::Node>> found;
        for (const auto& sprite : game_->sprites()) {
            if (sprite.picture.starts_with(prefix)) found.emplace_back(sprite.node);
        }
        return found;
    }

    /// A quick flick through `piece`, aimed where it will be in the next frame, the finger lifting a frame later.
    /// The cut that the flick made, of this piece or of another in its way, if any.
    std::optional<Cut> slash(VegetableSprite* piece) {
        engine::Ref<VegetableSprite> keep(piece);
        Vec2 was = play().anchorOnScreen(piece);
        game_->step();
        if (piece->isDeleteSp() || !piece->getParent()) return std::nullopt;
        Vec2 now = play().anchorOnScreen(piece);
        Vec2 lead = now + (now - was);
        float reach = piece->getContentSize().width / 2 + 8;

        engine::Ref<VegetableSprite> family(piece->whole ? piece : piece->getParentVegetable());
        int count = family->generation;
        std::vector<engine::Ref<VegetableSprite>> before = game()->liveVegetables();
        auto oldJuice = showing("qc_jz_"), oldFlashes = showing("edge0");
        int score = game()->score(), tens = countOf("qc_jf_jfjh.png"), hundreds = countOf("qc_jf_jfj.png");
        long hits = played("hit.wav");
        // Within the window, whatever part of the piece is out of it.
        Vec2 from{std::max(lead.x - reach, 1.0f), lead.y}, to{std::min(lead.x + reach, 319.0f), lead.y};
        game_->down(1, from);
        game_->move(1, to);
        game_->step();

        std::optional<Cut> cut;
        if (family->generation != count) {
            // The cut that ends the game clears the field before its pieces are seen; its count still tells.
            cut = Cut{.kind = family->kind,
                      .generation = piece->generation + 1,
                      .whole = family.get(),
                      .count = family->generation,
                      .at = lead};
        }
        for (const auto& p : game()->liveVegetables()) {
            if (std::find(before.begin(), before.end(), p) != before.end()) continue;
            if (!cut) cut = Cut{};
            cut->kind = p->kind;
            cut->generation = p->generation;
            cut->whole = p->getParentVegetable();
            cut->count = cut->whole ? cut->whole->generation : 0;
            cut->at = play().anchorOnScreen(p.get());
        }
        if (cut) {
            auto fresh = [](std::vector<engine::Ref<engine::Node>> now,
                            const std::vector<engine::Ref<engine::Node>>& old) {
                std::erase_if(now,
                              [&](const auto& node) { return std::find(old.begin(), old.end(), node) != old.end(); });
                return now;
            };
            cut->juice = fresh(showing("qc_jz_"), oldJuice);
            cut->flashes = static_cast<int>(fresh(showing("edge0"), oldFlashes).size());
            cut->points = game()->score() - score;
            cut->hits = played("hit.wav") - hits;
            cut->tens = countOf("qc_jf_jfjh.png") - tens;
            cut->hundreds = countOf("qc_jf_jfj.png") - hundreds;
        }
        game_->up(1, to);
        game_->step();
        return cut;
    }

    /// A piece that a flick can reach now: cuttable, in the window, and, when `of` is given, of that vegetable.
    [[nodiscard]] static VegetableSprite* reachable(const play::LevelPlay& look, const VegetableSprite* of) {
        for (const auto& piece : game()->liveVegetables()) {
            if (piece->isDeleteSp() || !piece->isEnableCutTheVegetable() ||
                piece->generation >= PLV_CutVegetable::kUncuttableGeneration) {
                continue;
            }
            if (of && piece.get() != of && piece->getParentVegetable() != of) continue;
            Vec2 at = look.anchorOnScreen(piece.get());
            if (at.x > 10 && at.x < 310 && at.y > 40 && at.y < 440) return piece.get();
        }
        return nullptr;
    }

    /// Cuts one thrown vegetable into all its pieces, a flick at a time, calling `beforeCut` with its cut count
    /// before each flick; the cuts of that vegetable, in order.
    std::vector<Cut> cutToPieces(const std::function<void(int)>& beforeCut = {}) {
        std::vector<Cut> cuts;
        engine::Ref<VegetableSprite> whole;
        for (int tries = 0; tries < 600 && game()->phase() == Phase::Playing; ++tries) {
            if (whole && whole->generation == PLV_CutVegetable::kCutsOfAVegetable) break;
            VegetableSprite* piece = nullptr;
            if (!whole) {
                // A vegetable on its way up through the lower half, so that its pieces stay in the window.
                for (const auto& v : game()->liveVegetables()) {
                    Vec2 at = play().anchorOnScreen(v.get());
                    if (v->whole && v->generation == 0 && v->isEnableCutTheVegetable() && at.x > 100 && at.x < 220 &&
                        at.y > 120 && at.y < 240) {
                        piece = v.get();
                    }
                }
            } else {
                piece = reachable(play(), whole.get());
            }
            if (!piece) {
                game_->step();
                continue;
            }
            if (beforeCut) beforeCut(whole ? whole->generation : 0);
            std::optional<Cut> cut = slash(piece);
            if (!cut) continue;
            if (!whole && cut->whole == piece) whole = piece;
            if (whole && cut->whole == whole.get()) cuts.push_back(*cut);
        }
        return cuts;
    }
};

TEST_F(CutVegetable, AChildsPaceWinsAndTheOvenLeadsToTheRatingPlate) {
    untilPlaying();
    playLikeAChild();
    ASSERT_TRUE(game());
    EXPECT_GE(game()->score(), PLV_CutVegetable::kTarget);
    EXPECT_GT(game()->secondsLeft(), 0) << "the target ends the game at once";
    EXPECT_FLOAT_EQ(game()->progress(), 1);
    game_->step(40);
    EXPECT_EQ(game()->phase(), Phase::Result);
    EXPECT_EQ(GameSharedService::getGameInstance()->levelScore, game()->score());
    EXPECT_TRUE(game_->findSprite("ui_tsb_wz_1.png")) << "the win message";
    EXPECT_TRUE(game_->findSprite("qc_bs_51.png")) << "the badge on the table";
    EXPECT_EQ(game_->store().at("CURRENT_SCORE"), engine::PlistValue(game()->score()));

    game_->forget();
    ASSERT_TRUE(game_->tap("ui_tsb_done_1.png"));
    EXPECT_EQ(played("sub_button.wav"), 1);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->sceneName() == "PLV_BakePizza"; }, 30));
    // The oven bakes for 2.1 s; the next button cannot be tapped before.
    Vec2 next{320 - 0.6f * 64, 384};
    game_->tap(next);
    EXPECT_EQ(game_->sceneName(), "PLV_BakePizza");
    ASSERT_TRUE(game_->stepUntil([&] { return game_->findSprite("ui_next_1.png").has_value(); }, 140));
    EXPECT_GT(played("time_count.mp3"), 100) << "a tick every frame";
    long ticks = played("time_count.mp3");
    game_->step(10);
    EXPECT_EQ(played("time_count.mp3"), ticks) << "and none once the next button is shown";
    EXPECT_EQ(played("oven_end.mp3"), 1);
    ASSERT_TRUE(game_->tap("ui_next_1.png"));
    EXPECT_EQ(game_->store().at("LEVEL_3_PASSED"), engine::PlistValue(true));
    EXPECT_EQ(GameSharedService::getGameInstance()->lastFinishedLevel, 3);
    ASSERT_TRUE(game_->stepUntil([&] { return game_->sceneName() == "PLV_DisplayScene"; }, 30));
    game_->step(20);
    EXPECT_TRUE(game_->findSprite("js_mb.png") || game_->findSprite("bj_bj4.png")) << "the rating plate";
}

TEST_F(CutVegetable, DoingNothingLosesAtTimeUpAndRetryStartsAgain) {
    untilPlaying();
    game_->step(60);
    ASSERT_TRUE(game_->findSprite("qc_sz_9.png")) << "0:39 a second after go";
    EXPECT_EQ(game()->secondsLeft(), 39);
    game_->step(60 * 29);
    EXPECT_EQ(game()->secondsLeft(), 10);
    EXPECT_TRUE(game_->findSprite("qc_sz_11.png")) << "the last ten seconds in the warning colour";
    EXPECT_TRUE(game_->findSprite("qc_sz_mh.png"));
    game_->step(60 * 10);
    EXPECT_EQ(game()->phase(), Phase::Ending);
    EXPECT_TRUE(game_->findSprite(" qc_tm.png") || game_->findSprite("qc_tm.png")) << "time up";
    ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 150));
    EXPECT_TRUE(game_->findSprite("ui_tsb_wz_2.png")) << "the loss message";
    EXPECT_EQ(GameSharedService::getGameInstance()->levelScore, 0);

    // The table comes back up, 4 points above where it started.
    float start = 0;
    {
        engine::Layer* table = game()->tableLayer();
        game_->step(40);
        start = table->getPositionY();
        EXPECT_NEAR(start, kit::pinnedOrigin(kit::kDesignSize, kit::Pin::LeftBottom).y + 4, 0.01f);
    }
    engine::Node* old = game();
    game_->step(30);
    ASSERT_TRUE(game_->tap("ui_tsb_retry_1.png"));
    game_->step();
    ASSERT_TRUE(game());
    EXPECT_NE(game(), old) << "a new game";
    EXPECT_EQ(game()->phase(), Phase::Entering);
}

TEST_F(CutVegetable, HomeFromTheLossGoesToTheTitle) {
    untilPlaying();
    game_->step(60 * 42);
    ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 60));
    game_->step(30);
    ASSERT_TRUE(game_->tap("ui_tsb_home_1.png"));
    game_->step();
    EXPECT_EQ(game_->sceneName(), "PLV_StartScene");
}

TEST_F(CutVegetable, PauseFreezesTheGameResumeGoesOnAndRestartLeavesNothingOfTheOldGame) {
    untilPlaying();
    game_->step(90);
    int seconds = game()->secondsLeft();
    ASSERT_TRUE(game_->tap("ui_zt.png"));
    EXPECT_TRUE(engine::Director::instance().isPaused());
    game_->step(120);
    EXPECT_EQ(game()->secondsLeft(), seconds) << "the clock stands still";
    ASSERT_TRUE(game_->tap("ui_ks.png"));
    EXPECT_FALSE(engine::Director::instance().isPaused());
    game_->step(61);
    EXPECT_EQ(game()->secondsLeft(), seconds - 1);

    // Some pieces in the air, then a restart.
    while (game()->liveVegetables().size() < 3) {
        if (std::optional<float> y = aim()) swipe({160, *y});
        game_->step(10);
    }
    std::vector<engine::Ref<VegetableSprite>> old = game()->liveVegetables();
    // A finger rests on the field, swishing, while another pauses and restarts.
    game_->down(1, {100, 150});
    game_->step();
    EXPECT_TRUE(soundTimerRuns());
    ASSERT_TRUE(game_->tap("ui_zt.png"));
    ASSERT_TRUE(game_->tap("ui_cw.png"));
    EXPECT_FALSE(soundTimerRuns()) << "a restart ends the swish";
    game_->up(1, {100, 150});
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_EQ(game()->phase(), Phase::Ready);
    EXPECT_EQ(game()->score(), 0);
    EXPECT_EQ(game()->secondsLeft(), PLV_CutVegetable::kSeconds);
    EXPECT_TRUE(game()->liveVegetables().empty());
    for (const auto& piece : old) EXPECT_FALSE(piece->getParent()) << "the old pieces are gone";
    EXPECT_TRUE(game_->findSprite("qc_sz_4.png")) << "0:40 again";
    untilPlaying();
    EXPECT_EQ(game()->liveVegetables().size(), 1u) << "one throw at the start, not two";
    game_->step(60);
    EXPECT_EQ(game()->secondsLeft(), 39);

    // The level map button leaves.
    ASSERT_TRUE(game_->tap("ui_zt.png"));
    ASSERT_TRUE(game_->tap("ui_home.png"));
    game_->step();
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_EQ(game_->sceneName(), "PLV_SelectLevelScene");
}

TEST_F(CutVegetable, APauseTapEndingAfterTheResultDoesNothing) {
    untilPlaying();
    game_->step(60 * 39);
    Vec2 pause = centreOf("ui_zt.png");
    game_->down(1, pause);
    ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 200));
    game_->up(1, pause);
    game_->step(2);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_FALSE(game()->isPauseShown());
    game_->step(30);
    ASSERT_TRUE(game_->tap("ui_tsb_retry_1.png")) << "the result keeps its buttons";
}

TEST_F(CutVegetable, TheSwordSoundRepeatsWhileAFingerRestsAndStopsAtTheEndOrACancel) {
    game_->down(0, {160, 200});
    game_->step(60);
    game_->up(0, {160, 200});
    untilPlaying();
    game_->forget();
    game_->down(0, {160, 200});
    game_->step(61);
    auto swords = [&] { return played("sword1.mp3") + played("sword2.mp3") + played("sword3.mp3"); };
    EXPECT_EQ(swords(), 5) << "one at once, then every quarter second";
    game_->cancel(0, {160, 200});
    game_->step();
    EXPECT_FALSE(soundTimerRuns()) << "a cancel ends it";
    EXPECT_FALSE(game()->trail()->isTouching());
    game_->forget();
    game_->step(60);
    EXPECT_EQ(swords(), 0);
}

TEST_F(CutVegetable, AFingerDownBeforePlayStartsTheBladeWhereItIs) {
    game_->down(0, {40, 100});
    ASSERT_TRUE(game_->stepUntil([] { return game() && game()->phase() == Phase::Playing; }, 240));
    EXPECT_FALSE(game()->trail()->isTouching());
    game_->move(0, {60, 110});
    game_->step();
    DrawLines* trail = game()->trail();
    EXPECT_TRUE(trail->isTouching());
    EXPECT_EQ(trail->pointCount(), 1) << "the move begins the blade";
    Vec2 local = trail->convertToNodeSpace(game_->toWorld({60, 110}));
    EXPECT_NEAR(trail->currentPoint().x, local.x, 0.01f);
    EXPECT_NEAR(trail->previousPoint().x, local.x, 0.01f);
}

TEST_F(CutVegetable, TheBladeKeepsSixteenPointsAndShortensEverySecondFrame) {
    untilPlaying();
    DrawLines* trail = game()->trail();
    game_->down(0, {20, 100});
    game_->step();
    EXPECT_EQ(trail->pointCount(), 1);
    EXPECT_TRUE(trail->line().empty()) << "a tap draws nothing";
    game_->move(0, {22, 100});
    game_->step();
    EXPECT_EQ(trail->pointCount(), 1) << "too close to store";
    game_->move(0, {30, 100});
    game_->step();
    game_->move(0, {40, 100});
    game_->step();
    EXPECT_EQ(trail->line().size(), 18u) << "three points: two empty triangles and one stretch";
    // Two stored points a frame outrun the shortening until the history is full; then the oldest go.
    for (int i = 0; i < 40; ++i) {
        game_->move(0, {50.0f + 10 * static_cast<float>(i), 100});
        game_->move(0, {55.0f + 10 * static_cast<float>(i), 100});
        game_->step();
    }
    EXPECT_GE(trail->pointCount(), DrawLines::kHistory - 1);
    EXPECT_EQ(trail->line().size(), static_cast<size_t>(6 + 12 * (trail->pointCount() - 2)));
    game_->up(0, {240, 100});
    game_->step(40);
    EXPECT_EQ(trail->pointCount(), 2) << "the trail has shrunk away";
    EXPECT_TRUE(trail->line().empty());
}

TEST_F(CutVegetable, OneCutAFrameAndAPieceRestsBeforeItCanBeCutAgain) {
    untilPlaying();
    game_->step(60);  // two vegetables in the air
    ASSERT_GE(game()->liveVegetables().size(), 2u);
    // A finger held across the whole field, then moved along it: the first frame cuts one vegetable only.
    game_->down(0, {0, 240});
    game_->step();
    int before = game()->score();
    for (auto& piece : game()->liveVegetables()) piece->setPosition(160, 240);
    game_->move(0, {320, 240});
    game_->step();
    EXPECT_EQ(game()->score(), before + PLV_CutVegetable::kCutPoints);
    // Its halves are in the way but cannot be cut in their first 0.3 s.
    std::vector<VegetableSprite*> halves;
    for (auto& piece : game()->liveVegetables()) {
        if (piece->generation == 1) halves.push_back(piece.get());
    }
    ASSERT_EQ(halves.size(), 2u);
    for (VegetableSprite* half : halves) EXPECT_FALSE(half->isEnableCutTheVegetable());
    game_->step(20);
    for (VegetableSprite* half : halves) EXPECT_TRUE(half->isEnableCutTheVegetable());
}

TEST_F(CutVegetable, TheSeventhCutOfOneVegetableAddsAHundredInTheMiddleOfTheField) {
    untilPlaying();
    std::vector<Cut> cuts = cutToPieces();
    ASSERT_EQ(cuts.size(), 7u) << "the whole one, its two halves and their four quarters";
    for (size_t i = 0; i < cuts.size(); ++i) {
        const Cut& cut = cuts[i];
        bool last = i == 6;
        EXPECT_EQ(cut.count, static_cast<int>(i) + 1);
        EXPECT_EQ(cut.generation, i == 0 ? 1 : i < 3 ? 2 : 3);
        EXPECT_EQ(cut.points, last ? 110 : 10) << "cut " << i + 1;
        EXPECT_EQ(cut.tens, 1) << "cut " << i + 1;
        EXPECT_EQ(cut.hundreds, last ? 1 : 0) << "cut " << i + 1;
    }
    EXPECT_EQ(game()->score(), 7 * 10 + 100);

    // The hundred rises in the middle of the field, wherever the last quarter was cut.
    game_->step(15);
    auto sign = game_->findSprite("qc_jf_jfj.png");
    ASSERT_TRUE(sign);
    EXPECT_GT(sign->opacity, 0);
    engine::Node* number = sign->node->getParent();
    int zeros = 0, ones = 0;
    for (const auto& sprite : game_->sprites()) {
        if (sprite.node->getParent() != number) continue;
        zeros += sprite.picture == "qc_jf_0.png";
        ones += sprite.picture == "qc_jf_1.png";
    }
    EXPECT_EQ(ones, 1);
    EXPECT_EQ(zeros, 2);
    EXPECT_EQ(number->getPosition(), (Vec2{160 - number->getContentSize().width / 2, 240}));
    EXPECT_GT(std::abs(cuts.back().at.x - 160) + std::abs(cuts.back().at.y - 240), 20) << "not at the cut";
}

TEST_F(CutVegetable, ATargetReachedOnTheSeventhCutStillCountsItsHundredAndTheGameEndsOnce) {
    untilPlaying();
    // Six cuts made, a score of 1790 before the last one.
    std::vector<Cut> cuts = cutToPieces([](int count) {
        if (count == 6) game()->computeCodeSum(1790 - game()->score());
    });
    ASSERT_EQ(cuts.size(), 7u);
    EXPECT_EQ(cuts.back().points, 110) << "the ten that reach the target, and the hundred after the end began";
    EXPECT_EQ(game()->score(), 1900);
    ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 5));

    // Past the time the clock had left: one end, one board, one badge, and the table up once.
    game_->step(60 * (game()->secondsLeft() + 2));
    EXPECT_EQ(game()->phase(), Phase::Result);
    EXPECT_EQ(countOf("ui_tsb.png"), 1);
    EXPECT_EQ(countOf("ui_tsb_wz_1.png"), 1);
    EXPECT_EQ(countOf("ui_tsb_done_1.png"), 1);
    EXPECT_EQ(countOf("qc_bs_51.png"), 1);
    EXPECT_EQ(countOf("qc_tm.png"), 0) << "no time-up after the target";
    EXPECT_NEAR(game()->tableLayer()->getPositionY(), kit::pinnedOrigin(kit::kDesignSize, kit::Pin::LeftBottom).y + 4,
                0.01f);
    EXPECT_EQ(GameSharedService::getGameInstance()->levelScore, 1900);
    EXPECT_EQ(game_->store().at("CURRENT_SCORE"), engine::PlistValue(1900));
}

// Juice and a hit for the juicy kinds, in the juice's own colour; only the flash for the others.
struct KindCase {
    int kind;
    /// The colour of "qc_jz_<colour>_<1 to 3>.png", or 0 for none.
    int juice;
};
constexpr KindCase kKindCases[] = {{1, 7}, {2, 9}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 7}, {8, 0}, {9, 9}, {10, 10}};

TEST_F(CutVegetable, OnlyTheJuicyKindsSplashAndSoundAHit) {
    untilPlaying();
    std::set<int> unseen;
    for (const KindCase& c : kKindCases) unseen.insert(c.kind);
    for (int tries = 0; !unseen.empty() && tries < 3600; ++tries) {
        if (game()->phase() == Phase::Result) {
            game_->step(30);
            ASSERT_TRUE(game_->tap("ui_tsb_retry_1.png"));
            untilPlaying();
        }
        VegetableSprite* target = nullptr;
        for (const auto& v : game()->liveVegetables()) {
            Vec2 at = play().anchorOnScreen(v.get());
            if (v->whole && v->generation == 0 && unseen.contains(v->kind) && at.x > 60 && at.x < 260 && at.y > 60 &&
                at.y < 420) {
                target = v.get();
            }
        }
        if (!target) {
            game_->step();
            continue;
        }
        std::optional<Cut> cut = slash(target);
        if (!cut) continue;
        // Whatever piece the flick cut, its kind decides.
        const KindCase& c = kKindCases[cut->kind - 1];
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        unseen.erase(c.kind);
        EXPECT_EQ(cut->flashes, 1) << "every kind flashes";
        if (!c.juice) {
            EXPECT_TRUE(cut->juice.empty());
            EXPECT_EQ(cut->hits, 0);
            continue;
        }
        EXPECT_EQ(cut->hits, 1);
        ASSERT_EQ(cut->juice.size(), 1u);
        // A moment later the splash shows in full where the cut was.
        game_->step(12);
        bool shown = false;
        for (const auto& sprite : game_->sprites()) {
            if (sprite.node != cut->juice[0].get()) continue;
            shown = true;
            std::string colour = "qc_jz_" + std::to_string(c.juice) + "_";
            EXPECT_TRUE(sprite.picture.starts_with(colour)) << sprite.picture;
            EXPECT_EQ(sprite.opacity, 255);
            EXPECT_NEAR(sprite.center().x, cut->at.x, 0.5f);
            EXPECT_NEAR(sprite.center().y, cut->at.y, 0.5f);
            EXPECT_GT(sprite.box.size.width, 40);
        }
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(unseen.empty()) << unseen.size() << " kinds never cut";
}

TEST_F(CutVegetable, TheBadgeOnTheTableFollowsTheScoreBands) {
    struct Band {
        int score;
        const char* badge;
    };
    constexpr const char* kBadges[] = {"qc_bs_51.png", "qc_bs_52.png", "qc_bs_53.png"};
    for (Band band : {Band{3999, kBadges[0]}, {4000, kBadges[1]}, {5999, kBadges[1]}, {6000, kBadges[2]}}) {
        SCOPED_TRACE(band.score);
        start("PLV_CutVegetable");
        untilPlaying();
        // Far beyond what a game can score; it ends at the target at once.
        game()->computeCodeSum(band.score);
        ASSERT_TRUE(game_->stepUntil([] { return game()->phase() == Phase::Result; }, 5));
        for (const char* badge : kBadges) EXPECT_EQ(countOf(badge), badge == band.badge ? 1 : 0) << badge;
        auto badge = game_->findSprite(band.badge);
        ASSERT_TRUE(badge);
        EXPECT_NEAR(badge->center().x, 160, 0.5f) << "on the middle of the table";
        EXPECT_EQ(GameSharedService::getGameInstance()->levelScore, band.score);
        EXPECT_EQ(game_->store().at("CURRENT_SCORE"), engine::PlistValue(band.score));
    }
}

TEST_F(CutVegetable, TheScreensOfOtherShapesKeepTheHudOnScreen) {
    for (auto [width, height] : {std::pair{640, 854}, std::pair{640, 1422}}) {
        start("PLV_CutVegetable", width, height);
        untilPlaying();
        for (const char* picture : {"ui_zt.png", "qc_sz_sj.png", "ui_jdd.png", "ui_ad.png"}) {
            auto sprite = game_->findSprite(picture);
            ASSERT_TRUE(sprite) << picture;
            float top = 320.0f * static_cast<float>(height) / static_cast<float>(width);
            EXPECT_LE(sprite->box.maxY(), top + 0.5f) << picture << " at " << height;
            EXPECT_GE(sprite->box.minX(), -0.5f) << picture << " at " << height;
        }
    }
}

}  // namespace
