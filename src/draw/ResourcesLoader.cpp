/*
 * Fills the drawing module's tables in the constructor from the constants below: colours are
 * copied into lists for the kinds of pen, stamp names are counted out, and loadBooks builds the
 * file names of each book's eight cards. After that the lists stay as they are, and only
 * randomColor changes state, by remembering its last index. Pen colours and two-colour pairs are
 * matched by position, so the two tables must keep the same order.
 */
#include "draw/ResourcesLoader.h"

#include <algorithm>
#include <array>

#include "engine/core/Files.h"
#include "engine/core/Random.h"

namespace TavrelDraw {

namespace {

constexpr std::array<Color, ResourcesLoader::kColorCount> kUsedColors{{
    {0, 0, 0},     {255, 255, 255}, {127, 127, 127}, {196, 0, 0},   {121, 1, 1},   {255, 99, 161},
    {0, 120, 255}, {0, 18, 255},    {78, 0, 255},    {144, 0, 255}, {255, 0, 210}, {246, 120, 254},
    {0, 198, 255}, {133, 236, 255}, {95, 255, 182},  {0, 255, 42},  {19, 185, 1},  {0, 111, 29},
    {255, 0, 0},   {255, 120, 0},   {255, 180, 0},   {255, 222, 0}, {252, 255, 0}, {228, 255, 0},
}};

// Each pair is outside, then inside. From index 3 on, the inside is the plain colour at the same
// index of kUsedColors; the first three pairs differ from it.
constexpr std::array<DoubleColorPenFile, ResourcesLoader::kColorCount> kDoubleColors{{
    {{0, 0, 0}, {255, 255, 255}},   {{230, 230, 230}, {127, 127, 127}}, {{255, 255, 255}, {0, 0, 0}},
    {{255, 233, 0}, {196, 0, 0}},   {{203, 253, 0}, {121, 1, 1}},       {{255, 250, 199}, {255, 99, 161}},
    {{255, 252, 0}, {0, 120, 255}}, {{0, 251, 255}, {0, 18, 255}},      {{12, 255, 0}, {78, 0, 255}},
    {{216, 255, 0}, {144, 0, 255}}, {{255, 222, 159}, {255, 0, 210}},   {{225, 254, 182}, {246, 120, 254}},
    {{3, 33, 100}, {0, 198, 255}},  {{0, 78, 255}, {133, 236, 255}},    {{42, 2, 254}, {95, 255, 182}},
    {{22, 1, 134}, {0, 255, 42}},   {{255, 246, 0}, {19, 185, 1}},      {{0, 254, 191}, {0, 111, 29}},
    {{246, 254, 0}, {255, 0, 0}},   {{122, 253, 0}, {255, 120, 0}},     {{255, 0, 0}, {255, 180, 0}},
    {{0, 0, 0}, {255, 222, 0}},     {{0, 78, 255}, {252, 255, 0}},      {{162, 0, 255}, {228, 255, 0}},
}};

// A hue circle.
constexpr std::array<Color, 21> kRandomColors{{
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0}, {0, 255, 0}, {0, 255, 72}, {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255}, {0, 0, 255}, {72, 0, 255}, {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72}, {255, 0, 0}, {255, 72, 0}, {255, 145, 0},
}};

struct BookSource {
    const char* name;
    /// For the first three books, the codes of their eight cards; the others keep a folder per card.
    std::array<const char*, 8> codes;
    // Read only for books 4 and up; codedFiles spells out the other folders itself.
    const char* folder;
};

// The position sets the book number, and loadBooks takes coded names for numbers up to 3, so a row
// moved across that border would get the wrong kind of path. The empty code lists hold null
// pointers, which must not reach codedFiles.
constexpr std::array<BookSource, 7> kBooks{{
    {"Cars", {"1-1", "3-1", "3-4", "4-2", "5-1", "5-2", "5-5", "6-3"}, "cars"},
    {"Girls", {"2-4", "2-3", "2-2", "2-1", "1-5", "1-4", "1-3", "1-2"}, "girls"},
    {"Dogs", {"1-2", "1-4", "2-5", "3-3", "3-5", "4-3", "5-2", "6-1"}, "dogs"},
    {"Cats", {}, "cat"},
    {"Kids", {}, "kids"},
    {"Animals", {}, "animals"},
    {"Fruits", {}, "fruits"},
}};

std::string underscored(std::string code) {
    std::replace(code.begin(), code.end(), '-', '_');
    return code;
}

/// The three files of a card of the first three books, which name them by code.
std::array<std::string, 3> codedFiles(int book, const std::string& code) {
    const std::string root = "ColoringRes/";
    switch (book) {
        // Only the mask file takes underscores: code 3-1 gives car3-1.plist, car_3_1.plist and
        // c3-1-bottom.png.
        case 1:
            return {root + "cars/frames/car" + code + ".plist", root + "cars/mask/car_" + underscored(code) + ".plist",
                    root + "cars/gray/c" + code + "-bottom.png"};
        case 2:
            return {root + "girls/frames/girl" + code + ".plist",
                    root + "girls/mask/girl_" + underscored(code) + ".plist",
                    root + "girls/gray/gz" + code + "-bottom.png"};
        default:
            return {root + "dogs/frames/g" + code + ".plist", root + "dogs/mask/dog_" + underscored(code) + ".plist",
                    root + "dogs/gray/g" + code + "-bottom.png"};
    }
}

}  // namespace

ResourcesLoader::ResourcesLoader()
    : usedColors(kUsedColors.begin(), kUsedColors.end()),
      doubleColors(kDoubleColors.begin(), kDoubleColors.end()),
      randomColors(kRandomColors.begin(), kRandomColors.end()) {
    for (const Color& color : usedColors) {
        normalPenFiles.push_back({color});
        lightPenFiles.push_back({color});
        chalkPenFiles.push_back({color});
    }
    doubleColorPenFiles = doubleColors;
    // Files count from 1 while the list counts from 0, so index 23 is stamp_24.png.
    for (int number = 1; number <= kStampCount; ++number) {
        stampFiles.push_back({"stamp_" + std::to_string(number) + ".png"});
    }
    loadBooks();
}

void ResourcesLoader::loadBooks() {
    engine::FileUtils& files = engine::FileUtils::instance();
    for (int i = 1; i <= static_cast<int>(kBooks.size()); ++i) {
        const BookSource& source = kBooks[static_cast<size_t>(i - 1)];
        Book book{i, source.name, "coloring/book/book_" + std::to_string(i) + ".png", {}};
        for (int j = 1; j <= 8; ++j) {
            std::array<std::string, 3> names;
            if (i <= 3) {
                names = codedFiles(i, source.codes[static_cast<size_t>(j - 1)]);
            } else {
                // Book 4, card 2 gives the folder ColoringRes/cat/2/; the three file names are the
                // same in each such folder.
                std::string folder = std::string("ColoringRes/") + source.folder + "/" + std::to_string(j) + "/";
                names = {folder + "frames.plist", folder + "x.png", folder + "g.png"};
            }
            // The order follows Card's fields: the frames file keeps its relative name, and the
            // other two are resolved to full paths here.
            book.cards.push_back({i, j, i <= 3 ? 0 : 1,
                                  "coloring/card/" + std::to_string(i) + "/" + std::to_string(j) + ".png", names[0],
                                  files.fullPathForFilename(names[1]), files.fullPathForFilename(names[2])});
        }
        books.push_back(std::move(book));
    }
}

Color ResourcesLoader::getUsedColorAtIndex(int index) const {
    // An index of -1 gives the first colour, and 30 gives the last one, at index 23.
    return usedColors[static_cast<size_t>(std::clamp(index, 0, kColorCount - 1))];
}

Color ResourcesLoader::randomColor() {
    auto size = static_cast<int>(randomColors.size());
    auto index = static_cast<int>(engine::lrand48() % size);
    // A repeat moves on to the next colour, wrapping from 20 to 0. As the last index starts at 0,
    // the first call never gives the first colour.
    if (index == lastRandomIndex_) index = (index + 1) % size;
    lastRandomIndex_ = index;
    return randomColors[static_cast<size_t>(index)];
}

}  // namespace TavrelDraw
