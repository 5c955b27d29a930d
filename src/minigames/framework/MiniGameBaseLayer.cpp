/*
 * Turns the back key into a single exit question for the whole scene, and keeps a full-window
 * background whose picture can be changed in place. The file overloads fetch their picture from
 * the texture cache and pass it to the texture overloads, so sizing is written only once.
 */
#include "minigames/framework/MiniGameBaseLayer.h"

#include <optional>

#include "app/services/Bridge.h"
#include "app/services/DesignSize.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"

bool MiniGameBaseLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void MiniGameBaseLayer::keyBackClicked() {
    // A game and its game-over overlay both listen; the player pressed once and sees one dialog.
    static std::optional<unsigned> askedInFrame;
    unsigned frame = engine::Director::instance().getTotalFrames();
    // The stored frame is static, so all layers share it: the second one to hear a press in frame
    // 500 finds 500 and returns.
    if (askedInFrame == frame) return;
    askedInFrame = frame;
    showExitConfirmDlgJNI();
}

MiniGameBgLayer* MiniGameBgLayer::layerWithFile(const std::string& file) {
    return layerWithTexture(engine::TextureCache::instance().addImage(file));
}

MiniGameBgLayer* MiniGameBgLayer::layerWithTexture(engine::Texture* texture) {
    return kit::backgroundLayerWithTexture<MiniGameBgLayer>(texture);
}

void MiniGameBgLayer::setBackground(const std::string& file) {
    setBackground(engine::TextureCache::instance().addImage(file));
}

void MiniGameBgLayer::setBackground(engine::Texture* texture) {
    if (engine::Sprite* background = backgroundSprite(); background && texture) {
        background->setTexture(texture);
        // The rectangle has to follow the new picture's size; the old one would show the wrong
        // part of it.
        background->setTextureRect(engine::Rect({}, texture->contentSize()));
    }
}

engine::Size MiniGameBgLayer::designSize() const {
    return MiniGameUtil::shouldShowHighRetinaImages() ? engine::Size(640, 960) : kMiniGameSizeDevice;
}
