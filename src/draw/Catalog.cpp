#include "draw/Catalog.h"

#include "draw/DrawSaveMenu.h"
#include "draw/DrawScene.h"
#include "draw/DrawStandIn.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace brelo {

namespace {

using engine::Director;

constexpr engine::Color4B kPaper{255, 246, 227, 255};
constexpr const char* kSheets[] = {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                                   "DrawResources/stamp/stamp.plist"};

/// The paper scene under a panel. The panels draw from the drawing layer's sheets, which go with the scene, as they
/// go with the drawing layer.
class PanelScene : public engine::Scene {
public:
    void cleanup() override {
        engine::Scene::cleanup();
        for (const char* sheet : kSheets) engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
    }
};

/// A panel on its own, centred on a paper scene.
void showPanel(engine::Node* panel, bool centre) {
    engine::Scene* scene = engine::createNode<PanelScene>();
    scene->addChild(engine::LayerColor::create(kPaper));
    if (panel) {
        if (centre) panel->setPosition(scene->getContentSize().width / 2, scene->getContentSize().height / 2);
        scene->addChild(panel);
    }
    Director::instance().runWithScene(scene);
}

void loadSheets() {
    for (const char* sheet : kSheets) engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
}

}  // namespace

Catalog drawingCatalog() {
    return {
        // Pushed over a scene that lends it a picture, as the scene after a level does.
        {"DrawScene", false,
         [](int) {
             TavrelDraw::DrawStandIn* below = TavrelDraw::DrawStandIn::create();
             Director::instance().runWithScene(below);
             Director::instance().pushScene(TavrelDraw::DrawScene::scene(below));
         }},
        // Panels that no scene opens.
        {"DrawSaveMenu", false,
         [](int) {
             loadSheets();
             showPanel(TavrelDraw::DrawSaveMenu::create(), false);
         }},
        {"DrawBgTypeSegmentedControl", false,
         [](int) {
             loadSheets();
             auto* control = TavrelDraw::DrawBgTypeSegmentedControl::create();
             if (control) control->setAnchorPoint({0.5f, 0.5f});
             showPanel(control, true);
         }},
        {"MicroWaveSwitchSptrite", false,
         [](int) {
             // No oven of the game has this switch: a rosette for the dial, a star for the knob, the hint arrow.
             showPanel(MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage("ui_draw_button_bg.png",
                                                                                    "ui_gy.png", "ui_jt.png", 120),
                       true);
         }},
    };
}

}  // namespace brelo
