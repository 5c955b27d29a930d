/*
 * Tests the helpers of QZUtility. The plain tests compare results with fixed values and need no
 * setup, while the fixture points the engine's process-wide file lookup at a temporary folder and
 * fixes the language to English. Its tests therefore write their files into that folder before
 * they call the helper that reads them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/Languages.h"
#include "support/Utility.h"

namespace {

using QZSupports::QZUtility;

TEST(Utility, PacksColours) {
    EXPECT_EQ(QZUtility::intToccc3(0x12AB34), (engine::Color3B{0x12, 0xAB, 0x34}));
    // The bits above the lower 24 are dropped, so 0x7F leaves the colour unchanged.
    EXPECT_EQ(QZUtility::intToccc3(0x7F12AB34), (engine::Color3B{0x12, 0xAB, 0x34}));
    EXPECT_EQ(QZUtility::ccc3ToInt({0x12, 0xAB, 0x34}), 0x12AB34);
}

TEST(Utility, ScaleFitShrinksByTheLargerRatioAndGrowsByTheSmaller) {
    // The ratios are 100/200 = 0.5 and 80/100 = 0.8, and the larger wins when both shrink. Below,
    // 2 and 4 give the smaller, 2, and so does the mixed pair 0.5 and 4.
    EXPECT_FLOAT_EQ(QZUtility::scaleFit({200, 100}, {100, 80}), 0.8f);
    EXPECT_FLOAT_EQ(QZUtility::scaleFit({200, 100}, {400, 400}), 2.0f);
    EXPECT_FLOAT_EQ(QZUtility::scaleFit({200, 100}, {100, 400}), 0.5f);
}

TEST(Utility, ComparesVersionsPartByPartWithoutOverflow) {
    const std::string longZeros = "1." + std::string(140, '0') + "2";
    struct Case {
        std::string first, second;
        // The result is the difference of the first parts that differ, not just a sign: "3.0"
        // against "1.9.9" gives 3 - 1 = 2. A difference too large for an int is held at INT_MAX or
        // INT_MIN.
        int expected;
    } cases[] = {
        {"1.10", "1.9", 1},
        {"2", "2.0.0", 0},
        {"1.2.3", "1.2.4", -1},
        {"3.0", "1.9.9", 2},
        {"1..5", "1.5", 0},  // a run of dots is one separator
        {".1.2", "1.2", 0},
        {"1.2.3.9", "1.2.3", 0},  // a fourth part is not read
        {"3x.1beta", "3.1", 0},   // only leading digits count
        {"a.b", "0.0", 0},
        {longZeros, "1.3", -1},  // beyond any fixed buffer
        {"1.5000000000", "1.4999999999", 1},
        {"1.99999999999", "1.0", INT_MAX},
        {"1.0", "1.99999999999", INT_MIN},
        {std::string(300, '9'), std::string(299, '9'), INT_MAX},
        {std::string(300, '9'), std::string(300, '9'), 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(QZUtility::compareVerstionString(test.first, test.second), test.expected)
            << test.first.substr(0, 20) << " against " << test.second.substr(0, 20);
    }
}

TEST(Utility, FileExtensionIsTheLastComponentsLowercased) {
    // A dot in a folder's name does not count, but one that opens the file's name does.
    const std::pair<std::string, std::string> cases[] = {
        {"dir/Icon.PNG", ".png"},     {"pizza.tar.GZ", ".gz"}, {"dir.d/README", ""}, {"", ""},
        {"shots/.Hidden", ".hidden"}, {"end.", "."},
    };
    for (const auto& [path, extension] : cases) EXPECT_EQ(QZUtility::fileExtention(path), extension) << path;
}

class UtilityWithPackage : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(folder.path());
        engine::setLanguageOverride(engine::LanguageType::English);
    }
    void TearDown() override {
        // The override and the texture cache are global and would otherwise carry over into the
        // next test.
        engine::setLanguageOverride(std::nullopt);
        engine::TextureCache::instance().removeAllTextures();
        engine::autoreleasePool::drain();
    }

    void addPicture(const std::string& name, int w, int h) {
        // Four bytes a pixel, all 255: an opaque white picture.
        engine::Image image{w, h, std::vector<unsigned char>(static_cast<std::size_t>(w * h * 4), 255)};
        ASSERT_TRUE(engine::saveImagePng(image, folder / name));
    }

    LogCapture log;
    TempFolder folder;
};

TEST_F(UtilityWithPackage, LocalisedStringsFallBackToTheKey) {
    folder.write("en.txt", "\"Oven\" = \"Oven!\";\n");
    // The reset follows the writing of en.txt, so the lookup below finds the new table.
    QZSupports::QZLanguages::curLanguages()->resetCurrentLanguage();
    EXPECT_STREQ(QZUtility::localizedString("Oven"), "Oven!");
    const char* unknown = "Fridge";
    // On two char pointers this compares addresses: an unknown key comes back as the very pointer
    // passed in.
    EXPECT_EQ(QZUtility::localizedString(unknown), unknown);
}

TEST_F(UtilityWithPackage, MergedSpritesAreCentredOnTheBase) {
    addPicture("plate.png", 40, 20);
    addPicture("slice.png", 10, 10);
    addPicture("olive.png", 4, 4);
    engine::Sprite* merged = QZUtility::mergeSprites("plate.png", {"slice.png", "olive.png"});
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->getChildren().size(), 2u);
    const engine::Size size = merged->getContentSize();
    EXPECT_GT(size.width, 0);
    for (engine::Node* child : merged->getChildren()) {
        // The centre comes from the merged sprite's own size, not from the file's 40 by 20 pixels,
        // so the check does not depend on how pixels map to points.
        EXPECT_EQ(child->getPosition(), (engine::Vec2{size.width / 2, size.height / 2}));
    }
    // A missing base gives null even though the picture to lay on it exists, and logs the one
    // error expected below.
    EXPECT_EQ(QZUtility::mergeSprites("nothing.png", {"slice.png"}), nullptr);
    log.expectOneError("nothing.png");
    engine::autoreleasePool::drain();
}

}  // namespace
