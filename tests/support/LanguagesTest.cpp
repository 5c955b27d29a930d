/*
 * Checks how translated texts are chosen, parsed and looked up. Each test writes language files
 * into a temporary folder that serves as the resource root, and load then forces a device language
 * and makes the shared QZLanguages object read its file again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/TempFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "support/Languages.h"

namespace {

using QZSupports::QZLanguages;

class Languages : public testing::Test {
protected:
    void SetUp() override {
        // "Chalk!" differs from its key, so a test can tell a text read from this file from a key
        // handed back. "Stamp" has an entry with an empty text.
        folder.write("en.txt", "\"Pencil\" = \"Pencil\";\n\"Chalk\" = \"Chalk!\";\n\"Stamp\" = \"\";\n");
        folder.write("jp.txt", "\"Pencil\" = \"えんぴつ\";\n\"Chalk\" = \"チョーク\";\n");
        engine::FileUtils::instance().setResourceRoot(folder.path());
    }
    // The override is global and would otherwise carry over into later tests.
    void TearDown() override { engine::setLanguageOverride(std::nullopt); }

    static QZLanguages& load(engine::LanguageType language) {
        // Set before the reset, which reads the file for the language in force. The object is
        // shared, so a later load also changes what earlier references see.
        engine::setLanguageOverride(language);
        QZLanguages* strings = QZLanguages::curLanguages();
        strings->resetCurrentLanguage();
        return *strings;
    }

    TempFolder folder;
};

TEST_F(Languages, AJapaneseDeviceReadsTheJapaneseFileAndEveryOtherTheEnglish) {
    EXPECT_STREQ(load(engine::LanguageType::Japanese).valueForString("Chalk"), "チョーク");
    for (auto other : {engine::LanguageType::Korean, engine::LanguageType::Chinese, engine::LanguageType::German,
                       engine::LanguageType::English}) {
        EXPECT_STREQ(load(other).valueForString("Chalk"), "Chalk!");
    }
}

TEST_F(Languages, AKeyWithoutATextIsItsOwnText) {
    const QZLanguages& strings = load(engine::LanguageType::English);
    const char* key = "Two-color pen";
    // Compares pointers, not text: without a translation the caller gets back the very pointer it
    // passed in.
    EXPECT_EQ(strings.valueForString(key), key);
    const char* stamp = "Stamp";
    EXPECT_EQ(strings.valueForString(stamp), stamp);
}

TEST_F(Languages, AMissingFileLeavesEveryKeyUntranslated) {
    engine::FileUtils::instance().setResourceRoot(folder / "nowhere");
    const char* key = "Pencil";
    EXPECT_EQ(load(engine::LanguageType::English).valueForString(key), key);
}

TEST_F(Languages, ReadsEntriesAsTheFilesWriteThem) {
    // Among the rules shown: the last of two equal keys wins, a semicolon ends an entry even
    // inside quotes, and an entry without an equals sign gives no text.
    const struct {
        const char* text;
        const char* key;
        const char* expected;
    } cases[] = {
        {"\"a\" = \"first\";\n\"a\" = \"second\";", "a", "second"},
        {"\"a\"=\"tight\";", "a", "tight"},
        {"\"a\"\"b\";", "a", "a"},
        {"// notes without quotes\n\"a\" = \"b\"; \"c\" = \"d\";", "c", "d"},
        {"\"a\" = \"cut; here\";", "a", "cut"},
        {"\";\"a\" = \"after an empty pair\";", "a", "after an empty pair"},
        {"\"a\" = \"no semicolon at the end\"", "a", "no semicolon at the end"},
        {"\"a\" = \"b\";\"", "a", "b"},
        {"\"", "a", "a"},
    };
    for (const auto& c : cases) {
        folder.write("en.txt", c.text);
        EXPECT_STREQ(load(engine::LanguageType::English).valueForString(c.key), c.expected) << c.text;
    }
}

TEST_F(Languages, AnEntryOfAnyLengthIsReadWhole) {
    for (const std::size_t length : {10'230u, 10'240u, 10'241u, 100'000u}) {
        const std::string value(length, 'v');
        folder.write("en.txt", "\"long\" = \"" + value + "\";\n\"next\" = \"after\";");
        const QZLanguages& strings = load(engine::LanguageType::English);
        EXPECT_EQ(strings.valueForString("long"), value) << length;
        // Finding the entry after the long one shows that reading went on at the right place.
        EXPECT_STREQ(strings.valueForString("next"), "after") << length;
    }
}

}  // namespace
