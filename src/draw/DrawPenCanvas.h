// The surface the child draws on: a main picture, and above it a second one that carries the inner part of a
// two-pass stroke until the finger lifts. Brush sprites are stamped along the finger's path, one dab a point (the
// chalk spaces its dabs), every dab of a segment in one batch. What a stroke leaves is pixels: no stroke list, no undo.
#pragma once

#include <functional>
#include <vector>

#include "draw/Brush.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace engine {
class RenderTexture;
}

namespace TavrelDraw {

class DrawPenCanvas : public engine::Sprite, public engine::StandardTouchDelegate {
public:
    /// The pencil's grey before the drawing layer hands over its own brush.
    static constexpr Color kFirstColor{166, 166, 166};

    /// `width` x `height` points, its lower left corner meant to stand on the window's origin.
    [[nodiscard]] static DrawPenCanvas* create(int width, int height);
    using engine::Sprite::init;
    virtual bool init(int width, int height);

    [[nodiscard]] virtual Brush* getBrush() const { return brush.get(); }
    /// Builds the sprites that paint for the brush.
    virtual void setBrush(Brush* value);

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    [[nodiscard]] virtual engine::Sprite* getBrushSprite1() const { return brushSprite1.get(); }
    virtual void setBrushSprite1(engine::Sprite* sprite) { brushSprite1 = sprite; }
    [[nodiscard]] virtual engine::Sprite* getBrushSprite2() const { return brushSprite2.get(); }
    virtual void setBrushSprite2(engine::Sprite* sprite) { brushSprite2 = sprite; }
    [[nodiscard]] virtual engine::Sprite* getBrushSprite3() const { return brushSprite3.get(); }
    virtual void setBrushSprite3(engine::Sprite* sprite) { brushSprite3 = sprite; }
    [[nodiscard]] virtual engine::RenderTexture* getRenderTexture() const { return renderTexture; }
    virtual void setRenderTexture(engine::RenderTexture* texture) { renderTexture = texture; }
    [[nodiscard]] virtual engine::RenderTexture* getAuxRenderTexture() const { return auxRenderTexture; }
    virtual void setAuxRenderTexture(engine::RenderTexture* texture) { auxRenderTexture = texture; }

    /// Paints `node`, centred, into the main picture once; the node stays where it is in the tree.
    void setStartNode(engine::Node* node);
    /// Both pictures become the colour (components 0 to 1).
    void clear(float r, float g, float b, float a);

    void touchBeganAtPoint(engine::Vec2 point);
    void touchMovedAtPoint(engine::Vec2 from, engine::Vec2 to);
    /// Dabs `sprite` from `from` toward `to`, every `step` points; the end point is the next segment's start.
    void drawLine(engine::Vec2 from, engine::Vec2 to, engine::Sprite* sprite, int step, bool randomRotate,
                  std::vector<engine::Vec2>* points = nullptr);

    /// The chalk's spacing: a part of its dab's width, never less than a point.
    [[nodiscard]] static int chalkStep(const engine::Sprite& sprite);

private:
    [[nodiscard]] static engine::Sprite* brushSprite(int number, float scale, Color tint);
    /// Dabs go into `texture` while `dabs` runs.
    void into(engine::RenderTexture* texture, const std::function<void()>& dabs);
    void dab(engine::Sprite* sprite, engine::Vec2 at, bool randomRotate = false);
    /// The main picture is read back after every change, so that a lost GL context gives it back.
    void keepMainPicture();

    engine::Ref<Brush> brush;
    engine::Ref<engine::Sprite> brushSprite1, brushSprite2, brushSprite3;
    engine::RenderTexture* renderTexture = nullptr;
    engine::RenderTexture* auxRenderTexture = nullptr;
    /// The previous point of the stroke under way; (0, 0) means none.
    engine::Vec2 lastPoint;
    engine::RenderTexture* target_ = nullptr;
};

}  // namespace TavrelDraw
