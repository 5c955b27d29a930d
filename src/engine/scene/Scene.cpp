/*
 * Provides the window-sized root node and the transitions between two such roots. A transition
 * holds both scenes without adding them as children, so it passes on enter and visit calls itself.
 * Entering leads to start, whose motion ends in finish, which hands over to the director.
 */
#include "engine/scene/Scene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Scene* Scene::create() {
    return createNode<Scene>();
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

bool TransitionScene::init(float duration, Scene* in) {
    if (!in || !Scene::init()) return false;
    duration_ = duration;
    in_ = in;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    // Comes last, so the motion starts on a scene that has already entered.
    start();
}

// The flag lets the director hear of the end once, even if a scheduled callback calls this again.
void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    Director::instance().finishTransition(this, in_.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parent) {
    // The leaving scene is drawn first, so the coming one covers it.
    if (showOut_ && out_) out_->visit(renderer, parent);
    if (showIn_) in_->visit(renderer, parent);
}

TransitionMoveInB* TransitionMoveInB::create(float duration, Scene* scene) {
    return createNode<TransitionMoveInB>(duration, scene);
}

void TransitionMoveInB::start() {
    Size win = Director::instance().getWinSize();
    in_->setPosition(0, -win.height);
    in_->runAction(sequence(moveTo(duration_, {0, 0}), call([this] { finish(); })));
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    return createNode<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    fadeColor_ = color;
    return TransitionScene::init(duration, scene);
}

void TransitionFade::start() {
    showIn_ = false;
    float half = duration_ / 2;
    auto* veil = this;
    schedule(
        "veil",
        [veil, half, elapsed = 0.0f](float dt) mutable {
            elapsed += dt;
            // Runs from 0 to 2, with the scenes swapped at 1 under a full veil. With a duration of
            // 1, 0.25 seconds gives t = 0.5 and 0.75 gives 1.5, both with veil 0.5. A duration of
            // 0 finishes on the first call.
            float t = half > 0 ? std::min(elapsed / half, 2.0f) : 2.0f;
            veil->veil_ = t <= 1 ? t : 2 - t;
            veil->showIn_ = t > 1;
            veil->showOut_ = t <= 1;
            // The tolerance accepts a sum of float steps that lands just short of 2.
            if (t >= 2 - 1e-5f) veil->finish();
        },
        0);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parent) {
    TransitionScene::visit(renderer, parent);
    Size win = Director::instance().getWinSize();
    Vec2 corners[4] = {{0, 0}, {win.width, 0}, {0, win.height}, {win.width, win.height}};
    auto alpha = static_cast<std::uint8_t>(veil_ * 255);
    // Premultiplies in integers, rounding down: 200 at alpha 127 gives 99.
    auto tint = [alpha](std::uint8_t c) { return static_cast<std::uint8_t>(c * alpha / 255); };
    renderer.drawColorQuad(blend::kNormal, corners,
                           {tint(fadeColor_.r), tint(fadeColor_.g), tint(fadeColor_.b), alpha});
}

}  // namespace engine
