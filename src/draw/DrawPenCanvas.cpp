/*
 * Paints touches into two stacked render textures by moving up to three reusable brush sprites
 * along the finger's path. setBrush prepares the sprites, the touch handlers choose sprite and
 * texture by brush type, and drawLine breaks a segment into dabs. Every dab passes through into(),
 * which opens the target texture, and dab(), which draws there. When a touch ends, the upper
 * picture is merged into the main one and cleared, and the main one is saved.
 */
#include "draw/DrawPenCanvas.h"

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>

#include "draw/ResourcesLoader.h"
#include "engine/core/Random.h"
#include "engine/render/Blend.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace TavrelDraw {

namespace {

/// The faint glow of the highlighter builds up where its dabs overlap.
constexpr std::uint8_t kGlowOpacity = 8;
/// The chalk's dabs lie this part of their width apart.
constexpr float kChalkSpacing = 2.5f;

std::string brushFile(int number) {
    return "DrawResources/brush/pen_brush_" + std::to_string(number) + ".png";
}

/// Whether drawing the node leaves every pixel as it is: an empty plain node, or a clear render texture.
bool drawsNothing(const Node& node) {
    // A render texture counts as empty only when it is clear and has exactly one child; otherwise
    // it is painted.
    if (const auto* texture = dynamic_cast<const RenderTexture*>(&node)) {
        return texture->isClear() && texture->getChildrenCount() == 1;
    }
    // The exact type is compared because a subclass may draw something itself even without
    // children.
    return typeid(node) == typeid(Node) && node.getChildrenCount() == 0;
}

}  // namespace

DrawPenCanvas* DrawPenCanvas::create(int width, int height) {
    return createNode<DrawPenCanvas>(width, height);
}

bool DrawPenCanvas::init(int width, int height) {
    if (!Sprite::init()) return false;
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    Vec2 centre(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    RenderTexture* main = RenderTexture::create(width, height);
    RenderTexture* aux = RenderTexture::create(width, height);
    if (!main || !aux) return false;
    // The main picture is added before the second one, so the second is drawn above it. Both
    // members are plain pointers and rely on the textures staying children of the canvas.
    main->setPosition(centre);
    addChild(main);
    setRenderTexture(main);
    aux->setPosition(centre);
    addChild(aux);
    setAuxRenderTexture(aux);
    auto* first = createBrush<NormalPen>();
    first->setColor(kFirstColor);
    setBrush(first);
    lastPoint = Vec2();
    return true;
}

Sprite* DrawPenCanvas::brushSprite(int number, float scale, Color tint) {
    Sprite* sprite = Sprite::create(brushFile(number));
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    sprite->setBlendFunc(blend::kNormal);
    sprite->setColor(tint);
    sprite->setRotation(0);
    return sprite;
}

void DrawPenCanvas::setBrush(Brush* value) {
    // Setting the same brush object again does nothing, so a colour or scale changed on the brush
    // in use does not reach the sprites until a different object is set.
    if (!value || value == brush.get()) return;
    brush = value;
    float scale = value->getScale();
    switch (value->getBrushType()) {
        case BrushType::NormalPen:
            // Sprites 2 and 3 may remain from an earlier brush; the touch code reads them only for
            // the types that set them.
            setBrushSprite1(brushSprite(1, scale, static_cast<NormalPen*>(value)->getColor()));
            break;
        case BrushType::LightPen: {
            auto* pen = static_cast<LightPen*>(value);
            setBrushSprite1(brushSprite(4, scale, pen->getMainColor()));
            setBrushSprite2(brushSprite(3, scale, pen->getShadowColor()));
            if (brushSprite2) brushSprite2->setOpacity(kGlowOpacity);
            setBrushSprite3(brushSprite(1, scale, pen->getCenterColor()));
            break;
        }
        case BrushType::DoubleColorPen: {
            auto* pen = static_cast<DoubleColorPen*>(value);
            // The outside dab has twice the scale of the inside one, which leaves a rim of half
            // the core's width on each side.
            setBrushSprite1(brushSprite(1, 2 * scale, pen->getOutsideColor()));
            setBrushSprite2(brushSprite(1, scale, pen->getInsideColor()));
            break;
        }
        case BrushType::ChalkPen:
            setBrushSprite1(brushSprite(2, scale, static_cast<ChalkPen*>(value)->getColor()));
            break;
        case BrushType::RandomColorPen:
            // White is only a start: the touch code sets a palette colour before each group of
            // dabs.
            setBrushSprite1(brushSprite(1, scale, colors::kWhite));
            break;
        case BrushType::Stamp: {
            // If the frame is missing the sprite becomes null, and dab() then paints nothing.
            Sprite* stamp = Sprite::createWithSpriteFrameName(static_cast<Stamp*>(value)->getFileName());
            if (stamp) {
                stamp->setScale(scale);
                stamp->setBlendFunc(blend::kNormal);
            }
            setBrushSprite1(stamp);
            break;
        }
        case BrushType::Eraser: {
            Sprite* eraser = brushSprite(1, scale, colors::kWhite);
            // Replaces the normal blend set by brushSprite, so that the same round dab removes
            // paint instead of adding it.
            if (eraser) eraser->setBlendFunc(blend::kErase);
            setBrushSprite1(eraser);
            break;
        }
    }
}

// The callback runs before this returns, so the lambdas may capture locals by reference. Calls
// must not be nested, since there is one target_ and the inner call would reset it to null.
void DrawPenCanvas::into(RenderTexture* texture, const std::function<void()>& dabs) {
    target_ = texture;
    texture->begin();
    dabs();
    texture->end();
    target_ = nullptr;
}

void DrawPenCanvas::dab(Sprite* sprite, Vec2 at, bool randomRotate) {
    // target_ is set only inside into(), so a dab outside it is dropped.
    if (!sprite || !target_) return;
    sprite->setPosition(at);
    if (randomRotate) sprite->setRotation(static_cast<float>(engine::lrand48()));
    target_->visitInto(*sprite);
}

void DrawPenCanvas::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    touchBeganAtPoint(touches.front()->getLocation());
}

void DrawPenCanvas::touchBeganAtPoint(Vec2 point) {
    lastPoint = point;
    Sprite* first = brushSprite1.get();
    switch (brush->getBrushType()) {
        case BrushType::NormalPen:
        case BrushType::Stamp:
        case BrushType::Eraser:
            into(renderTexture, [&] { dab(first, point); });
            break;
        case BrushType::ChalkPen:
            into(renderTexture, [&] { dab(first, point, true); });
            break;
        case BrushType::LightPen:
            into(renderTexture, [&] {
                dab(first, point);
                dab(brushSprite2.get(), point);
            });
            // The core goes to the second picture so that later body and glow dabs of the same
            // stroke cannot cover it; touchesEnded merges it.
            into(auxRenderTexture, [&] { dab(brushSprite3.get(), point); });
            break;
        case BrushType::DoubleColorPen:
            into(renderTexture, [&] { dab(first, point); });
            into(auxRenderTexture, [&] { dab(brushSprite2.get(), point); });
            break;
        case BrushType::RandomColorPen:
            if (first) first->setColor(resources().randomColor());
            into(renderTexture, [&] { dab(first, point); });
            break;
    }
}

void DrawPenCanvas::touchesMoved(const TouchSet& touches) {
    // A stamp is placed once, so dragging adds nothing.
    if (touches.empty() || brush->getBrushType() == BrushType::Stamp) return;
    const Touch* touch = touches.front();
    // Another finger may have ended the stroke: this one goes on from where it was.
    Vec2 from = lastPoint == Vec2() ? touch->getPreviousLocation() : lastPoint;
    touchMovedAtPoint(from, touch->getLocation());
}

void DrawPenCanvas::touchMovedAtPoint(Vec2 from, Vec2 to) {
    Sprite* first = brushSprite1.get();
    switch (brush->getBrushType()) {
        case BrushType::NormalPen:
        case BrushType::Eraser:
            into(renderTexture, [&] { drawLine(from, to, first, 1, false); });
            break;
        case BrushType::ChalkPen:
            // chalkStep reads the sprite through a reference, so null must be ruled out here; for
            // the other pens drawLine does that.
            if (first) into(renderTexture, [&] { drawLine(from, to, first, chalkStep(*first), true); });
            break;
        case BrushType::LightPen:
            into(renderTexture, [&] {
                drawLine(from, to, first, 1, false);
                drawLine(from, to, brushSprite2.get(), 1, false);
            });
            into(auxRenderTexture, [&] { drawLine(from, to, brushSprite3.get(), 1, false); });
            break;
        case BrushType::DoubleColorPen:
            into(renderTexture, [&] { drawLine(from, to, first, 1, false); });
            into(auxRenderTexture, [&] { drawLine(from, to, brushSprite2.get(), 1, false); });
            break;
        case BrushType::RandomColorPen:
            // One colour for the whole segment.
            if (first) first->setColor(resources().randomColor());
            into(renderTexture, [&] { drawLine(from, to, first, 1, false); });
            break;
        case BrushType::Stamp:
            break;
    }
    // drawLine leaves out the end point of a segment of a point or more, so the next segment
    // starts with it and no dab is doubled at the joint.
    lastPoint = to;
}

// A dab 40 wide at scale 0.5 covers 20 points, and 20 / 2.5 gives a step of 8.
int DrawPenCanvas::chalkStep(const Sprite& sprite) {
    // A narrow dab would make a step of 0, and the line would never end.
    return std::max(1, static_cast<int>(sprite.getContentSize().width * sprite.getScale() / kChalkSpacing));
}

void DrawPenCanvas::drawLine(Vec2 from, Vec2 to, Sprite* sprite, int step, bool randomRotate,
                             std::vector<Vec2>* points) {
    // A step below 1 would keep the loop from ending.
    if (!sprite || step < 1) return;
    float distance = from.distance(to);
    int count = 1;
    float divisor = 1;
    // A length of 10.6 gives a count of 10, so step 1 dabs at 0 to 9 points from the start and
    // step 4 at 0, 4 and 8. Dividing by the unrounded length keeps those distances true. Below one
    // point, the defaults give a single dab at the start and avoid dividing by zero when both
    // points are equal.
    if (distance >= 1) {
        count = static_cast<int>(distance);
        divisor = distance;
    }
    for (int i = 0; i < count; i += step) {
        Vec2 at = from + (to - from) * (static_cast<float>(i) / divisor);
        dab(sprite, at, randomRotate);
        if (points) points->push_back(sprite->getPosition());
    }
}

void DrawPenCanvas::touchesEnded(const TouchSet& touches) {
    (void)touches;
    // The order matters: the second picture must be merged before it is cleared, or the stroke's
    // core would be lost, and the main picture is saved last so that the copy includes it. This
    // runs for every brush; for one-pass brushes the second picture normally has nothing to add.
    into(renderTexture, [&] { renderTexture->visitInto(*auxRenderTexture); });
    auxRenderTexture->clear(0, 0, 0, 0);
    lastPoint = Vec2();
    keepMainPicture();
}

void DrawPenCanvas::setStartNode(Node* node) {
    if (!node) return;
    const Size& size = getContentSize();
    // The node is moved to the canvas centre even when there is nothing to paint, and its old
    // position is not restored.
    node->setPosition(size.width / 2, size.height / 2);
    // Nothing to paint: the main picture stays clear, and takes no memory until the first stroke.
    if (drawsNothing(*node)) return;
    into(renderTexture, [&] { renderTexture->visitInto(*node); });
    keepMainPicture();
}

void DrawPenCanvas::clear(float r, float g, float b, float a) {
    renderTexture->clear(r, g, b, a);
    auxRenderTexture->clear(r, g, b, a);
}

void DrawPenCanvas::keepMainPicture() {
    renderTexture->saveContents();
}

}  // namespace TavrelDraw
