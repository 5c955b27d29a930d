/*
 * Runs a level in which four tools are dragged onto a girl in any order. One table row gives a
 * tool's picture, its worn picture, its arrow and its zone, and the row number is at once the
 * tool, the step in the book and the arrow slot. A drag goes from its start, which shows hint and
 * arrow, through moves that test the tool's zone, to use, which swaps the tool for the worn
 * picture and ticks the book. The layers filled here come from the base's initLevel, so that has
 * to succeed first.
 */
#include "game/levels/changeclothes/PLV_ChangeClothesScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/Roads.h"
#include "kit/Layout.h"
#include "kit/QZUtilities.h"

using namespace engine;
using levels::Piece;

namespace {

constexpr levels::LevelPlan kPlan{1, "PLV_ChangeClothesScene", "ui_bg_2.jpg", levels::Arrangement::Right};

constexpr Piece kSkirt{"gys_xzt_qk_qk_0.png", {212, 520}, 2};
constexpr Piece kShirt{"gys_xzt_sz_sz_0.png", {212, 668}, 3};
constexpr Piece kLeftHand{"body_zs_1.png", {216, 462}, 7};
constexpr Piece kRightHand{"body_ys_1.png", {356, 544}, 8};

struct ToolLook {
    levels::ToolPlan tool;
    Piece worn;
    /// Where its arrow blinks, as fractions of the design (a tablet's heights second).
    Vec2 arrow, tabletArrow;
    /// The band of the body that it counts in, as fractions of the body's height (hands: the whole hand).
    float bandFrom, bandHeight;
};
// Rows follow the order of Tool, and so do the icons in bookPlan: a row moved here must move there
// too. The last two numbers are the band: the hat's 0.79 and 0.2 cover 0.79 to 0.99 of the body's
// height.
constexpr ToolLook kLooks[PLV_ChangeClothesScene::kTools] = {
    {{"hyf_xzl_wq.png", {0.5f, 0.5f}, {0.14f, 0.1f}, "tsb_hyf_1.png"},
     {"hyf_tool_wq.png", {224, 654}, 4},
     {0.58f, 0.48f},
     {0.58f, 0.48f},
     0.4f,
     0.4f},
    {{"hyf_xzl_cm.png", {0.5f, 0.5f}, {0.4f, 0.1f}, "tsb_hyf_2.png"},
     {"hyf_tool_cm.png", {252, 864}, 9},
     {0.57f, 0.78f},
     {0.57f, 0.75f},
     0.79f,
     0.2f},
    {{"hyf_xzl_mc.png", {0.5f, 0.5f}, {0.62f, 0.1f}, "tsb_hyf_3.png"},
     {"hyf_tool_mc.png", {180, 440}, 9},
     {0.46f, 0.41f},
     {0.46f, 0.39f},
     0,
     1},
    {{"hyf_xzl_cd.png", {0.5f, 0.5f}, {0.82f, 0.1f}, "tsb_hyf_4.png"},
     {"hyf_tool_cd.png", {356, 506}, 10},
     {0.685f, 0.47f},
     {0.685f, 0.44f},
     0,
     1},
};
constexpr const char* kFistLeft = "body_zs_2.png";
constexpr const char* kFistRight = "body_ys_2.png";
constexpr const char* kTable = "hyf_xzl_zz.png";
constexpr const char* kArrow = "ui_jt.png";
constexpr int kArrowZ = 20, kHintZ = 32;
/// A hand is small: a tool counts within this many points of it, so that a child's aim finds it.
constexpr float kSmallestZone = 64;

// The comma expression registers the factory while the program's statics are set up, then yields
// true for the constant. init names the constant so that it counts as used.
const bool kRegistered = (roads::setLevelFactory(1, [] { return PLV_ChangeClothesScene::scene(); }), true);

}  // namespace

Scene* PLV_ChangeClothesScene::scene() {
    return sceneFor(create());
}

PLV_ChangeClothesScene* PLV_ChangeClothesScene::create() {
    return createNode<PLV_ChangeClothesScene>();
}

bool PLV_ChangeClothesScene::init() {
    if (!initLevel(kPlan)) return false;
    arrows_ = levels::ArrowSlots(kTools);
    hint_.build(cornerLayer_, {levels::HintPicture::Style::OneSprite, 0.9f}, kLooks[kApron].tool.hint,
                {0.9f * designSize_.width, 0.76f * designSize_.height}, kHintZ);
    addGirl();
    initTool();
    bookInit();
    // The lambda captures nothing because addGiftButton takes a plain function pointer.
    addGiftButton(this, [](Size button) { return Vec2{button.width / 2, 0.5f * kit::kDesignSize.height}; });
    (void)kRegistered;
    return true;
}

void PLV_ChangeClothesScene::addGirl() {
    for (const Piece* piece : {&levels::kGirlShadow, &levels::kGirlBody, &kShirt, &kSkirt}) {
        Sprite* sprite = levels::addPiece(roomLayer_, *piece, art(piece->art.x, piece->art.y));
        // The body is kept because the zones of the apron and the hat are measured on it.
        if (piece == &levels::kGirlBody) body_ = sprite;
    }
    leftHand_ = levels::addPiece(roomLayer_, kLeftHand, art(kLeftHand.art.x, kLeftHand.art.y));
    rightHand_ = levels::addPiece(roomLayer_, kRightHand, art(kRightHand.art.x, kRightHand.art.y));
    for (int tool = 0; tool < kTools; ++tool) {
        const Piece& piece = kLooks[tool].worn;
        worn_[tool] = levels::addPiece(roomLayer_, piece, art(piece.art.x, piece.art.y));
        // Worn pictures are in place from the start but transparent; use fades in the one whose
        // tool has arrived.
        worn_[tool]->setOpacity(0);
    }
    Sprite* table = Sprite::create(kTable);
    table->setAnchorPoint({0.5f, 0});
    table->setPosition(0.5f * designSize_.width, 0);
    toolLayer_->addChild(table, 1);
}

void PLV_ChangeClothesScene::initTool() {
    for (const ToolLook& look : kLooks) addTool(look.tool, 3, true);
}

levels::BookPlan PLV_ChangeClothesScene::bookPlan() const {
    return sideBookPlan({"ts_tsb_gj_1.png", "ts_tsb_gj_2.png", "ts_tsb_gj_3.png", "ts_tsb_gj_4.png"});
}

// --- dragging
// ---------------------------------------------------------------------------------------------------------

void PLV_ChangeClothesScene::didStartMovingSprite(WVTouchableSprite* sprite) {
    sprite->setScale(1.0f);
    replaceIconPicture(sprite);
    showPrompt(static_cast<Tool>(stepOf(sprite)));
}

void PLV_ChangeClothesScene::didMoveSprite(WVTouchableSprite* sprite) {
    int step = stepOf(sprite);
    // A sprite that is not among the tools has step -1, which must not reach the tables.
    if (step < 0) return;
    auto tool = static_cast<Tool>(step);
    Vec2 world = roomLayer_->convertToWorldSpace(sprite->getPosition());
    if (zone(tool).containsPoint(zoneNode(tool)->convertToNodeSpace(world))) use(tool, sprite);
}

// Undoes what the start of the drag set up: the full scale, the hint and the arrow.
void PLV_ChangeClothesScene::didEndMovingSprite(WVTouchableSprite* sprite) {
    sendHome(sprite);
    disappearIconPicture(sprite);
    changePrompt(stepOf(sprite));
}

void PLV_ChangeClothesScene::use(Tool tool, WVTouchableSprite* sprite) {
    // The used tool is hidden and shut. Its step is ticked just below, and that tick is what keeps
    // reopenAfterBook from switching it on again.
    sprite->setVisible(false);
    sprite->setTouchEnabled(false);
    bookPlayAnimation(tool);
    worn_[tool]->runAction(fadeIn(0.1f));
    if (tool == kSpatula) levels::showPicture(leftHand_, kFistLeft);
    if (tool == kKnife) levels::showPicture(rightHand_, kFistRight);
    changePrompt(tool);
    disappearIconPicture(sprite);
}

Node* PLV_ChangeClothesScene::zoneNode(Tool tool) const {
    if (tool == kSpatula) return leftHand_;
    if (tool == kKnife) return rightHand_;
    return body_;
}

// Works in the node's own points, up from its bottom: on a body 400 high the apron's band runs
// from 160 to 320 before grownTo is applied. For the two hand tools the band is the whole hand.
Rect PLV_ChangeClothesScene::zone(Tool tool) const {
    Size size = zoneNode(tool)->getContentSize();
    const ToolLook& look = kLooks[tool];
    Rect band{0, look.bandFrom * size.height, size.width, look.bandHeight * size.height};
    return band.grownTo(kSmallestZone);
}

Rect PLV_ChangeClothesScene::zoneOnScreen(Tool tool) const {
    Rect local = zone(tool);
    Node* node = zoneNode(tool);
    // Two opposite corners are enough while the node is not turned; with a rotation they would no
    // longer span the upright rect.
    Vec2 low = node->convertToWorldSpace(local.origin);
    Vec2 high = node->convertToWorldSpace({local.maxX(), local.maxY()});
    return {low, Size{high.x - low.x, high.y - low.y}};
}

void PLV_ChangeClothesScene::disappearIconPicture(WVTouchableSprite*) {
    removeIconPicture();
}

// --- arrows
// -----------------------------------------------------------------------------------------------------------

void PLV_ChangeClothesScene::showPrompt(Tool tool) {
    // Clears the slot before filling it, so a repeated drag starts with a new arrow.
    changePrompt(tool);
    Vec2 at = QZUtilities::isIpad() ? kLooks[tool].tabletArrow : kLooks[tool].arrow;
    arrows_.show(tool, roomLayer_, kArrow, {at.x * designSize_.width, at.y * designSize_.height}, kArrowZ,
                 levels::Blink::Quick);
}

void PLV_ChangeClothesScene::showPromptWeiQun() {
    showPrompt(kApron);
}

void PLV_ChangeClothesScene::showPromptMaoZi() {
    showPrompt(kHat);
}

void PLV_ChangeClothesScene::showPromptChanZi() {
    showPrompt(kSpatula);
}

void PLV_ChangeClothesScene::showPromptDaoZi() {
    showPrompt(kKnife);
}

// --- the book
// ---------------------------------------------------------------------------------------------------------

void PLV_ChangeClothesScene::setAllToolsTouchEnableWithOut(bool enabled, WVTouchableSprite*) {
    PLV_LevelScene::setAllToolsTouchEnableWithOut(enabled, nullptr);
}

void PLV_ChangeClothesScene::reopenAfterBook() {
    // Every tool is open from the start; a used one stays put away.
    for (int step = 0; step < kTools; ++step) {
        if (!book_.isDone(step)) tools_[step]->setTouchEnabled(true);
    }
}
