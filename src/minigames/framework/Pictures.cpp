/*
 * Builds scene objects from picture names: names of shared pictures go through getUICommonPath,
 * while flipBook takes the folder as a function and showPicture a finished path. The builders
 * leave placing to addAt, which accepts a null child, so the result of commonSprite can be handed
 * straight to it.
 */
#include "minigames/framework/Pictures.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"

namespace minigames {

engine::Sprite* commonSprite(std::string_view file) {
    return engine::Sprite::create(MiniGameUtil::getUICommonPath(file));
}

engine::MenuItemImage* commonButton(std::string_view normal, std::string_view selected,
                                    engine::MenuItem::Callback action) {
    return engine::MenuItemImage::create(MiniGameUtil::getUICommonPath(normal), MiniGameUtil::getUICommonPath(selected),
                                         std::move(action));
}

// If the picture does not load, the sprite keeps what it was showing. The rectangle is set along
// with the texture, so no size from an earlier picture is carried over.
void showPicture(engine::Sprite* sprite, const std::string& path) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(path);
    if (!sprite || !texture) return;
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect({}, texture->contentSize()));
}

engine::Animation* flipBook(MiniGamePath folder, std::initializer_list<std::string_view> files, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (std::string_view file : files) animation->addSpriteFrameWithFileName(folder(file));
    animation->setDelayPerUnit(delay);
    return animation;
}

MiniGameImageLabelSprite* numberLabel(const std::string& prefix, int n) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    // Ten digits and the minus sign are all that std::to_string can give for an int: -120 is shown
    // as the pictures for "-", "1", "2" and "0".
    for (char digit = '0'; digit <= '9'; ++digit) {
        label->mapTextWithImageName(std::string(1, digit), MiniGameUtil::getUICommonPath(prefix + digit + ".png"));
    }
    label->mapTextWithImageName("-", MiniGameUtil::getUICommonPath(prefix + "minus.png"));
    label->setTextWithSpace(std::to_string(n), 0, kMiniGameImageLabelFile, kMiniGameImageLabelCentre);
    return label;
}

void addAt(engine::Node* parent, engine::Node* child, float fx, float fy) {
    // A picture that is missing from the package is logged where it was asked for and left out here.
    if (!child) return;
    // The size is read once, here: 0.5 and 0.5 in a 320 x 480 parent give (160, 240), and a later
    // resize does not move the child.
    engine::Size size = parent->getContentSize();
    child->setPosition(size.width * fx, size.height * fy);
    parent->addChild(child);
}

}  // namespace minigames
