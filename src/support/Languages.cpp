#include "support/Languages.h"

#include <vector>

#include "engine/core/Files.h"

namespace QZSupports {

namespace {

/// The non-empty pieces of `entry` between double quotes.
std::vector<std::string_view> quotedPieces(std::string_view entry) {
    std::vector<std::string_view> pieces;
    while (!entry.empty()) {
        const auto quote = entry.find('"');
        if (const auto piece = entry.substr(0, quote); !piece.empty()) pieces.push_back(piece);
        if (quote == std::string_view::npos) break;
        entry.remove_prefix(quote + 1);
    }
    return pieces;
}

}  // namespace

QZLanguages::QZLanguages() {
    resetCurrentLanguage();
}

QZLanguages* QZLanguages::curLanguages() {
    static QZLanguages* const instance = new QZLanguages();
    return instance;
}

const char* QZLanguages::valueForString(const char* key) const {
    const auto found = table_.find(std::string_view(key));
    return found == table_.end() || found->second.empty() ? key : found->second.c_str();
}

void QZLanguages::resetCurrentLanguage() {
    table_.clear();
    language_ = engine::currentLanguage();
    const char* file = language_ == engine::LanguageType::Japanese ? "jp.txt" : "en.txt";
    if (const auto bytes = engine::FileUtils::instance().getFileData(file)) {
        loadFromText({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    }
}

// An entry runs from the quote that opens its key to the next semicolon, however long it is: "key" = "value";
// The text between the key and the value is skipped, and an empty key or value stores nothing.
void QZLanguages::loadFromText(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const auto quote = text.find('"', position);
        if (quote == std::string_view::npos || quote + 1 == text.size()) break;
        if (text[quote + 1] == ';') {
            position = quote + 2;
            continue;
        }
        const auto end = text.find(';', quote + 1);
        const auto entry = text.substr(quote + 1, end == std::string_view::npos ? end : end - quote - 1);
        position = end == std::string_view::npos ? text.size() : end + 1;
        if (const auto pieces = quotedPieces(entry); pieces.size() >= 3) {
            table_.insert_or_assign(std::string(pieces[0]), std::string(pieces[2]));
        }
    }
}

}  // namespace QZSupports
