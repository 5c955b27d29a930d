/*
 * Turns a string into a row of sprites. Pictures are registered per character in a map first, and
 * setText then looks each character up, builds a sprite for each hit and lays the sprites out from
 * left to right. Every call rebuilds the row from nothing, so a picture mapped later shows only
 * after the next setText.
 */
#include "kit/PictureText.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace kit {

void PictureText::mapTextWithImageName(std::string_view character, std::string picture) {
    pictures_.insert_or_assign(std::string(character), std::move(picture));
}

void PictureText::setText(std::string_view text, float spacing, PictureSource source, RowAlign align) {
    letters_.clear();
    removeAllChildrenWithCleanup(true);

    std::string unmapped;
    float total = 0;
    // The lookup takes one byte at a time, so only one-byte keys can match. Misses are gathered so
    // that a single warning names them all.
    for (char character : text) {
        auto picture = pictures_.find(std::string_view(&character, 1));
        if (picture == pictures_.end()) {
            unmapped += character;
            continue;
        }
        engine::Sprite* letter = source == PictureSource::File
                                     ? engine::Sprite::create(picture->second)
                                     : engine::Sprite::createWithSpriteFrameName(picture->second);
        if (!letter) continue;
        letters_.emplace_back(letter);
        total += spacing + letter->getContentSize().width;
    }
    if (!unmapped.empty()) engine::logWarning("No picture for \"", unmapped, "\" in \"", text, "\"; left out");

    setAnchorPoint({0, 0});
    // Three letters 10 wide with spacing 2 give a total of 36; centred, the offset is -18 and the
    // letters start at -18, -6 and 6.
    float offset = align == RowAlign::Left ? 0 : align == RowAlign::Centre ? -total / 2 : -total;
    for (size_t i = 0; i < letters_.size(); ++i) {
        engine::Sprite* letter = letters_[i].get();
        letter->setAnchorPoint({0, 0});
        // Each letter stands as if those before it were as wide as itself: right for the equal widths of a digit set.
        letter->setPosition(static_cast<float>(i) * (spacing + letter->getContentSize().width) + offset, 0);
        addChild(letter, 0);
    }
}

}  // namespace kit
