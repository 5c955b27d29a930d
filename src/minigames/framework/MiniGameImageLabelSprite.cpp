/*
 * Puts a memory of the last request in front of the picture text, so that repeating a request
 * costs one comparison. Mapping a character clears that memory, because the same text may then
 * need other pictures.
 */
#include "minigames/framework/MiniGameImageLabelSprite.h"

MiniGameImageLabelSprite* MiniGameImageLabelSprite::node() {
    return engine::createNode<MiniGameImageLabelSprite>();
}

void MiniGameImageLabelSprite::mapTextWithImageName(std::string_view character, std::string picture) {
    PictureText::mapTextWithImageName(character, std::move(picture));
    current_ = false;
}

void MiniGameImageLabelSprite::setTextWithSpace(std::string_view text, float spacing,
                                                MiniGameImageLabelSpriteFileType fileType,
                                                MiniGameImageLabelSpriteTextAlignment alignment) {
    Shown wanted{std::string(text), spacing, fileType, alignment};
    // The flag is needed beside the comparison: on a fresh label shown_ equals a request for empty
    // text with default settings, though nothing has been set yet.
    if (current_ && wanted == shown_) return;
    using kit::RowAlign;
    RowAlign align = alignment == kMiniGameImageLabelLeft     ? RowAlign::Left
                     : alignment == kMiniGameImageLabelCentre ? RowAlign::Centre
                                                              : RowAlign::Right;
    setText(text, spacing, fileType == kMiniGameImageLabelFile ? kit::PictureSource::File : kit::PictureSource::Frame,
            align);
    shown_ = std::move(wanted);
    current_ = true;
}
