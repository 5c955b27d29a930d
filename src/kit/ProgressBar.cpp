/*
 * Crops a sprite's display frame to the left part of its texture, using a fraction that the caller
 * keeps between 0 and 1.
 */
#include "kit/ProgressBar.h"

#include "kit/SpriteFactory.h"

ProgressBar* ProgressBar::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<ProgressBar>(file);
}

ProgressBar* ProgressBar::initSprite() {
    progressPercent = 0;
    return this;
}

void ProgressBar::setProgressPercent(float fraction) {
    progressPercent = fraction;
    engine::Texture* texture = getTexture();
    if (!texture) return;
    // Measured on the texture, not the current frame, so repeated calls don't shrink the bar
    // further: 200 wide at 0.25 shows 50.
    engine::Size whole = texture->contentSize();
    setDisplayFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, whole.width * fraction, whole.height)));
}
