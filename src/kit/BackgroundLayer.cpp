/*
 * Loads a picture through the shared texture cache and centres it over the window; both init
 * methods end in initWithTexture.
 */
#include "kit/BackgroundLayer.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace kit {

bool BackgroundLayer::initWithFile(const std::string& file) {
    return initWithTexture(engine::TextureCache::instance().addImage(file));
}

engine::Texture* BackgroundLayer::getBackgroundTexture() const {
    return background_ ? background_->getTexture() : nullptr;
}

bool BackgroundLayer::initWithTexture(engine::Texture* texture) {
    if (!Layer::init() || !texture) return false;
    background_ = engine::Sprite::createWithTexture(texture);
    if (!background_) return false;
    addChild(background_);
    engine::Size win = engine::Director::instance().getWinSize();
    background_->setPosition(win.width * 0.5f, win.height * 0.5f);
    // The larger ratio wins, so the picture may overhang: for a 320 by 480 design on a 1024 by 768
    // window it is 3.2.
    background_->setScale(fillScale(designSize()));
    return true;
}

}  // namespace kit
