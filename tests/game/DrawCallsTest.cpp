// A scene draws with the same calls however the child got there: the most draw calls in a frame of each scene of the
// catalogue, and of each game of the mini-games' page played through a restart, are the same when other scenes were
// shown before it as when it is the first thing shown, and at most 16.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/launch/Catalog.h"
#include "drive/Harness.h"

namespace {

constexpr int kMostDrawCalls = 16;
constexpr int kFrames = 60;

/// The same points as a phone's 640x960 and so the same sprites, with a quarter of the pixels to draw.
drive::HarnessOptions at(const std::string& scene) {
    return {.scene = scene, .width = 320, .height = 480};
}

/// The most draw calls of a frame over `frames` frames.
int mostCalls(drive::Harness& game, int frames) {
    int most = 0;
    for (int i = 0; i < frames; ++i) {
        game.step();
        most = std::max(most, game.drawCalls());
    }
    return most;
}

/// What a child does in a scene; the most draw calls of a frame meanwhile.
using Visit = std::function<int(drive::Harness&)>;

int look(drive::Harness& game) {
    return mostCalls(game, kFrames);
}

/// A game through its count-down, a while of play, the pause page's restart, and the new game's count-down.
int playThroughARestart(drive::Harness& game) {
    int most = mostCalls(game, 300);
    EXPECT_TRUE(game.tap("MiniGames/UICommon/pause1.png")) << "the pause button";
    most = std::max(most, mostCalls(game, 30));
    EXPECT_TRUE(game.tap("MiniGames/UICommon/re1.png")) << "the pause page's restart";
    return std::max(most, mostCalls(game, 300));
}

/// The most calls of `scene` shown first, then after `before` were shown, each in a game of its own as a bench runs
/// them one after the other, and as the child reaches it again after a game over.
void expectTheSameCalls(const std::string& scene, const Visit& visit, const std::vector<std::string>& before) {
    int first = 0;
    {
        drive::Harness game(at(scene));
        first = visit(game);
        EXPECT_TRUE(game.errors().empty()) << game.errors().front();
    }
    for (const std::string& other : before) {
        drive::Harness game(at(other));
        game.step(kFrames);
    }
    drive::Harness game(at(scene));
    EXPECT_EQ(visit(game), first) << scene << " after " << testing::PrintToString(before);
    EXPECT_LE(first, kMostDrawCalls) << scene;
}

/// Every scene of the catalogue, those that take a number with 1.
std::vector<std::string> catalogue() {
    std::vector<std::string> names;
    for (const brelo::CatalogEntry& entry : brelo::sceneCatalog()) {
        names.push_back(entry.takesNumber ? entry.name + ":1" : entry.name);
    }
    return names;
}

class CatalogueScene : public testing::TestWithParam<std::string> {};

TEST_P(CatalogueScene, DrawsWithTheSameCallsAfterOtherScenes) {
    // The scene before it in the catalogue, and the dressing level's two pages of clothes.
    const std::vector<std::string> names = catalogue();
    const auto self = std::find(names.begin(), names.end(), GetParam());
    const std::string previous = self == names.begin() ? names.back() : *(self - 1);
    expectTheSameCalls(GetParam(), look, {"PLV_DressGirlScene", previous});
}

std::string sceneName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueScene, testing::ValuesIn(catalogue()), sceneName);

class MiniGame : public testing::TestWithParam<std::string> {};

TEST_P(MiniGame, PlaysThroughARestartWithTheSameCallsAfterOtherGames) {
    // Another game played to its restart, and a level.
    const std::string other =
        GetParam() == "MiniGameFoodTransferScene" ? "MiniGameJumpLadderScene" : "MiniGameFoodTransferScene";
    expectTheSameCalls(GetParam(), playThroughARestart, {other, "PLV_CutVegetable"});
}

INSTANTIATE_TEST_SUITE_P(MainPage, MiniGame,
                         testing::Values("MiniGameFoodTransferScene", "MiniGameChangeColorScene",
                                         "MiniGameGetIcecreamScene", "MiniGameJumpLadderScene"),
                         sceneName);

}  // namespace
