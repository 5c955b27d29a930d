// The root of what is on screen. A transition is a scene that shows the leaving and the coming scene for a while.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

class TransitionScene : public Scene {
public:
    using Scene::init;
    [[nodiscard]] Scene* getInScene() const { return in_.get(); }
    [[nodiscard]] Scene* getOutScene() const { return out_.get(); }
    /// The director hands over the scene that was running when the transition starts.
    void setOutScene(Scene* out) { out_ = out; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parent) override;

protected:
    bool init(float duration, Scene* in);
    /// Starts the transition's own motion; `finish` ends it.
    virtual void start() = 0;
    void finish();
    float duration_ = 0;
    Ref<Scene> in_, out_;
    bool showIn_ = true, showOut_ = true;
    bool finished_ = false;
};

/// The coming scene moves in from below and covers the leaving one.
class TransitionMoveInB : public TransitionScene {
public:
    static TransitionMoveInB* create(float duration, Scene* scene);
    using TransitionScene::init;

protected:
    void start() override;
};

/// The leaving scene fades to a colour, and the coming scene fades in from it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = colors::kBlack);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, Color3B color);
    void visit(Renderer& renderer, const AffineTransform& parent) override;

protected:
    void start() override;

private:
    Color3B fadeColor_;
    float veil_ = 0;
};

}  // namespace engine
