// The tree and its spaces: defaults, z, tags, boxes, conversions, and the life of a removed node.
#include <gtest/gtest.h>

#include "StageTest.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

class Nodes : public StageTest {};

// Compares field by field within 0.001, because rotation and scaling leave rounding errors that an
// exact comparison would reject.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

TEST_F(Nodes, DefaultsOfPlainNodesSpritesScenesAndLayers) {
    Node* plain = Node::create();
    EXPECT_EQ(plain->getContentSize(), Size());
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0, 0));
    engine::Sprite* picture = engine::Sprite::create("red.png");
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0.5f));
    for (Node* whole : {static_cast<Node*>(engine::Scene::create()), static_cast<Node*>(engine::Layer::create()),
                        static_cast<Node*>(engine::LayerColor::create({1, 2, 3, 4}))}) {
        // Unlike a plain node, these three start with the window's size and a centred anchor, and
        // their position ignores that anchor. The box checked below depends on all three defaults
        // together.
        EXPECT_EQ(whole->getContentSize(), director().getWinSize());
        EXPECT_EQ(whole->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(whole->isIgnoreAnchorPointForPosition());
        // It stands on its lower left corner and scales about its centre.
        whole->setPosition(10, 20);
        whole->setScale(0.5f);
        Size win = director().getWinSize();
        // Halving about the centre moves each edge inwards by a quarter of the window. For a
        // window 320 wide at x 10 the box would run from 10 + 80 = 90 to 250.
        expectNear(whole->boundingBox(), {10 + win.width / 4, 20 + win.height / 4, win.width / 2, win.height / 2});
    }
}

TEST_F(Nodes, ABoundingBoxTakesInScaleAndRotationAndItsEdgesAreInside) {
    engine::Sprite* picture = sprite("red.png", {100, 100});  // 10 x 10 points
    picture->setScaleX(2);
    // Only x is doubled, about the centred anchor: the left edge is 100 - 20 / 2 = 90, while y
    // stays at 95 and the height at 10.
    expectNear(picture->boundingBox(), {90, 95, 20, 10});
    picture->setScale(1);
    picture->setRotation(90);
    // With the anchor in the lower left corner the square turns about (100, 100). Its upper edge
    // swings to the right and its right edge downwards, so it covers x 100 to 110 and y 90 to 100.
    picture->setAnchorPoint({0, 0});
    // Clockwise: the box hangs below the anchor.
    expectNear(picture->boundingBox(), {100, 90, 10, 10});
    picture->setRotation(45);
    picture->setAnchorPoint({0.5f, 0.5f});
    // Half the diagonal of a 10-point square, about 7.07: at 45 degrees the corners point along
    // the axes, so this is how far the box reaches on each side of the centre.
    float half = 5 * std::sqrt(2.0f);
    expectNear(picture->boundingBox(), {100 - half, 100 - half, 2 * half, 2 * half});

    Rect box(0, 0, 10, 10);
    EXPECT_TRUE(box.containsPoint({10, 10}));
    EXPECT_TRUE(box.containsPoint({0, 5}));
    EXPECT_FALSE(box.containsPoint({10.01f, 5}));
    // The two rectangles share nothing but the corner (10, 10), which is enough because edges
    // belong to both.
    EXPECT_TRUE(box.intersectsRect({10, 10, 5, 5}));
}

TEST_F(Nodes, ConversionsBetweenSpacesGoBothWays) {
    Node* outer = Node::create();
    // Shift, scale and rotation all differ from the identity, so a conversion that left one out or
    // applied them in the wrong order would miss the expected points.
    outer->setPosition(50, 60);
    outer->setScale(2);
    outer->setRotation(30);
    scene_->addChild(outer);
    engine::Sprite* inner = sprite("red.png", {7, 9}, 0, outer);
    Vec2 world = inner->convertToWorldSpace({3, 4});
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3f);
    EXPECT_NEAR(back.y, 4, 1e-3f);
    // This variant measures from the anchor instead of the lower left corner. The anchor sits
    // exactly at the node's position, so its world point must be what the parent makes of (7, 9).
    Vec2 centre = inner->convertToWorldSpaceAR({0, 0});
    Vec2 expected = outer->convertToWorldSpace({7, 9});
    EXPECT_NEAR(centre.x, expected.x, 1e-3f);
    EXPECT_NEAR(centre.y, expected.y, 1e-3f);
    // The box in the parent's space, passed through the parent's full transform, has to give the
    // same rectangle as asking for the world box directly.
    expectNear(inner->worldBoundingBox(), outer->nodeToWorldTransform().apply(inner->boundingBox()));
}

TEST_F(Nodes, AddingWithoutAZKeepsTheZAndTagsFindChildren) {
    Node* child = Node::create();
    // The z is set before the node has a parent, so an addChild without a z must leave it alone
    // instead of resetting it to 0.
    child->setZOrder(7);
    scene_->addChild(child);
    EXPECT_EQ(child->getZOrder(), 7);
    Node* tagged = Node::create();
    scene_->addChild(tagged, -2, 1021);
    EXPECT_EQ(scene_->getChildByTag(1021), tagged);
    // Children are kept sorted by z: -2 comes before 7 although this node was added second.
    EXPECT_EQ(scene_->getChildren().front(), tagged);
    scene_->removeChildByTag(1021);
    EXPECT_EQ(scene_->getChildByTag(1021), nullptr);

    // A node has one parent; a scene can be a child.
    Node* other = Node::create();
    scene_->addChild(other);
    // The child still belongs to the scene, so this second add must leave the first parent in
    // place.
    other->addChild(child);
    EXPECT_EQ(child->getParent(), scene_);
    engine::Scene* inside = engine::Scene::create();
    // The new parent is already on the running scene, so whatever is added below it starts running
    // at once.
    other->addChild(inside);
    EXPECT_TRUE(inside->isRunning());
}

TEST_F(Nodes, ARemovedNodeStaysAliveUntilTheFrameEnds) {
    engine::Ref<Node> watcher;
    Node* child = Node::create();
    scene_->addChild(child);
    step();  // the pool lets go: the parent alone holds it
    EXPECT_EQ(child->referenceCount(), 1);
    child->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->referenceCount(), 1) << "the frame's pool holds it now";
    // Takes a second reference before the step. When the pool drops its own, the count goes from 2
    // back to 1, and the node can still be read because the watcher keeps it alive.
    watcher = child;
    step();
    EXPECT_EQ(watcher->referenceCount(), 1);
}

TEST_F(Nodes, ASpriteKeepsItsRectangleForAnotherTextureAndTakesAFramesSize) {
    // This call has to come before the next line, where a local sprite of the same name hides the
    // helper. The picture's 40 x 20 pixels are 20 x 10 points.
    picture("wide.png", 40, 20, kGreen);
    engine::Sprite* picture = sprite("red.png", {50, 50});
    picture->setTextureRect({0, 0, 6, 4});
    // Swapping the texture leaves the rectangle alone, so the size stays 6 x 4 instead of growing
    // to the new picture, while the name follows the new file.
    picture->setTexture(engine::TextureCache::instance().addImage("wide.png"));
    EXPECT_EQ(picture->getTextureRect(), Rect(0, 0, 6, 4));
    EXPECT_EQ(picture->getContentSize(), Size(6, 4));
    EXPECT_EQ(picture->getPictureName(), "wide.png");
    engine::Texture* wide = engine::TextureCache::instance().addImage("wide.png");
    // A frame brings its rectangle and its name along: the size goes from 6 x 4 to 20 x 10, and
    // the frame's name replaces the file's.
    picture->setDisplayFrame(engine::SpriteFrame::create(wide, {0, 0, 20, 10}, "whole"));
    EXPECT_EQ(picture->getContentSize(), Size(20, 10));
    EXPECT_EQ(picture->getPictureName(), "whole");
}

}  // namespace
