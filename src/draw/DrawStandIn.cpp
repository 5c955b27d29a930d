#include "draw/DrawStandIn.h"

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "kit/QZBgLayer.h"

using namespace engine;

namespace TavrelDraw {

namespace {

constexpr const char* kBackground = "ui_bg_2.jpg";
/// Under everything in the content node while the drawing layer borrows it.
constexpr int kBackgroundZ = -500;
constexpr int kContentZ = 1, kDoodleZ = 100;

struct Piece {
    const char* picture;
    Vec2 at;
};
// The table and the baked pizza of the scene after a level.
constexpr Piece kPieces[] = {{"bj_bj4.png", {160, 240}}, {"js_mb.png", {160, 139.2f}}};

}  // namespace

DrawStandIn* DrawStandIn::create() {
    return createNode<DrawStandIn>();
}

bool DrawStandIn::init() {
    if (!Scene::init()) return false;
    // It starts as the scene after a level does: the pictures that no node holds go first.
    TextureCache::instance().removeUnusedTextures();
    const Size& window = getContentSize();
    background_ = QZBgLayer::layerWithFile(kBackground);
    if (background_) addChild(background_, 0);
    content_ = Node::create();
    content_->setAnchorPoint({0.5f, 0.5f});
    content_->setContentSize(kContentSize);
    content_->setPosition(window.width / 2, window.height / 2);
    for (const Piece& piece : kPieces) {
        if (Sprite* sprite = Sprite::create(piece.picture)) {
            sprite->setPosition(piece.at);
            content_->addChild(sprite);
        }
    }
    addChild(content_, kContentZ);
    doodle_ = Node::create();
    addChild(doodle_, kDoodleZ);
    return true;
}

Node* DrawStandIn::backgroundNode(DrawScene* layer) {
    (void)layer;
    // The whole picture goes with the content, under it.
    if (background_) {
        Ref<Node> keep(background_);
        background_->removeFromParentAndCleanup(true);
        content_->addChild(background_, kBackgroundZ);
    }
    return content_;
}

Node* DrawStandIn::coverDoodleNode(DrawScene* layer) {
    (void)layer;
    return doodle_;
}

void DrawStandIn::didDoodleFinish(Node* background, Node* doodle) {
    if (!background) return;
    Ref<Node> keep(background);
    background->removeFromParentAndCleanup(true);
    background->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background, kContentZ);
    content_ = background;
    if (background_ && background_->getParent() == content_) {
        Ref<Node> keep(background_);
        content_->removeChild(background_, true);
        addChild(background_, kBackgroundZ);
    }
    if (!doodle) return;
    Ref<Node> drawing(doodle);
    doodle->removeFromParentAndCleanup(true);
    doodle->setPosition(content_->getPosition());
    addChild(doodle, kDoodleZ);
    doodle_ = doodle;
    ++visits_;
}

}  // namespace TavrelDraw
