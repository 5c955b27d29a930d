/*
 * Translates the label's own enums into those of kit::PictureText, which does the drawing.
 */
#include "kit/WVImageLabelSprite.h"

WVImageLabelSprite* WVImageLabelSprite::node() {
    return engine::createNode<WVImageLabelSprite>();
}

void WVImageLabelSprite::setTextWithSpace(const std::string& text, float spacing, WVImageLabelSpriteFileType fileType,
                                          WVImageLabelSpriteTextAlignment alignment) {
    using kit::RowAlign;
    // Any value other than left or centre ends up as right.
    RowAlign align = alignment == kWVImageLabelSpriteAlignLeft     ? RowAlign::Left
                     : alignment == kWVImageLabelSpriteAlignCenter ? RowAlign::Centre
                                                                   : RowAlign::Right;
    // Likewise, any type other than kWVImageLabelSpriteFile is taken as a frame.
    setText(text, spacing, fileType == kWVImageLabelSpriteFile ? kit::PictureSource::File : kit::PictureSource::Frame,
            align);
}
