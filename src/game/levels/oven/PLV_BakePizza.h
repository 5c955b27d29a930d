// The oven, second half of level 3: the door glows through its frames for two seconds while the clock hand goes
// round once and the clock ticks; then the next button comes, and its tap passes the level.
#pragma once

#include "engine/core/Ref.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"

namespace engine {
class Layer;
class Menu;
class Object;
class Scene;
class Sprite;
}  // namespace engine

class PLV_BakePizza : public QZGameScene {
public:
    /// The door's frames twice, then a short rest: the next button comes after this long.
    static constexpr float kBakingSeconds = 2.1f;

    [[nodiscard]] static engine::Scene* scene();
    [[nodiscard]] static PLV_BakePizza* create();
    bool init() override;
    virtual void nextCallback(engine::Object* sender);

    /// The clock ticks again, every frame while the oven bakes.
    void soundTimechedule(float dt);
    void showNextButton();

private:
    void addOven();
    void addClock();

    engine::Ref<engine::Layer> ovenLayer_, topLayer_, clockLayer_;
    engine::Size designSize_ = kit::kDesignSize;
    /// The tick started last; the earlier ones play out by themselves.
    unsigned tickSound_ = 0;
    int tabletShift_ = 0;
    float imageScale_ = 0.5f;
    engine::Sprite* door_ = nullptr;
    engine::Menu* nextMenu_ = nullptr;
};
