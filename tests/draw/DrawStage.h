// The drawing layer on the game's own pictures, pushed over the stand-in scene that lends it a picture, with what
// its tests ask of it: the canvas's pixels, strokes by real touches, and leaving and coming back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "draw/DrawPenCanvas.h"
#include "draw/DrawScene.h"
#include "draw/DrawStandIn.h"
#include "drive/Harness.h"
#include "engine/core/Director.h"
#include "engine/core/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace drawtest {

using engine::Vec2;

/// A pixel of a picture at 2 pixels a point, by its point from the lower left.
inline engine::Color4B pixelAt(const engine::Image& image, Vec2 point) {
    int x = static_cast<int>(point.x * 2);
    int y = image.height - 1 - static_cast<int>(point.y * 2);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {0, 0, 0, 0};
    const unsigned char* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

class DrawStage {
public:
    explicit DrawStage(int width = 640, int height = 960)
        : game(std::make_unique<drive::Harness>(
              drive::HarnessOptions{.scene = "DrawScene", .width = width, .height = height})) {
        game->step();
    }

    /// The drawing layer of the running scene, or null.
    [[nodiscard]] static TavrelDraw::DrawScene* layer() {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<TavrelDraw::DrawScene*>(child)) return found;
        }
        return nullptr;
    }
    [[nodiscard]] TavrelDraw::DrawPenCanvas* canvas() const {
        TavrelDraw::DrawScene* drawing = layer();
        return drawing ? drawing->getDrawPenCanvas() : nullptr;
    }
    /// The main picture of the canvas.
    [[nodiscard]] engine::Image picture() const { return canvas()->getRenderTexture()->newImage(); }
    [[nodiscard]] engine::Image auxPicture() const { return canvas()->getAuxRenderTexture()->newImage(); }

    /// The scene under the drawing layer.
    [[nodiscard]] TavrelDraw::DrawStandIn* below() const {
        if (TavrelDraw::DrawScene* drawing = layer()) {
            return dynamic_cast<TavrelDraw::DrawStandIn*>(drawing->getDrawDelegate());
        }
        return dynamic_cast<TavrelDraw::DrawStandIn*>(engine::Director::instance().getRunningScene());
    }

    /// A finger down at the first point, moving through the others a frame apart, and up unless `hold`.
    void stroke(std::initializer_list<Vec2> points, bool hold = false, int finger = 1) {
        auto at = points.begin();
        game->down(finger, *at);
        game->step();
        for (++at; at != points.end(); ++at) {
            game->move(finger, *at);
            game->step();
        }
        if (hold) return;
        game->up(finger, *(points.end() - 1));
        game->step();
    }

    /// Back out of the drawing layer and push a new one over the same scene, as the draw button does.
    void leaveAndComeBack() {
        TavrelDraw::DrawStandIn* scene = below();
        game->back();
        game->step(2);
        ASSERT_EQ(engine::Director::instance().getRunningScene(), scene);
        engine::Director::instance().pushScene(TavrelDraw::DrawScene::scene(scene));
        game->step(2);
        ASSERT_TRUE(layer());
    }

    /// Hands the canvas a brush, as the drawing layer does when a menu closes.
    template <class T>
    T* give(float scale = 1) {
        T* brush = TavrelDraw::createBrush<T>();
        brush->setScale(scale);
        return brush;
    }

    std::unique_ptr<drive::Harness> game;
};

}  // namespace drawtest
