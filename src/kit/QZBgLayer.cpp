/*
 * Makes background layers through the kit's shared factories and swaps the picture of an existing
 * one. A file goes through the texture cache to the texture overload, where a null texture keeps
 * the current picture.
 */
#include "kit/QZBgLayer.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

QZBgLayer* QZBgLayer::layerWithFile(const std::string& file) {
    return kit::backgroundLayerWithFile<QZBgLayer>(file);
}

QZBgLayer* QZBgLayer::layerWithTexture(engine::Texture* texture) {
    return kit::backgroundLayerWithTexture<QZBgLayer>(texture);
}

void QZBgLayer::setBackground(const std::string& file) {
    setBackground(engine::TextureCache::instance().addImage(file));
}

void QZBgLayer::setBackground(engine::Texture* texture) {
    if (engine::Sprite* background = backgroundSprite(); background && texture) background->setTexture(texture);
}
