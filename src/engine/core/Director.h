// Runs the frame: input, actions, per-frame updates, timers, the scene change, drawing. Holds the scene stack.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class Scene;
class Renderer;

enum class ResolutionPolicy { NoBorder, ShowAll, ExactFit };

/// The window as the engine sees it: its size in pixels, and the design size in points that is mapped onto it.
class GLView {
public:
    static GLView* sharedOpenGLView();

    void setFrameSize(float width, float height);
    [[nodiscard]] Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getDesignResolutionSize() const { return design_; }
    /// Pixels a point.
    [[nodiscard]] float getScale() const { return scale_; }
    [[nodiscard]] Size getVisibleSize() const;
    [[nodiscard]] Vec2 getVisibleOrigin() const;
    /// A window pixel, counted from the top left, as a point of the world.
    [[nodiscard]] Vec2 pixelToPoint(Vec2 pixel) const;

private:
    Size frame_, design_;
    float scale_ = 1;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
};

class Director {
public:
    static Director& instance();

    void setOpenGLView(GLView* view);
    [[nodiscard]] GLView* getOpenGLView() const { return view_; }
    void setProjection2D() {}
    void setDisplayStats(bool show) { (void)show; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return interval_; }
    /// Restores the GL state that the engine expects.
    void setGLDefaultValues();

    /// Design points.
    [[nodiscard]] Size getWinSize() const;
    [[nodiscard]] Size getWinSizeInPixels() const;
    [[nodiscard]] Size getVisibleSize() const;
    [[nodiscard]] Vec2 getVisibleOrigin() const;
    [[nodiscard]] float getContentScaleFactor() const { return 1; }
    [[nodiscard]] Vec2 convertToGL(Vec2 pixel) const;

    // The scene stack. It changes at once; the running scene changes later in the frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    [[nodiscard]] Scene* getRunningScene() const { return running_.get(); }
    [[nodiscard]] int sceneCount() const { return static_cast<int>(stack_.size()); }
    /// True from a request for another scene until it is running, through its transition.
    [[nodiscard]] bool isSceneChangePending() const;

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    [[nodiscard]] bool isAnimating() const { return animating_; }

    /// One frame; does nothing while the animation is stopped. After a frame in which a scene left, the texture cache
    /// lets go of the pictures that nothing shows any more.
    void mainLoop();
    [[nodiscard]] unsigned getTotalFrames() const { return frames_; }
    /// Called at the end of each frame's drawing, before the frame's pool drains.
    void setAfterDraw(std::function<void()> afterDraw) { afterDraw_ = std::move(afterDraw); }
    /// Ends the game: every scene leaves and the stack empties.
    void end();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    TouchDispatcher& getTouchDispatcher() { return touches_; }
    KeypadDispatcher& getKeypadDispatcher() { return keypad_; }
    Accelerometer& getAccelerometer() { return accelerometer_; }

    // Transitions hand over here once they end.
    void finishTransition(Scene* transition, Scene* incoming);

private:
    Director();
    void switchScene();
    void drawScene();
    void dropFromStack(Scene* scene);
    /// Cleans up a scene that has left for good.
    void cleanUp(Scene& scene);

    GLView* view_ = nullptr;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    KeypadDispatcher keypad_;
    Accelerometer accelerometer_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> dropped_;
    Ref<Scene> running_;
    std::function<void()> afterDraw_;
    double interval_ = 1.0 / 60;
    unsigned frames_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    /// A scene was cleaned up since the last frame ended.
    bool sceneLeft_ = false;
};

}  // namespace engine
