// A full-window layer showing one picture, centred and scaled to cover the window for the design it was drawn
// for. The main game's and the mini-games' background layers are this one under their own names.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "kit/Layout.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace kit {

class BackgroundLayer : public engine::Layer {
public:
    using engine::Layer::init;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(engine::Texture* texture);

    /// The picture shown now, or null before init.
    [[nodiscard]] engine::Sprite* backgroundSprite() const { return background_; }
    /// Its texture, or null before init.
    [[nodiscard]] engine::Texture* getBackgroundTexture() const;

protected:
    /// The design whose fill scale the picture takes.
    [[nodiscard]] virtual engine::Size designSize() const { return kDesignSize; }

private:
    engine::Sprite* background_ = nullptr;
};

/// Makes a background layer of type T from a packaged picture, or null.
template <class T>
T* backgroundLayerWithFile(const std::string& file) {
    return engine::createNodeWith<T>([](T* layer, const std::string& picture) { return layer->initWithFile(picture); },
                                     file);
}

template <class T>
T* backgroundLayerWithTexture(engine::Texture* texture) {
    return engine::createNodeWith<T>([](T* layer, engine::Texture* picture) { return layer->initWithTexture(picture); },
                                     texture);
}

}  // namespace kit
