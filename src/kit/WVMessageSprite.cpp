/*
 * Builds a picture with a caption child and fades the two together. The picture has to be loaded
 * before the caption is made, because its size sets the caption's box; both texts and later
 * changes go through the language table by key.
 */
#include "kit/WVMessageSprite.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "support/Languages.h"

namespace {

constexpr float kFontSize = 20;
constexpr engine::Color3B kInk{104, 81, 51};
constexpr float kFade = 0.3f;

std::string localised(const std::string& key) {
    return QZSupports::QZLanguages::curLanguages()->valueForString(key.c_str());
}

}  // namespace

WVMessageSprite* WVMessageSprite::spriteWithImageAndText(const std::string& pictureFile, const std::string& textKey) {
    return engine::createNodeWith<WVMessageSprite>(
        [&](WVMessageSprite* sprite) { return sprite->initWithFile(pictureFile) && sprite->initWithText(textKey); });
}

bool WVMessageSprite::initWithText(const std::string& textKey) {
    engine::Size size = getContentSize();
    // The box leaves 30 free at each side and 10 above and below: a 200 x 100 picture gives a box
    // of 140 x 80.
    caption_ = engine::Label::create(localised(textKey), "Aria", kFontSize, {size.width - 60, size.height - 20},
                                     engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    if (!caption_) return false;
    caption_->setColor(kInk);
    caption_->setPosition(size.width / 2, size.height / 2);
    addChild(caption_);
    return true;
}

void WVMessageSprite::setText(const std::string& textKey) {
    if (caption_) caption_->setString(localised(textKey));
}

void WVMessageSprite::fadeIn() {
    runAction(engine::fadeIn(kFade));
    // The caption gets an action of its own with the same duration, which keeps it in step with
    // the picture.
    if (caption_) caption_->runAction(engine::fadeIn(kFade));
}

void WVMessageSprite::fadeOut() {
    runAction(engine::fadeOut(kFade));
    if (caption_) caption_->runAction(engine::fadeOut(kFade));
}
