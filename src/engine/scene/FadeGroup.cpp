/*
 * Pushes one opacity down a whole subtree by recursing through the children, both when the group's
 * own is set and when a node joins, overwriting whatever opacity those nodes had.
 */
#include "engine/scene/FadeGroup.h"

namespace engine {

namespace {

void setOpacityBelow(Node* node, std::uint8_t opacity) {
    for (Node* child : node->getChildren()) {
        child->setOpacity(opacity);
        setOpacityBelow(child, opacity);
    }
}

void takeOpacity(Node* node, std::uint8_t opacity) {
    node->setOpacity(opacity);
    setOpacityBelow(node, opacity);
}

}  // namespace

FadeGroup* FadeGroup::create() {
    return createNode<FadeGroup>();
}

void FadeGroup::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    setOpacityBelow(this, opacity);
}

void FadeGroup::addChild(Node* child, int z) {
    Node::addChild(child, z);
    // The parent test leaves alone a null child and one that Node::addChild did not attach here.
    if (child && child->getParent() == this) takeOpacity(child, getOpacity());
}

void FadeGroup::addChild(Node* child, int z, int tag) {
    Node::addChild(child, z, tag);
    if (child && child->getParent() == this) takeOpacity(child, getOpacity());
}

}  // namespace engine
