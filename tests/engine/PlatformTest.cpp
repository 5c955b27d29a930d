/*
 * Checks how the engine's language follows from the locale variables of the environment, and that
 * the target platform is Android. One loop runs through the locales, after which an override set
 * in code must win over the environment until it is cleared.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Platform.h"

namespace {

using engine::LanguageType;

TEST(Platform, LanguageComesFromTheLocaleUnlessOverridden) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        LanguageType expected;
    };
    // The last rows show the precedence: LC_ALL beats LC_MESSAGES, which beats LANG, and an empty
    // string counts as not set.
    for (Case locale : {
             Case{nullptr, nullptr, "ja_JP.UTF-8", LanguageType::Japanese},
             Case{nullptr, nullptr, "en_GB.UTF-8", LanguageType::English},
             Case{nullptr, nullptr, "zh_CN", LanguageType::Chinese},
             Case{nullptr, nullptr, "ko_KR.UTF-8", LanguageType::Korean},
             Case{nullptr, nullptr, "pt_BR.UTF-8", LanguageType::Other},
             Case{nullptr, nullptr, "C.UTF-8", LanguageType::English},
             Case{nullptr, nullptr, nullptr, LanguageType::English},
             Case{nullptr, "de_DE", "ja_JP", LanguageType::German},
             Case{"fr_FR", "de_DE", "ja_JP", LanguageType::French},
             Case{"", "", "ja_JP", LanguageType::Japanese},
         }) {
        SCOPED_TRACE(locale.lang ? locale.lang : "(none)");
        const std::pair<const char*, const char*> variables[] = {
            {"LC_ALL", locale.lcAll}, {"LC_MESSAGES", locale.lcMessages}, {"LANG", locale.lang}};
        // A null entry must be unset, not skipped, or the value of the previous case would leak
        // into this one. The 1 lets setenv overwrite.
        for (auto [name, value] : variables) value ? setenv(name, value, 1) : unsetenv(name);
        EXPECT_EQ(engine::currentLanguage(), locale.expected);
    }
    engine::setLanguageOverride(LanguageType::Japanese);
    setenv("LC_ALL", "en_US", 1);
    EXPECT_EQ(engine::currentLanguage(), LanguageType::Japanese);
    // With the override gone the environment counts again, and LC_ALL, set to en_US above, beats
    // the ja_JP still in LANG.
    engine::setLanguageOverride(std::nullopt);
    EXPECT_EQ(engine::currentLanguage(), LanguageType::English);
}

TEST(Platform, IsThePhone) {
    EXPECT_EQ(engine::targetPlatform(), engine::kPlatformAndroid);
    EXPECT_EQ(engine::kPlatformAndroid, 3);
}

}  // namespace
