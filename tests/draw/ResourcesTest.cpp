// The drawing module's fixed content, read against the numbers the pens are made of: the pen colours, the pairs of
// the two-colour pen, the colour pen's palette and its rule never to give the same colour twice running, the
// colouring books, and the 24 stamps, which are frames of the stamp sheet and all show in the stamps menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "DrawStage.h"
#include "draw/ResourcesLoader.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

namespace {

using drawtest::DrawStage;
using TavrelDraw::Color;

struct PenColour {
    size_t index;
    Color colour;
};
struct Pair {
    size_t index;
    Color outside, inside;
};

/// A list of colours holds `entries` at their indices.
void expectColours(const std::vector<Color>& list, std::initializer_list<PenColour> entries, const char* what) {
    for (PenColour entry : entries) EXPECT_EQ(list[entry.index], entry.colour) << what << " " << entry.index;
}

/// The colours of a pen's list of files, in order.
template <typename File>
std::vector<Color> coloursOf(const std::vector<File>& files) {
    std::vector<Color> colours;
    for (const File& file : files) colours.push_back(file.color);
    return colours;
}

TEST(Resources, ThePenColoursThePairsAndThePaletteHoldTheirNumbers) {
    DrawStage stage;
    const TavrelDraw::ResourcesLoader& loader = TavrelDraw::resources();

    const auto pens = {PenColour{0, {0, 0, 0}}, {3, {196, 0, 0}},   {8, {78, 0, 255}},   {9, {144, 0, 255}},
                       {13, {133, 236, 255}},   {17, {0, 111, 29}}, {22, {252, 255, 0}}, {23, {228, 255, 0}}};
    for (const auto& [what, list] : {std::pair{"pen colour", loader.getUsedColors()},
                                     {"pencil", coloursOf(loader.getNormalPenFiles())},
                                     {"highlighter", coloursOf(loader.getLightPenFiles())},
                                     {"chalk", coloursOf(loader.getChalkPenFiles())}}) {
        ASSERT_EQ(list.size(), 24u) << what;
        expectColours(list, pens, what);
    }

    ASSERT_EQ(loader.getDoubleColors().size(), 24u);
    ASSERT_EQ(loader.getDoubleColorPenFiles().size(), 24u);
    // Pair 2 is pair 0 the other way round: a white outline round a black core.
    for (Pair pair : {Pair{0, {0, 0, 0}, {255, 255, 255}},
                      {2, {255, 255, 255}, {0, 0, 0}},
                      {5, {255, 250, 199}, {255, 99, 161}},
                      {12, {3, 33, 100}, {0, 198, 255}},
                      {13, {0, 78, 255}, {133, 236, 255}},
                      {21, {0, 0, 0}, {255, 222, 0}},
                      {23, {162, 0, 255}, {228, 255, 0}}}) {
        SCOPED_TRACE(pair.index);
        for (const auto* pairs : {&loader.getDoubleColors(), &loader.getDoubleColorPenFiles()}) {
            EXPECT_EQ((*pairs)[pair.index].outsideColor, pair.outside);
            EXPECT_EQ((*pairs)[pair.index].insideColor, pair.inside);
        }
    }

    ASSERT_EQ(loader.getRandomColors().size(), 21u);
    expectColours(loader.getRandomColors(),
                  {{0, {255, 218, 0}},
                   {1, {218, 255, 0}},
                   {7, {0, 255, 218}},
                   {11, {0, 0, 255}},
                   {15, {255, 0, 218}},
                   {18, {255, 0, 0}},
                   {20, {255, 145, 0}}},
                  "palette colour");
}

TEST(Resources, TheColouringBooksHoldTheirNamesPicturesAndFiles) {
    DrawStage stage;
    const auto& books = TavrelDraw::resources().getBooks();
    ASSERT_EQ(books.size(), 7u);
    const char* names[] = {"Cars", "Girls", "Dogs", "Cats", "Kids", "Animals", "Fruits"};
    for (size_t i = 0; i < books.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(books[i].number, number);
        EXPECT_EQ(books[i].name, names[i]);
        EXPECT_EQ(books[i].coverPicture, "coloring/book/book_" + std::to_string(number) + ".png");
        ASSERT_EQ(books[i].cards.size(), 8u);
        for (size_t j = 0; j < 8; ++j) {
            const TavrelDraw::Card& card = books[i].cards[j];
            EXPECT_EQ(card.bookNumber, number);
            EXPECT_EQ(card.cardNumber, static_cast<int>(j) + 1);
            EXPECT_EQ(card.kind, number <= 3 ? 0 : 1);
            EXPECT_EQ(card.cardPicture,
                      "coloring/card/" + std::to_string(number) + "/" + std::to_string(j + 1) + ".png");
        }
    }

    // A few cards' three files, the second and third as full paths.
    struct Files {
        size_t book, card;
        const char *frames, *second, *third;
    };
    auto endsWith = [](const std::string& path, const std::string& tail) {
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (Files files :
         {Files{0, 1, "ColoringRes/cars/frames/car3-1.plist", "ColoringRes/cars/mask/car_3_1.plist",
                "ColoringRes/cars/gray/c3-1-bottom.png"},
          {1, 4, "ColoringRes/girls/frames/girl1-5.plist", "ColoringRes/girls/mask/girl_1_5.plist",
           "ColoringRes/girls/gray/gz1-5-bottom.png"},
          {2, 7, "ColoringRes/dogs/frames/g6-1.plist", "ColoringRes/dogs/mask/dog_6_1.plist",
           "ColoringRes/dogs/gray/g6-1-bottom.png"},
          {3, 2, "ColoringRes/cat/3/frames.plist", "ColoringRes/cat/3/x.png", "ColoringRes/cat/3/g.png"},
          {6, 7, "ColoringRes/fruits/8/frames.plist", "ColoringRes/fruits/8/x.png", "ColoringRes/fruits/8/g.png"}}) {
        const TavrelDraw::Card& card = books[files.book].cards[files.card];
        SCOPED_TRACE(card.framesFile);
        EXPECT_EQ(card.framesFile, files.frames);
        EXPECT_TRUE(endsWith(card.secondFile, files.second)) << card.secondFile;
        EXPECT_TRUE(endsWith(card.thirdFile, files.third)) << card.thirdFile;
    }
}

TEST(Resources, TheColourPenNeverGivesTheSameColourTwiceRunning) {
    DrawStage stage;
    TavrelDraw::ResourcesLoader& loader = TavrelDraw::resources();
    const std::vector<Color>& palette = loader.getRandomColors();
    ASSERT_EQ(palette.size(), 21u);
    auto indexOf = [&](Color colour) {
        return static_cast<long>(std::find(palette.begin(), palette.end(), colour) - palette.begin());
    };

    // The draws the pen will make, known in advance from the same seed.
    constexpr int kDraws = 2000;
    constexpr std::uint64_t kSeed = 7;
    std::vector<long> draws;
    engine::seedRandom(kSeed);
    for (int i = 0; i < kDraws; ++i) draws.push_back(engine::lrand48() % 21);
    engine::seedRandom(kSeed);

    // What came before this test is not known: the first colour is the draw, or the one after it.
    long last = indexOf(loader.randomColor());
    EXPECT_TRUE(last == draws[0] || last == (draws[0] + 1) % 21) << last;
    int repeats = 0, wraps = 0, wrong = 0;
    for (int i = 1; i < kDraws; ++i) {
        long got = indexOf(loader.randomColor());
        long want = draws[static_cast<size_t>(i)];
        if (want == last) {
            // The draw would repeat the colour: the next one round the circle, 0 after 20.
            ++repeats;
            wraps += want == 20;
            want = want == 20 ? 0 : want + 1;
        }
        if (got != want || got == last) {
            if (wrong++ == 0) ADD_FAILURE() << "draw " << i << ": colour " << got << " after " << last;
        }
        last = got;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(repeats, 20) << "the seed tries the rule often";
    EXPECT_GT(wraps, 0) << "and 20 after 20 at least once";
}

TEST(Resources, TheTwentyFourStampsAreFramesOfTheStampSheetAndAllShowInTheMenu) {
    DrawStage stage;
    const auto& stamps = TavrelDraw::resources().getStampFiles();
    ASSERT_EQ(stamps.size(), 24u);
    // Opened by touch on the stamp button.
    auto button = stage.game->findSprite("stamp_1.png");
    ASSERT_TRUE(button);
    stage.game->tap(button->center());
    stage.game->step(30);
    for (int number = 1; number <= 24; ++number) {
        std::string name = "stamp_" + std::to_string(number) + ".png";
        EXPECT_EQ(stamps[static_cast<size_t>(number - 1)].fileName, name);
        EXPECT_TRUE(engine::SpriteFrameCache::instance().spriteFrameByName(name)) << name << " in the sheet";
        auto cell = stage.game->findSprite(name, number == 1 ? 1 : 0);
        ASSERT_TRUE(cell) << name << " in the menu";
        EXPECT_TRUE(engine::Rect(0, 0, 320, 480).containsPoint(cell->center())) << name << " on screen";
    }
    EXPECT_EQ(stage.game->errors(), std::vector<std::string>{});
}

}  // namespace
