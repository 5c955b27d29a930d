// What the game asks of the device it runs on.
#pragma once

#include <optional>

namespace engine {

enum class LanguageType { English, Japanese, Chinese, French, German, Spanish, Italian, Russian, Korean, Other };

/// The override if one is set, else the language of the environment's locale (LC_ALL, LC_MESSAGES, LANG);
/// English when none is set or it is the plain "C" locale.
[[nodiscard]] LanguageType currentLanguage();
/// The host sets the phone's language here; nullopt goes back to the environment.
void setLanguageOverride(std::optional<LanguageType> language);

inline constexpr int kPlatformAndroid = 3;
inline constexpr int kPlatformIPhone = 4;
inline constexpr int kPlatformIPad = 5;

/// The game is written for the Android phone, on every machine it runs on.
[[nodiscard]] int targetPlatform();

}  // namespace engine
