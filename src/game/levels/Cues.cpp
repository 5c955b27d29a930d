/*
 * Puts up the short-lived signs of a tool level and takes them down again, all made from packaged
 * pictures and timed actions. ArrowSlots and HintPicture keep a hold on the sprites they show, so
 * their own remove methods are the way to free a slot or hide a hint. A hint has to be built
 * before it is replaced, as replace does nothing without a layer. Stars and balloons are not kept
 * here: the stars leave by themselves, while each balloon is handed to the caller's callback,
 * which has to take it away.
 */
#include "game/levels/Cues.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "kit/Layout.h"

using namespace engine;

namespace levels {

namespace {

constexpr const char* kStars = "jilu_ok.plist";

struct Balloon {
    const char* frames[2];
    float x;  // fraction of the design's width
    float wait, rise;
};
// Wait plus rise gives the moment a balloon is gone: 2.0, 2.0, 1.8 and 2.1 seconds, so the fourth
// is the last. The level counts arrivals up to kBalloons, so the rows and that number have to
// agree.
constexpr Balloon kBalloonsToRelease[kBalloons] = {
    {{"ui_qiqiu_1.png", "ui_qiqiu_2.png"}, 0.14f, 0.5f, 1.5f},
    {{"ui_qiqiu_3.png", "ui_qiqiu_4.png"}, 0.35f, 0.7f, 1.3f},
    {{"ui_qiqiu_5.png", "ui_qiqiu_6.png"}, 0.6f, 0.4f, 1.4f},
    {{"ui_qiqiu_7.png", "ui_qiqiu_8.png"}, 0.86f, 0.6f, 1.5f},
};
constexpr float kBalloonSway = 0.2f;

// Both rhythms end transparent, so the repeats join without a jump. Quick lasts 0.1 + 0.2 + 0.2 =
// 0.5 seconds with its pause first, Slow 0.3 + 0.5 + 0.1 = 0.9 seconds with its pause last.
FiniteTimeAction* blinkOnce(Blink blink) {
    if (blink == Blink::Quick) return sequence(delay(0.1f), fadeIn(0.2f), fadeOut(0.2f));
    return sequence(fadeIn(0.3f), fadeOut(0.5f), delay(0.1f));
}

}  // namespace

Sprite* addPiece(Node* parent, const Piece& piece, Vec2 at) {
    Sprite* sprite = Sprite::create(piece.picture);
    // A null parent still gives back the sprite, only not added, so a result alone does not prove
    // that the piece is on screen.
    if (!sprite || !parent) return sprite;
    sprite->setAnchorPoint({0, 1});
    sprite->setPosition(at);
    parent->addChild(sprite, piece.z);
    return sprite;
}

void showPicture(Sprite* sprite, const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!sprite || !texture) return;
    sprite->setDisplayFrame(SpriteFrame::create(texture, Rect(Vec2{}, texture->contentSize()), file));
}

Animation* frames(std::initializer_list<const char*> files, float seconds) {
    Animation* animation = Animation::create();
    for (const char* file : files) animation->addSpriteFrameWithFileName(file);
    animation->setDelayPerUnit(seconds);
    return animation;
}

// The node must have a parent when this is called. Only its position is converted; its scale and
// rotation count in the new parent's space from then on.
void keepPlaceIn(Node* node, Node* parent, int z, int tag) {
    // The old parent may have the last hold on the node, which would then be destroyed between
    // leaving it and joining the new one.
    Ref<Node> held(node);
    Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    // Without cleanup, so that the node's running actions survive the move.
    node->removeFromParentAndCleanup(false);
    node->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(node, z, tag);
}

void burstStars(Node* parent, Vec2 at, int z) {
    ParticleSystem* stars = ParticleSystem::create(kStars);
    if (!stars || !parent) return;
    stars->setAutoRemoveOnFinish(true);
    stars->setPosition(at);
    parent->addChild(stars, z);
}

Sprite* ArrowSlots::show(int slot, Node* parent, const char* picture, Vec2 at, int z, Blink blink) {
    if (slot < 0 || slot >= static_cast<int>(arrows_.size()) || arrows_[slot] || !parent) return nullptr;
    Sprite* arrow = Sprite::create(picture);
    if (!arrow) return nullptr;
    arrow->setOpacity(0);
    arrow->setPosition(at);
    parent->addChild(arrow, z);
    arrow->runAction(forever(blinkOnce(blink)));
    arrows_[slot] = arrow;
    return arrow;
}

void ArrowSlots::remove(int slot) {
    if (slot < 0 || slot >= static_cast<int>(arrows_.size()) || !arrows_[slot]) return;
    arrows_[slot]->removeFromParentAndCleanup(true);
    // The slot has to be emptied as well, since show refuses a slot that still holds an arrow,
    // even one that has left the screen.
    arrows_[slot].reset();
}

Sprite* ArrowSlots::at(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(arrows_.size())) return nullptr;
    return arrows_[slot].get();
}

void HintPicture::build(Node* layer, const Plan& plan, const char* first, Vec2 at, int z) {
    layer_ = layer;
    plan_ = plan;
    z_ = z;
    current_ = Sprite::create(first);
    if (!current_) return;
    current_->setPosition(at);
    current_->setOpacity(0);
    layer->addChild(current_, z);
}

void HintPicture::build(Node* layer, const Plan& plan, int z) {
    layer_ = layer;
    plan_ = plan;
    z_ = z;
}

void HintPicture::replace(const std::string& picture) {
    if (!layer_) return;
    if (plan_.style == Style::OneSprite) {
        if (!current_) return;
        showPicture(current_, picture);
        // A shrink begun by remove may still be running and would pull against the new growth.
        current_->stopAllActions();
        current_->setScale(0);
        current_->runAction(together(fadeIn(0.5f), scaleTo(0.5f, plan_.shownScale)));
        return;
    }
    if (current_) current_->removeFromParentAndCleanup(true);
    current_ = Sprite::create(picture);
    if (!current_) return;
    Size size = current_->getContentSize();
    current_->setScale(0);
    current_->setOpacity(0);
    // Places the centre so that the full-size picture touches the right edge and the band. With a
    // picture of 200 by 100 and a band of 90, the centre is 100 from the right edge and 90 + 50 =
    // 140 below the top.
    current_->setPosition(kit::kDesignSize.width - size.width / 2,
                          kit::kDesignSize.height - plan_.bandHeight - size.height / 2);
    layer_->addChild(current_, z_);
    current_->runAction(together(scaleTo(0.5f, plan_.shownScale), fadeIn(0.5f)));
}

void HintPicture::remove() {
    if (!current_) return;
    if (plan_.style == Style::OneSprite) {
        // It shrinks away while fading in from clear: the picture's way of bowing out.
        current_->stopAllActions();
        current_->runAction(together(fadeIn(0.5f), scaleTo(0.5f, 0)));
        return;
    }
    Sprite* fading = current_.get();
    current_->stopAllActions();
    current_->runAction(sequence(together(scaleTo(0.5f, 0), fadeOut(0.5f)), call([this, fading] {
                                     // A picture that has been replaced meanwhile is gone already.
                                     if (!plan_.removeWhenFaded || current_.get() != fading) return;
                                     current_->removeFromParentAndCleanup(true);
                                     current_.reset();
                                 })));
}

void releaseBalloons(Node* layer, const std::function<void(Node*)>& risen) {
    for (const Balloon& plan : kBalloonsToRelease) {
        Sprite* balloon = Sprite::create(plan.frames[0]);
        if (!balloon) continue;
        float x = kit::kDesignSize.width * plan.x;
        // Held by its top edge, the balloon starts just below the bottom of the design. One 200
        // high stops with its top 200 above the design, so its lower end has just left the
        // picture.
        balloon->setAnchorPoint({0.5f, 1});
        balloon->setPosition(x, 0);
        layer->addChild(balloon);
        Vec2 gone{x, kit::kDesignSize.height + balloon->getContentSize().height};
        balloon->runAction(sequence(
            delay(plan.wait),
            together(moveTo(plan.rise, gone), forever(animate(frames({plan.frames[0], plan.frames[1]}, kBalloonSway)))),
            callWithNode(risen)));
    }
}

}  // namespace levels
