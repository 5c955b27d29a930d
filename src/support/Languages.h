// Texts of the interface by key, in the device's language: "jp.txt" on a Japanese device, "en.txt" otherwise.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Platform.h"

namespace QZSupports {

class QZLanguages {
public:
    /// The one instance, loaded on first use.
    static QZLanguages* curLanguages();

    /// The text for `key`, or `key` itself (the same pointer) when there is none.
    [[nodiscard]] const char* valueForString(const char* key) const;
    /// Loads the table again for the device's language now.
    void resetCurrentLanguage();

    /// Reads entries of the form "key" = "value"; from `text` into the table, later entries winning.
    void loadFromText(std::string_view text);

private:
    QZLanguages();

    engine::LanguageType language_ = engine::LanguageType::English;
    std::map<std::string, std::string, std::less<>> table_;
};

}  // namespace QZSupports
