/*
 * Works out the player's language and reports a fixed platform. A language set by the game wins;
 * otherwise the environment's locale decides, with English when no locale is set.
 */
#include "engine/core/Platform.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// The override as the language's value plus one; 0 means none.
std::atomic<int> languageOverride{0};

LanguageType languageOfLocale(std::string_view locale) {
    static constexpr std::array<std::pair<std::string_view, LanguageType>, 9> kPrefixes{{
        {"en", LanguageType::English},
        {"ja", LanguageType::Japanese},
        {"zh", LanguageType::Chinese},
        {"fr", LanguageType::French},
        {"de", LanguageType::German},
        {"es", LanguageType::Spanish},
        {"it", LanguageType::Italian},
        {"ru", LanguageType::Russian},
        {"ko", LanguageType::Korean},
    }};
    // An unset or neutral locale such as "C.UTF-8" means English, while an unlisted one such as
    // "pt_BR" ends as Other.
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return LanguageType::English;
    for (const auto& [prefix, language] : kPrefixes) {
        if (locale.starts_with(prefix)) return language;
    }
    return LanguageType::Other;
}

}  // namespace

LanguageType currentLanguage() {
    if (int chosen = languageOverride.load(); chosen != 0) return static_cast<LanguageType>(chosen - 1);
    // In the usual POSIX order of precedence. The first variable that is not empty decides, even
    // if its language is unlisted.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return languageOfLocale(value);
    }
    return LanguageType::English;
}

void setLanguageOverride(std::optional<LanguageType> language) {
    // The added one keeps a language whose value is 0 distinct from no override.
    languageOverride.store(language ? static_cast<int>(*language) + 1 : 0);
}

int targetPlatform() {
    return kPlatformAndroid;
}

}  // namespace engine
