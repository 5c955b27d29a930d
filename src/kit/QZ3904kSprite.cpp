/*
 * Builds the animated word and the button that carries it. The factory stores the radius and delay
 * first, since initSprite reads both to place the letters and to time them. Each letter then runs
 * its own endless action, and equal periods with staggered starts make the wave. The button takes
 * its size from its normal picture and gives the word an arc to match.
 */
#include "kit/QZ3904kSprite.h"

#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Scale9Sprite.h"
#include "kit/QZUtilities.h"

namespace {

/// Neighbouring letters overlap by a fifth of their widths.
constexpr float kPitch = 0.8f;

}  // namespace

QZ3904kSprite* QZ3904kSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    QZ3904kSprite* word = engine::createNode<QZ3904kSprite>();
    if (!word) return nullptr;
    word->setAnimStartDelay(animStartDelay);
    word->setOffsetAlpha(offsetAlpha);
    word->setRadius(radius);
    word->setAnchorPoint({0.5f, 0.5f});
    word->initSprite();
    return word;
}

void QZ3904kSprite::pulse(engine::Sprite* letter, float delay) const {
    using namespace engine;
    // The delay before and the rest after add up to the same sum for each letter, so a round lasts
    // animStartDelay_ + 1.1 seconds and the wave keeps its step. The last letter starts 0.8 after
    // the first, which leaves it a rest of 0.1; more letters or a longer stagger need a longer
    // tail than 0.9.
    letter->runAction(forever(sequence(engine::delay(delay), scaleTo(0.1f, 2), scaleTo(0.1f, 1),
                                       engine::delay(animStartDelay_ + 0.9f - delay))));
}

void QZ3904kSprite::initSprite() {
    float total = 0;
    for (int i = 0; i < kLetters; ++i) {
        engine::Sprite* letter = engine::Sprite::create("3904k/" + QZUtilities::convertIntToString(i + 1) + ".png");
        // An empty sprite stands in for a missing picture, so the layout below never meets a null
        // letter.
        if (!letter) letter = engine::Sprite::create();
        letter->setAnchorPoint({0.5f, 0.5f});
        total += letter->getContentSize().width * kPitch;
        addChild(letter, 0);
        // Letters stay invisible until their first pop, which ends at scale 1.
        letter->setScale(0);
        letters_[static_cast<size_t>(i)] = letter;
    }

    float delay = animStartDelay_;
    // The row also keeps radius 0 away from the divisions below. Nine letters 10 wide give a total
    // of 72, with centres from -31 to 33 in steps of 8.
    if (radius_ == 0) {
        float along = 0;
        for (engine::Sprite* letter : letters_) {
            float width = letter->getContentSize().width;
            letter->setPosition(-total / 2 + along + width / 2, 0);
            pulse(letter, delay);
            delay += 0.1f;
            along += width * kPitch;
        }
        return;
    }

    // Along the top of a circle, read from left to right, each letter leaning with the arc.
    float arc = total / radius_;
    float swept = 0;
    for (int j = 0; j < kLetters; ++j) {
        float width = letters_[static_cast<size_t>(j)]->getContentSize().width;
        if (j == 0) {
            swept += width * 0.5f / radius_;
        } else {
            float before = letters_[static_cast<size_t>(j - 1)]->getContentSize().width;
            swept += (before * 0.5f + width * 0.5f) * kPitch / radius_;
        }
        // Angles run anticlockwise, so taking the swept part off the left end reads rightwards.
        // With nine letters 10 wide and radius 72 the arc is 1 radian; the first letter has swept
        // 0.069, stands 0.431 left of the top and turns by about -24.7 degrees.
        double theta = (std::numbers::pi / 2 - arc / 2.0) + (arc - swept);
        auto angle = static_cast<float>(theta);
        engine::Sprite* letter = letters_[static_cast<size_t>(j)];
        letter->setPosition(radius_ * std::cos(angle), radius_ * std::sin(angle));
        letter->setRotation(static_cast<float>((std::numbers::pi / 2 - theta) * 180 / std::numbers::pi));
        pulse(letter, delay);
        delay += 0.1f;
    }
}

namespace kit {

engine::ControlButton* promotionButton(std::function<void()> onTap) {
    using namespace engine;
    Scale9Sprite* normal = Scale9Sprite::create("ui_start.png");
    Size size = normal->getOriginalSize();
    ControlButton* button = ControlButton::create(normal);
    button->setBackgroundSpriteForState(Scale9Sprite::create("ui_start1.png"), ControlState::Highlighted);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setZoomOnTouchDown(false);
    button->setPreferredSize(normal->getPreferredSize());
    // The handler calls onTap unchecked, so it must hold a function: calling an empty
    // std::function throws.
    button->addHandler(ControlEvent::TouchUpInside, [onTap = std::move(onTap)](Object*) { onTap(); });
    button->setScale(0);

    // The 1.4 matches the button's own wait and two scalings, 1 + 0.2 + 0.2, so the first letter
    // pops once the button has settled.
    QZ3904kSprite* letters = QZ3904kSprite::create(0, 0.4f * size.width, 1.4f);
    letters->setPosition(size.width / 2, size.height / 2);
    button->addChild(letters);

    button->runAction(sequence(delay(1), scaleTo(0.2f, 1), scaleTo(0.2f, 0.8f), delay(0.5f)));
    return button;
}

}  // namespace kit
