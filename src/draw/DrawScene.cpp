/*
 * Runs the drawing screen from its building to the handing back of the result. init lays the parts
 * out in a fixed order: sprite sheets, top bar, borrowed picture, paper round it, canvas, and last
 * the brush, since later steps read what earlier ones stored. The chosen tool, pen settings, stamp
 * index and eraser scale form one shared state: button and menu callbacks change it, and loadBursh
 * turns it into the brush the canvas paints with. A non-null popLayer marks an open menu and holds
 * back the pen and stamp buttons and the back key. Leaving renders the canvas into a picture,
 * gives it to the delegate and then pops the scene.
 */
#include "draw/DrawScene.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "app/services/JXAD.h"
#include "app/services/JXLoadingIndicator.h"
#include "draw/Brush.h"
#include "draw/DrawPenCanvas.h"
#include "draw/DrawStampsMenu.h"
#include "draw/DrawTopBar.h"
#include "draw/JXConstant.h"
#include "draw/ResourcesLoader.h"
#include "draw/VQPopLayer.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace TavrelDraw {

namespace {

// One name for both ends of the timed event: init starts it and backButtonPressedCallback ends it,
// so the two calls must agree on it.
constexpr const char* kTimedEvent = "DrawScene";
// init loads this list and the destructor unloads the same one, so a sheet added here is covered
// at both ends.
constexpr const char* kSheets[] = {"DrawResources/ui/common.plist", "DrawResources/ui/draw.plist",
                                   "DrawResources/stamp/stamp.plist"};
/// The highlighter's core.
constexpr Color kWhite{255, 255, 255};
/// Under the borrowed picture, where a tall window shows more than the picture covers.
constexpr engine::Color4B kPaper{255, 246, 227, 255};
// Below kBackgroundZ, which is 1, so paper that reaches under the picture does not show over it.
constexpr int kPaperZ = 0;

/// Whether the sprite hides whatever lies under its whole box: an opaque picture drawn plainly and upright.
bool hidesUnder(const Sprite& sprite, const AffineTransform& world) {
    // With full alpha, One and OneMinusSrcAlpha leave nothing of what lies beneath, as One and
    // Zero do. The b and c terms must be zero because a turned or skewed picture does not fill its
    // upright bounding box: a square turned by 45 degrees covers half of it.
    const Texture* texture = sprite.getTexture();
    const BlendFunc blend = sprite.getBlendFunc();
    // A kind of sprite of its own may draw less than its box.
    return typeid(sprite) == typeid(Sprite) && texture && texture->isOpaque() && sprite.getOpacity() == 255 &&
           blend.src == BlendFactor::One &&
           (blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::Zero) && world.b == 0 &&
           world.c == 0;
}

/// The largest box, in the space of the node's parent, that one shown sprite of the node's tree covers opaquely.
void findCover(Node& node, const AffineTransform& parent, Rect& cover) {
    // Returning here skips the children too, since a hidden node hides its whole subtree.
    if (!node.isVisible()) return;
    AffineTransform world = node.nodeToParentTransform().then(parent);
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && hidesUnder(*sprite, world)) {
        Rect box = world.apply(Rect(Vec2{}, sprite->getContentSize()));
        // Covers are compared, not joined: of two opaque tiles of 100 by 200 side by side, the
        // first one found stays, as an equal area does not replace it. The cover may thus be
        // smaller than what is really hidden, which costs some extra paper but leaves no gap.
        if (box.size.width * box.size.height > cover.size.width * cover.size.height) cover = box;
    }
    // The search goes on below a sprite that failed the test or is no sprite at all, because a
    // child may still be opaque.
    for (Node* child : node.getChildren()) findCover(*child, world, cover);
}

}  // namespace

Scene* DrawScene::scene(DrawSceneDelegate* delegate) {
    Scene* scene = Scene::create();
    // If the layer cannot be made, the caller still gets a scene, just an empty one.
    if (DrawScene* layer = create(delegate)) scene->addChild(layer);
    return scene;
}

DrawScene* DrawScene::create(DrawSceneDelegate* delegate) {
    // Shown before construction starts; init takes it down as its last step, once the sheets,
    // canvas and brush are ready.
    JXLoadingIndicator::showLoadingIndicator();
    return engine::createNodeWith<DrawScene>(&DrawScene::initWithDelegate, delegate);
}

bool DrawScene::initWithDelegate(DrawSceneDelegate* delegate) {
    // Has to come before init, which asks the delegate for the picture and the earlier drawing.
    setDrawDelegate(delegate);
    return init();
}

bool DrawScene::init() {
    if (!Layer::init()) return false;
    JXAD::logFlurryTimedEvent(kTimedEvent);
    setKeypadEnabled(true);
    selectedButtonType = DrawTopBar::Pen;
    pens = {};
    stampIndex = 0;
    eraserScale = kEraserScale;
    popLayer = nullptr;
    // Enabled before entering, so that the canvas, not the layer, is registered when the layer enters.
    setTouchEnabled(true);
    for (const char* sheet : kSheets) SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);

    const Size& window = getContentSize();
    float barHeight = scaled(kTopBarHeight);
    DrawTopBar* bar = DrawTopBar::create(window.width, barHeight);
    if (!bar) return false;
    bar->setContentSize({window.width, barHeight});
    bar->setAnchorPoint({0, 0});
    // The anchor is the lower left corner, so with a window 480 high and a scaled bar of 57 the
    // bar sits at 423, just where the canvas ends.
    bar->setPosition(0, window.height - barHeight);
    // Stored before the two load calls below, which reach the bar through drawTopBar.
    setDrawTopBar(bar);
    loadTopbarPenButton();
    loadTopbarStampButton();
    bar->getBackButton()->addHandler(ControlEvent::TouchUpInside,
                                     [this](Object* sender) { backButtonPressedCallback(sender); });
    bar->getEraserButton()->addHandler(ControlEvent::TouchUpInside,
                                       [this](Object* sender) { eraserButtonPressedCallback(sender); });
    addChild(bar, kTopBarZ);

    loadBackground();
    // Follows loadBackground because it measures the picture at its final place in this layer.
    layPaper();

    Size size = canvasSize();
    DrawPenCanvas* canvas = DrawPenCanvas::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas) return false;
    // Whole points from the window's origin, so that touches are positions in the canvas's pictures.
    canvas->setPosition(size.width / 2, size.height / 2);
    if (drawDelegate) {
        Node* earlier = drawDelegate->coverDoodleNode(this);
        if (earlier) {
            // The reference is taken before the removal, as the old parent may hold the last one.
            // The node is then still alive when the canvas gets it as its start.
            setDoodleCoverNode(earlier);
            earlier->removeFromParentAndCleanup(true);
        }
        canvas->setStartNode(earlier);
    }
    addChild(canvas, kCanvasZ);
    setDrawPenCanvas(canvas);
    // Needs the canvas stored and the tool state set, both done above.
    loadBursh();
    JXLoadingIndicator::hideLoadingIndicator();
    return true;
}

DrawScene::~DrawScene() {
    // The body of the destructor runs before the base class lets go of the children, so the canvas
    // can still be named here. This also covers a layer destroyed without passing through onExit.
    if (drawPenCanvas)
        Director::instance().getTouchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(drawPenCanvas));
    for (const char* sheet : kSheets) SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
    // Comes after the sheets are dropped, so that their textures no longer count as used on their
    // account.
    TextureCache::instance().removeUnusedTextures();
}

Size DrawScene::canvasSize() const {
    const Size& window = getContentSize();
    // Rounded down so that the canvas does not reach under the bar: a window of 480 with a bar of
    // 57.3 leaves 422.7, hence 422, where rounding to nearest would give 423.
    return {std::floor(window.width), std::floor(window.height - scaled(kTopBarHeight))};
}

void DrawScene::setBackgroundNode(Node* node) {
    // No reference is taken; the picture stays alive as a child of this layer, added in
    // loadBackground.
    backgroundNode = node;
}

void DrawScene::setDoodleCoverNode(Node* node) {
    if (node == doodleCoverNode.get()) return;
    doodleCoverNode = node;
}

void DrawScene::loadBackground() {
    if (backgroundNode) backgroundNode->removeFromParentAndCleanup(true);
    if (!drawDelegate) return;
    // The Ref carries the picture from one parent to the next. Without it, removing the node from
    // the lender's tree could free it before addChild takes hold.
    Ref<Node> node = drawDelegate->backgroundNode(this);
    if (!node) return;
    setBackgroundNode(node.get());
    node->removeFromParentAndCleanup(true);
    Size size = canvasSize();
    // Centred on the canvas, not the window, so that picture and canvas share one middle below the
    // bar.
    node->setPosition(size.width / 2, size.height / 2);
    addChild(node.get(), kBackgroundZ);
}

void DrawScene::layPaper() {
    const Size& window = getContentSize();
    Rect cover;
    // The picture is a direct child of this layer, so the box comes out in the layer's own
    // coordinates and can be compared with the window.
    if (backgroundNode) findCover(*backgroundNode, {}, cover);
    auto paper = [this](float x, float y, float width, float height) {
        if (width <= 0 || height <= 0) return;
        LayerColor* strip = LayerColor::create(kPaper, width, height);
        strip->setPosition(x, y);
        addChild(strip, kPaperZ);
    };
    const float x0 = cover.minX(), x1 = cover.maxX(), y0 = cover.minY(), y1 = cover.maxY();
    // With no opaque box, or one wholly outside the window, a single full sheet replaces the
    // strips.
    if (cover.size.width <= 0 || x1 <= 0 || y1 <= 0 || x0 >= window.width || y0 >= window.height) {
        paper(0, 0, window.width, window.height);
        return;
    }
    // The strips reach a pixel under the picture, so that no pixel along its edges is left out, and leave out an
    // edge that already lies within a quarter of a pixel of the window's.
    const float pixel = window.width / Director::instance().getWinSizeInPixels().width;
    // The lower and upper strips span the full width; the side strips fill just the band between
    // bottom and top. For a window of 320 by 480 points at two pixels a point, pixel is 0.5. A
    // picture from 0 to 320 across and 40 to 440 up gets a strip from 0 to 40.5 and one from 439.5
    // to 480, and none at the sides.
    const float bottom = std::max(0.0f, y0), top = std::min(window.height, y1);
    if (y0 > pixel / 4) paper(0, 0, window.width, std::min(window.height, y0 + pixel));
    if (y1 < window.height - pixel / 4) {
        const float from = std::max(0.0f, y1 - pixel);
        paper(0, from, window.width, window.height - from);
    }
    if (x0 > pixel / 4) paper(0, bottom, std::min(window.width, x0 + pixel), top - bottom);
    if (x1 < window.width - pixel / 4) {
        const float from = std::max(0.0f, x1 - pixel);
        paper(from, bottom, window.width - from, top - bottom);
    }
}

void DrawScene::registerWithTouchDispatcher() {
    if (!drawPenCanvas) return;
    // The canvas is registered in the layer's stead, so touches reach it directly. The base method
    // is left uncalled on purpose of that exchange.
    Director::instance().getTouchDispatcher().addStandardDelegate(drawPenCanvas, 0);
}

void DrawScene::onExit() {
    // The layer put the canvas on the dispatcher itself, so it has to take it off itself before
    // the base leaves the scene.
    if (drawPenCanvas)
        Director::instance().getTouchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(drawPenCanvas));
    Layer::onExit();
}

void DrawScene::loadTopbarPenButton() {
    drawTopBar->setSelectedButtonType(selectedButtonType);
    drawTopBar->setPenTypeSelectedIndex(pens.penType);
    // Types 0 to 3 have a colour index of their own; type 4, the random pen, has none to show.
    if (pens.penType >= 0 && pens.penType <= 3) drawTopBar->setPenColorSelectedIndex(pens.colorIndexOf(pens.penType));
    drawTopBar->reloadPenButton();
    // Attached after the reload, so that the handler lands on the button the bar holds from then
    // on.
    drawTopBar->getPenButton()->addHandler(ControlEvent::TouchUpInside,
                                           [this](Object* sender) { penButtonPressedCallback(sender); });
}

void DrawScene::loadTopbarStampButton() {
    drawTopBar->setStampSelectedIndex(stampIndex);
    drawTopBar->reloadStampButton();
    drawTopBar->getStampButton()->addHandler(ControlEvent::TouchUpInside,
                                             [this](Object* sender) { stampButtonPressedCallback(sender); });
}

// Builds a fresh brush from the current state, so a change to the tool, pens, stamp or eraser
// takes effect on the canvas once this is called again.
void DrawScene::loadBursh() {
    ResourcesLoader& loader = resources();
    const auto& colours = loader.getUsedColors();
    // The cast keeps no check: a stored colour index must be non-negative and within the list of
    // used colours.
    auto colour = [&](int index) { return colours[static_cast<size_t>(index)]; };
    Brush* brush = nullptr;
    if (selectedButtonType == DrawTopBar::Stamp) {
        auto* stamp = createBrush<Stamp>();
        stamp->setFileName(loader.getStampFiles()[static_cast<size_t>(stampIndex)].fileName);
        brush = stamp;
    } else if (selectedButtonType == DrawTopBar::Eraser) {
        brush = createBrush<Eraser>();
        brush->setScale(eraserScale);
    } else {
        switch (pens.penType) {
            case 1: {
                auto* pen = createBrush<LightPen>();
                pen->setMainColor(colour(pens.lightPenColorIndex));
                pen->setShadowColor(colour(pens.lightPenColorIndex));
                pen->setCenterColor(kWhite);
                brush = pen;
                break;
            }
            case 2: {
                auto* pen = createBrush<DoubleColorPen>();
                // Here the index picks a pair from the double colours, a list apart from the used
                // colours of the other pens.
                const DoubleColorPenFile& pair =
                    loader.getDoubleColors()[static_cast<size_t>(pens.doubleColorPenColorIndex)];
                pen->setInsideColor(pair.insideColor);
                pen->setOutsideColor(pair.outsideColor);
                brush = pen;
                break;
            }
            case 3: {
                auto* pen = createBrush<ChalkPen>();
                pen->setColor(colour(pens.chalkPenColorIndex));
                brush = pen;
                break;
            }
            case 4:
                brush = createBrush<RandomColorPen>();
                break;
            // Catches type 0 and any value outside 1 to 4, so that brush is set whichever way the
            // switch goes.
            default: {
                auto* pen = createBrush<NormalPen>();
                pen->setColor(colour(pens.normalPenColorIndex));
                brush = pen;
                break;
            }
        }
        // Shared by all pen types, with the scale kept for the current type; stamp and eraser take
        // their own paths above.
        brush->setScale(pens.scaleOf(pens.penType));
    }
    drawPenCanvas->setBrush(brush);
}

void DrawScene::dropDown(Node* menu) {
    const Size& window = getContentSize();
    VQDropDownPopLayer* layer = VQDropDownPopLayer::create(window.width, window.height);
    if (!layer) return;
    layer->setSubNode(menu);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    addChild(layer, kMenuZ);
    layer->show(true);
    // From here on the menu counts as open. The hide handler set next clears the pointer again,
    // which is what lets the pen and stamp buttons and the back key work afterwards.
    popLayer = layer;
    layer->setWillHideTarget(this, [this](Object*) { hidePopLayerCallback(); });
}

void DrawScene::penButtonPressedCallback(Object* sender) {
    (void)sender;
    // Both buttons pressed at once lift in one frame: the first opens its menu, the other finds one open.
    if (popLayer) return;
    drawTopBar->setSelectedButtonType(DrawTopBar::Pen);
    selectedButtonType = DrawTopBar::Pen;
    DrawPensMenu* menu = DrawPensMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector([this](Object* sender) { pensMenuClosedCallback(sender); });
    menu->setPenStyleChangedSelector([this](Object* sender) { pensMenuPenStypeChangedCallback(sender); });
    // The menu starts from the current settings and hands its own back through the two callbacks
    // above.
    menu->setDataControl(pens);
    dropDown(menu);
}

void DrawScene::stampButtonPressedCallback(Object* sender) {
    (void)sender;
    if (popLayer) return;
    drawTopBar->setSelectedButtonType(DrawTopBar::Stamp);
    selectedButtonType = DrawTopBar::Stamp;
    DrawStampsMenu* menu = DrawStampsMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector([this](Object* sender) { stampsMenuClosedCallback(sender); });
    menu->setStampChangedSelector([this](Object* sender) { stampsMenuPenStypeChangedCallback(sender); });
    menu->setSelectedIndex(stampIndex);
    dropDown(menu);
}

void DrawScene::eraserButtonPressedCallback(Object* sender) {
    (void)sender;
    drawTopBar->setSelectedButtonType(DrawTopBar::Eraser);
    selectedButtonType = DrawTopBar::Eraser;
    eraserScale = kEraserScale;
    // The eraser has no menu whose closing would load the brush, so it is loaded at once.
    loadBursh();
}

void DrawScene::pensMenuPenStypeChangedCallback(Object* menu) {
    auto* pensMenu = dynamic_cast<DrawPensMenu*>(menu);
    if (!pensMenu) return;
    // Updates the settings and the bar's button while the menu is open; the canvas keeps its old
    // brush until pensMenuClosedCallback.
    pens = pensMenu->getDataControl();
    loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(Object* menu) {
    if (auto* pensMenu = dynamic_cast<DrawPensMenu*>(menu)) {
        pens = pensMenu->getDataControl();
        // The menu sits directly in its drop-down, so its parent is the layer to hide.
        if (auto* layer = dynamic_cast<VQPopLayer*>(pensMenu->getParent())) layer->hide(true, true);
    }
    loadBursh();
}

void DrawScene::stampsMenuPenStypeChangedCallback(Object* menu) {
    auto* stampsMenu = dynamic_cast<DrawStampsMenu*>(menu);
    if (!stampsMenu) return;
    stampIndex = stampsMenu->getSelectedIndex();
    loadTopbarStampButton();
}

void DrawScene::stampsMenuClosedCallback(Object* menu) {
    if (auto* stampsMenu = dynamic_cast<DrawStampsMenu*>(menu)) {
        // The stamp index needs no reading here, as the change callback has already stored it.
        if (auto* layer = dynamic_cast<VQPopLayer*>(stampsMenu->getParent())) layer->hide(true, true);
    }
    loadBursh();
}

void DrawScene::hidePopLayerCallback() {
    popLayer = nullptr;
}

void DrawScene::saveCanvas() {
    const Size& window = getContentSize();
    int width = static_cast<int>(window.width);
    int height = static_cast<int>(window.height);
    RenderTexture* drawing = RenderTexture::create(width, height);
    // On failure doodleCoverNode keeps the earlier drawing, if there was one, and that is what
    // goes back to the delegate.
    if (!drawing) return;
    // Cleared to full transparency, so that the picture beneath shows through wherever nothing was
    // drawn.
    drawing->beginWithClear(0, 0, 0, 0);
    // Centred on the new picture itself, so that the canvas lands on whole points there whatever the window's
    // height, and comes back to the same pixels when the picture is painted into the canvas on the next visit.
    drawPenCanvas->setPosition(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    drawing->visitInto(*drawPenCanvas);
    drawing->end();
    // Kept for a lost GL context while the drawing waits in the scene below.
    drawing->saveContents();
    setDoodleCoverNode(drawing);
}

void DrawScene::backButtonPressedCallback(Object* sender) {
    (void)sender;
    if (left_) return;
    // Set before anything else, so a second press in the meantime neither saves nor pops again.
    left_ = true;
    saveCanvas();
    JXAD::endFlurryTimedEvent(kTimedEvent);
    if (drawDelegate) drawDelegate->didDoodleFinish(backgroundNode, doodleCoverNode.get());
    // Last, because popping may release this layer; the delegate has by then received both nodes
    // while they were still held here.
    Director::instance().popScene();
}

void DrawScene::keyBackClicked() {
    // An open menu takes the key itself.
    if (popLayer) return;
    backButtonPressedCallback(this);
}

}  // namespace TavrelDraw
