/*
 * Turns requests for scenes into changes at one fixed point of the frame, and maps window pixels
 * to design points. The stack changes at once, while switchScene later makes running_ follow its
 * top; scenes taken off the stack wait in dropped_ until then. Touches, keys and accelerometer
 * events are gated on that pending state. Cleaning up a scene sets sceneLeft_, which makes the
 * same frame lay out texture pages anew and, after the autorelease pool drains, remove unused
 * textures.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <utility>

#include "engine/core/MainQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {

// The window.

GLView* GLView::sharedOpenGLView() {
    static GLView view;
    return &view;
}

void GLView::setFrameSize(float width, float height) {
    frame_ = Size(width, height);
    // The scale depends on both sizes, so a resized window works it out again for the design size
    // already set.
    if (design_.width > 0) setDesignResolutionSize(design_.width, design_.height, policy_);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    design_ = Size(width, height);
    policy_ = policy;
    // Both values are stored before this check, so a design size given before the window has one
    // takes effect at the next setFrameSize.
    if (width <= 0 || height <= 0 || frame_.width <= 0) return;
    float sx = frame_.width / width, sy = frame_.height / height;
    // A 960x640 window with a 480x360 design gives sx 2 and sy 1.78. NoBorder takes 2 and shows
    // 480x320 points, cutting 20 off the top and bottom; the other policies take 1.78 and leave
    // bars at the sides.
    scale_ = policy == ResolutionPolicy::NoBorder ? std::max(sx, sy) : std::min(sx, sy);
}

Size GLView::getVisibleSize() const {
    if (policy_ != ResolutionPolicy::NoBorder) return design_;
    return Size(frame_.width / scale_, frame_.height / scale_);
}

Vec2 GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((design_.width - visible.width) / 2, (design_.height - visible.height) / 2);
}

Vec2 GLView::pixelToPoint(Vec2 pixel) const {
    // Outside NoBorder the visible origin is (0, 0), so the offset of the bars is worked out here.
    // In the 960x640 example the window spans 540 points, and its left edge lies at x = -30.
    Vec2 origin = policy_ == ResolutionPolicy::NoBorder ? getVisibleOrigin()
                                                        : Vec2((design_.width - frame_.width / scale_) / 2,
                                                               (design_.height - frame_.height / scale_) / 2);
    // Pixels count down from the top and points count up, hence the flip of y.
    return Vec2(origin.x + pixel.x / scale_, origin.y + (frame_.height - pixel.y) / scale_);
}

// The director.

Director::Director() {
    touches_.setGate([this] { return !isSceneChangePending(); });
}

Director& Director::instance() {
    // Never destroyed: nodes that outlive main still reach it.
    static Director* director = new Director();
    return *director;
}

void Director::setOpenGLView(GLView* view) {
    view_ = view;
    setGLDefaultValues();
}

void Director::setGLDefaultValues() {
    Renderer::instance().invalidateStateCache();
}

Size Director::getWinSize() const {
    if (!view_) return Size(320, 480);
    Size design = view_->getDesignResolutionSize();
    return design.width > 0 ? design : view_->getFrameSize();
}

Size Director::getWinSizeInPixels() const {
    return view_ ? view_->getFrameSize() : getWinSize();
}

Size Director::getVisibleSize() const {
    return view_ && view_->getDesignResolutionSize().width > 0 ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ && view_->getDesignResolutionSize().width > 0 ? view_->getVisibleOrigin() : Vec2();
}

Vec2 Director::convertToGL(Vec2 pixel) const {
    return view_ ? view_->pixelToPoint(pixel) : pixel;
}

// The stack.

void Director::runWithScene(Scene* scene) {
    if (!scene || !stack_.empty()) return;
    stack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    // The old top moves to dropped_ before its slot is overwritten, so it is still held when
    // switchScene makes it exit and cleans it up.
    dropFromStack(stack_.back().get());
    stack_.back() = scene;
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    dropFromStack(stack_.back().get());
    stack_.pop_back();
    if (stack_.empty()) end();
}

void Director::cleanUp(Scene& scene) {
    scene.cleanup();
    sceneLeft_ = true;
}

void Director::dropFromStack(Scene* scene) {
    dropped_.emplace_back(scene);
}

bool Director::isSceneChangePending() const {
    if (stack_.empty()) return running_ != nullptr;
    // A running transition counts as pending even when it is the top of the stack, until
    // finishTransition puts the incoming scene in its place.
    return stack_.back() != running_ || dynamic_cast<TransitionScene*>(running_.get()) != nullptr;
}

void Director::switchScene() {
    Scene* next = stack_.empty() ? nullptr : stack_.back().get();
    // The top can be unchanged while dropped_ is not empty: a scene pushed and popped within one
    // frame never ran, yet still needs its cleanup.
    if (next == running_.get() && dropped_.empty()) return;
    auto inStack = [this](Scene* scene) {
        return std::any_of(stack_.begin(), stack_.end(), [scene](const Ref<Scene>& s) { return s == scene; });
    };
    Ref<Scene> leaving = running_;
    if (next != running_.get()) {
        touches_.cancelAll();
        auto* transition = dynamic_cast<TransitionScene*>(next);
        if (transition && !transition->getOutScene()) {
            // The leaving scene stays on screen and exits when the transition ends.
            transition->setOutScene(leaving.get());
            leaving = nullptr;
        }
        if (leaving) {
            leaving->onExitTransitionDidStart();
            leaving->onExit();
            // A scene covered by a push is still in the stack; it only exits, so that it can enter
            // again after a pop.
            if (!inStack(leaving.get())) cleanUp(*leaving);
        }
        running_ = next;
        if (next) {
            next->onEnter();
            next->onEnterTransitionDidFinish();
        }
    }
    // Scenes that left the stack without running again are cleaned up once.
    std::vector<Ref<Scene>> dropped;
    // Swapped out first, because a cleanup may drop further scenes; those wait for the next switch
    // instead of changing the list under the loop.
    dropped.swap(dropped_);
    for (const Ref<Scene>& scene : dropped) {
        // Passes over scenes that came back, the one handled above, and the outgoing scene of a
        // transition, which is still running and is left to finishTransition.
        if (scene != running_ && scene != leaving && !inStack(scene.get()) && !scene->isRunning()) {
            auto* transition = dynamic_cast<TransitionScene*>(scene.get());
            if (!transition || transition->getOutScene() != running_.get()) cleanUp(*scene);
        }
    }
}

void Director::finishTransition(Scene* transition, Scene* incoming) {
    auto* t = dynamic_cast<TransitionScene*>(transition);
    // A transition that is no longer the running scene has nothing to hand over, so a second call
    // does nothing.
    if (!t || running_ != transition) return;
    // The transition ends from one of its own callbacks: it lives until the frame ends.
    transition->retain();
    transition->autorelease();
    Ref<Scene> out(t->getOutScene());
    if (out) {
        out->onExit();
        if (!std::any_of(stack_.begin(), stack_.end(), [&out](const Ref<Scene>& s) { return s == out; })) {
            cleanUp(*out);
        }
    }
    for (Ref<Scene>& scene : stack_) {
        // Replacing the slot in place keeps the stack's top equal to running_, so switchScene does
        // not make the incoming scene enter a second time.
        if (scene == transition) scene = incoming;
    }
    running_ = incoming;
    transition->onExit();
    transition->cleanup();
    incoming->onEnterTransitionDidFinish();
}

void Director::end() {
    touches_.cancelAll();
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        cleanUp(*running_);
    }
    running_ = nullptr;
    for (const Ref<Scene>& scene : stack_) cleanUp(*scene);
    stack_.clear();
    // With the stack, dropped_ and running_ all empty, the next switchScene finds nothing to do.
    dropped_.clear();
}

// The frame.

void Director::mainLoop() {
    if (!animating_) return;
    // The step is the set interval, not measured time, so a slow frame slows the game down rather
    // than making it jump.
    auto dt = static_cast<float>(interval_);
    touches_.dispatchQueued();
    keypad_.dispatchQueued([this] { return !isSceneChangePending(); });
    // Asked afresh, since a touch or key handled just above may have requested another scene.
    if (!isSceneChangePending()) accelerometer_.dispatchQueued();
    // Pausing holds back only actions and scheduled updates; input, the main thread queue, scene
    // changes and drawing go on.
    if (!paused_) {
        actions_.tick(dt);
        scheduler_.tick(dt);
    }
    drainMainThreadQueue();
    const Scene* shown = running_.get();
    switchScene();
    // A scene that starts is drawn from pages laid out for the pictures held now: the pictures of the scene that left
    // are gone and the new scene's lie as they would had it been the first.
    if (running_.get() != shown || sceneLeft_) TextureCache::instance().layOutForNewScene();
    drawScene();
    ++frames_;
    if (afterDraw_) afterDraw_();
    // Drained before the textures are looked at, because objects waiting in the pool may still
    // hold some of them.
    autoreleasePool::drain();
    // The pictures of a scene that has gone would otherwise stay for the life of the process; those the scenes
    // still show stay, and any other comes back from its file when asked for again.
    if (std::exchange(sceneLeft_, false)) TextureCache::instance().removeUnusedTextures();
}

void Director::drawScene() {
    Renderer& renderer = Renderer::instance();
    Size pixels = getWinSizeInPixels();
    Rect view(getVisibleOrigin(), getVisibleSize());
    renderer.beginFrame(pixels, view);
    renderer.clear({0, 0, 0, 1});
    if (running_) running_->visit(renderer, {});
    renderer.endFrame();
}

}  // namespace engine
