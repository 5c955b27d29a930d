/*
 * Moves a fly by small random steps on a 0.01-second timer, which starts together with the wing
 * beat when the sprite enters a scene. Each tick either takes a step or, once the fly has passed
 * the swing limit on the side it is heading for, turns it round and changes its depth. Distances
 * are measured from home_, so the owner has to set that point.
 */
#include "game/levels/cleancloth/PLV_FlySprite.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "game/levels/Cues.h"
#include "kit/QZUtilities.h"
#include "kit/SpriteFactory.h"

namespace {

constexpr int kWingsTag = 0xf1e5;
/// How far either side of home a fly goes, in art units; and how far up or down it drifts.
constexpr float kSwing = 96, kDrift = 6;

float randomStep() {
    return static_cast<float>(engine::lrand48() % 5);
}

}  // namespace

PLV_FlySprite* PLV_FlySprite::spriteWithFileName(const std::string& file) {
    return kit::spriteWithFile<PLV_FlySprite>(file);
}

// Puts home back to the origin, so setOriginalPt has to come after this call.
void PLV_FlySprite::initSprite() {
    movingRight_ = true;
    xStep_ = yStep_ = 0;
    shown_ = true;
    home_ = {};
}

void PLV_FlySprite::onEnter() {
    Sprite::onEnter();
    imageScale_ = QZUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    scheduleSpritePosition();
    playSpriteAnimation();
}

void PLV_FlySprite::scheduleSpritePosition() {
    schedule(&PLV_FlySprite::updateSpritePosition, 0.01f);
}

void PLV_FlySprite::playSpriteAnimation() {
    // onEnter can run more than once; finding the tag keeps a second endless loop off the same
    // sprite.
    if (!shown_ || getActionByTag(kWingsTag)) return;
    runAction(engine::forever(engine::animate(levels::frames({"ql_tool_fc_1.png", "ql_tool_fc_2.png"}, 0.2f))))
        ->setTag(kWingsTag);
}

void PLV_FlySprite::updateSpritePosition(float) {
    engine::Vec2 d = getPosition() - home_;
    // Gives 0 outside the band, otherwise 0 to 4 points, positive when the second draw is 3 or 4.
    auto drift = [this](float band) {
        if (getPositionY() - home_.y > band || getPositionY() - home_.y < -band) return 0.0f;
        float step = randomStep();
        return engine::lrand48() % 5 > 2 ? step : -step;
    };
    if (movingRight_) {
        if (d.x > kSwing * imageScale_) {
            movingRight_ = false;
            setScaleX(-1);
            if (getParent()) getParent()->reorderChild(this, -1);
            return;
        }
        xStep_ = randomStep();
        // Flying right it keeps within a band of the image's scale; flying left, within plain points.
        yStep_ = drift(kDrift * imageScale_);
    } else {
        if (d.x < -kSwing * imageScale_) {
            movingRight_ = true;
            setScaleX(1);
            if (getParent()) getParent()->reorderChild(this, 10);
            return;
        }
        xStep_ = -randomStep();
        yStep_ = drift(kDrift);
    }
    setPosition(getPosition() + engine::Vec2{xStep_, yStep_});
}
