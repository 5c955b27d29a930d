// The card before each level: a picture that shows what to do, under a banner with the level's title. Start (top
// right) opens the level a moment later; back (top left) returns to the map.
#pragma once

#include "engine/core/Ref.h"
#include "kit/Layout.h"
#include "kit/QZGameScene.h"

namespace engine {
class Layer;
class MenuItemImage;
class Object;
class Scene;
}  // namespace engine

class PLV_SelectLevelTipScene : public QZGameScene {
public:
    /// The card of level `level` (1 to 7) over its background, with the two buttons' layers above it.
    [[nodiscard]] static engine::Scene* scene(int level);
    [[nodiscard]] static PLV_SelectLevelTipScene* create(int level);
    using QZGameScene::init;
    virtual bool init(int level);

    void clickStart(engine::Object* sender);
    void goStart();
    void goBack();
    void loadCB();

    [[nodiscard]] int level() const { return level_; }

private:
    void addCard();
    void addStartButton();
    void addBackButton();

    engine::Ref<engine::Layer> leftLayer_, rightLayer_;
    int level_ = 0;
    float imageScale_ = 0.5f;
    engine::Size designSize_ = kit::kDesignSize;
    engine::MenuItemImage* startItem_ = nullptr;
};
