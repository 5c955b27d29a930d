// The drawing module's fixed content: the pen colours, the two-colour pairs, the colour pen's palette, the stamps,
// and the tables of a colouring book that no page of the game shows yet.
#pragma once

#include <string>
#include <vector>

#include "draw/VQSingleton.h"
#include "engine/core/Geometry.h"

namespace TavrelDraw {

using Color = engine::Color3B;

struct NormalPenFile {
    Color color;
};
struct LightPenFile {
    Color color;
};
struct DoubleColorPenFile {
    Color outsideColor;
    Color insideColor;
};
struct ChalkPenFile {
    Color color;
};
struct StampFile {
    std::string fileName;
};
struct Card {
    int bookNumber = 0;
    int cardNumber = 0;
    /// 0 for the first three books, 1 for the others.
    int kind = 0;
    std::string cardPicture;
    std::string framesFile;
    /// Full paths.
    std::string secondFile;
    std::string thirdFile;
};
struct Book {
    int number = 0;
    std::string name;
    std::string coverPicture;
    std::vector<Card> cards;
};

class ResourcesLoader {
public:
    static constexpr int kColorCount = 24;
    static constexpr int kStampCount = 24;

    [[nodiscard]] const std::vector<Color>& getUsedColors() const { return usedColors; }
    /// Outside colour first.
    [[nodiscard]] const std::vector<DoubleColorPenFile>& getDoubleColors() const { return doubleColors; }
    [[nodiscard]] const std::vector<NormalPenFile>& getNormalPenFiles() const { return normalPenFiles; }
    [[nodiscard]] const std::vector<LightPenFile>& getLightPenFiles() const { return lightPenFiles; }
    [[nodiscard]] const std::vector<DoubleColorPenFile>& getDoubleColorPenFiles() const { return doubleColorPenFiles; }
    [[nodiscard]] const std::vector<ChalkPenFile>& getChalkPenFiles() const { return chalkPenFiles; }
    [[nodiscard]] const std::vector<StampFile>& getStampFiles() const { return stampFiles; }
    [[nodiscard]] const std::vector<Book>& getBooks() const { return books; }
    [[nodiscard]] const std::vector<Color>& getRandomColors() const { return randomColors; }

    /// The pen colour at `index`, held to the table's ends.
    [[nodiscard]] Color getUsedColorAtIndex(int index) const;
    /// A colour of the palette, never the one the last call gave.
    [[nodiscard]] Color randomColor();

private:
    friend class VQSingleton<ResourcesLoader>;
    ResourcesLoader();
    void loadBooks();

    std::vector<Color> usedColors;
    std::vector<DoubleColorPenFile> doubleColors;
    std::vector<Color> randomColors;
    std::vector<NormalPenFile> normalPenFiles;
    std::vector<LightPenFile> lightPenFiles;
    std::vector<DoubleColorPenFile> doubleColorPenFiles;
    std::vector<ChalkPenFile> chalkPenFiles;
    std::vector<StampFile> stampFiles;
    std::vector<Book> books;
    int lastRandomIndex_ = 0;
};

/// The shared loader.
[[nodiscard]] inline ResourcesLoader& resources() {
    return *VQSingleton<ResourcesLoader>::instance();
}

}  // namespace TavrelDraw
