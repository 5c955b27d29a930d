/*
 * Runs a five-step cleaning level: spray three flies, wipe four stains, pick up a paper scrap, put
 * plasters on two scrapes and sew three holes. A hit during a drag clears the target's show flag,
 * so that it counts once, and starts an animation; the end of that animation calls
 * afterMovetooTarget, which relies on isStepComplete, and a counted step brings the next arrows
 * through stepCounted. Targets hang on body_ while tools lie in toolLayer_, so acting points are
 * converted between the two. The pick tool goes through the layer's own touches, and the needle
 * locks touches while it sews.
 */
#include "game/levels/cleancloth/PLV_CleanClothScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "game/levels/PLV_Element.h"
#include "game/levels/cleancloth/PLV_FlySprite.h"
#include "kit/Layout.h"
#include "kit/QZUtilities.h"

using namespace engine;
using levels::Piece;

namespace {

constexpr levels::LevelPlan kPlan{6, "PLV_CleanClothScene", "ui_bg_6.jpg", levels::Arrangement::Left};

// One row per step, indexed by the tool's number. The first pair becomes the sprite's anchor, so
// getPosition gives the acting point directly: the cloth acts at 0.53 across and 0.911 up its
// picture.
constexpr levels::ToolPlan kToolPlans[PLV_CleanClothScene::kTools] = {
    {"ql_xzl_scj.png", {0.7059f, 0.837f}, {0.1f, 0.12f}, "tsb_ql_1.png"},
    {"ql_xzl_mj.png", {0.53f, 0.911f}, {0.25f, 0.14f}, "tsb_ql_2.png"},
    {"ql_xzl_zj.png", {0.5f, 0.7942f}, {0.49f, 0.13f}, "tsb_ql_3.png"},
    {"ql_xzl_ckt.png", {0.5f, 1}, {0.7f, 0.14f}, "tsb_ql_4.png"},
    {"ql_xzl_fyfz.png", {0.1154f, 0.7317f}, {0.78f, 0.12f}, "tsb_ql_5.png"},
};
constexpr int kToolZ = 2;

constexpr Piece kDressed[] = {
    {"body_zs_1.png", {216, 462}, 2},   {"body_ys_1.png", {356, 544}, 4},   {"gys_xzt_sz_sz_0.png", {212, 668}, 3},
    {"hyf_tool_wq.png", {224, 654}, 3}, {"hyf_tool_cm.png", {252, 864}, 3}, {"gys_xzt_xz_xz_0.png", {216, 184}, 4},
};
constexpr Piece kHoles[] = {
    {"ql_tool_pd_1.png", {324, 386}, 4}, {"ql_tool_pd_2.png", {244, 416}, 4}, {"ql_tool_pd_3.png", {320, 474}, 4}};
constexpr Piece kStains[] = {{"ql_tool_wz_1.png", {268, 594}, 4},
                             {"ql_tool_wz_2.png", {322, 548}, 4},
                             {"ql_tool_wz_3.png", {264, 442}, 4},
                             {"ql_tool_wz_4.png", {278, 368}, 4}};
constexpr Piece kPaper{"ql_tool_cz.png", {278, 694}, 2};
constexpr Vec2 kScrapes[] = {{232, 462}, {390, 524}};
constexpr float kScrapeTurns[] = {0, 30};
constexpr Vec2 kFlies[] = {{0.4f, 0.81f}, {0.55f, 0.79f}, {0.75f, 0.83f}};

/// The needle's stitches over each hole, in the hole's own art units, and the turns it makes between them.
struct Stitches {
    std::vector<Vec2> points;
    float start;
    float turns[2];
};
const Stitches& stitchesOf(int hole) {
    static const Stitches kStitches[] = {
        {{{14, 24}, {10, 40}, {18, 20}, {12, 48}, {26, 14}, {18, 54}, {28, 22}, {26, 52}}, -15, {135, -45}},
        {{{12, 48}, {18, 60}, {12, 40}, {20, 64}, {18, 32}, {28, 60}, {26, 28}, {36, 52}, {38, 30}, {42, 40}},
         0,
         {-70, 0}},
        {{{20, 30}, {18, 38}, {20, 24}, {22, 42}, {34, 26}, {28, 50}, {38, 34}, {34, 56}, {50, 48}, {48, 60}},
         0,
         {-150, 0}},
    };
    return kStitches[hole];
}

constexpr const char* kArrow = "ui_jt_2.png";
constexpr int kArrowZ = 30;
/// Small dirt is hit within this many points, for a child's aim.
constexpr float kChildsAim = 40;

const bool kRegistered = (roads::setLevelFactory(6, [] { return PLV_CleanClothScene::scene(); }), true);

}  // namespace

Scene* PLV_CleanClothScene::scene() {
    return sceneFor(create());
}

PLV_CleanClothScene* PLV_CleanClothScene::create() {
    return createNode<PLV_CleanClothScene>();
}

bool PLV_CleanClothScene::init() {
    if (!initLevel(kPlan)) return false;
    (void)kRegistered;
    // As showPrompt hands them out, slot 1 is the paper's, 2 to 5 the stains', 6 and 7 the
    // scrapes' and 8 to 10 the holes'; 11 slots make 10 the highest index.
    arrows_ = levels::ArrowSlots(11);
    hint_.build(cornerLayer_, {levels::HintPicture::Style::FreshEach, 1, false, bannerHeight_}, 1);
    // Carries the girl and the dirt together and is shifted once for the tablet, so its children
    // are placed in unshifted design points.
    body_ = Node::create();
    body_->setContentSize(designSize_);
    body_->setAnchorPoint({0, 0});
    body_->setPosition(static_cast<float>(tabletShift_), 0);
    roomLayer_->addChild(body_);
    initTool();
    initBody();
    // Needs initBody first: the flies' home is measured from bodySprite_.
    initDirt();
    bookInit();
    layerTouches_ = true;
    setTouchEnabled(true);
    addGiftButton(cornerLayer_, [](Size button) { return Vec2{button.width / 2, 0.5f * kit::kDesignSize.height}; });
    return true;
}

// Also runs on the first entry, when the scrapes still show and the needle therefore stays shut. A
// scrape that is not found counts as covered.
void PLV_CleanClothScene::onEnter() {
    PLV_LevelScene::onEnter();
    // Back from the mini-games: the needle is open once the scrapes are covered, unless it is sewing.
    bool covered = true;
    for (int i = 0; i < 2; ++i) {
        if (Sprite* scrape = target(kScrape1 + i); scrape && scrape->getOpacity() > 0) covered = false;
    }
    if (covered && !sewing_ && !bookOpen_ && !finished_) tools_[kNeedle]->setTouchEnabled(true);
}

void PLV_CleanClothScene::initTool() {
    Sprite* tray = Sprite::create("ql_xzl_zz.png");
    tray->setAnchorPoint({0, 0});
    tray->setPosition(0, 0);
    toolLayer_->addChild(tray, 1);
    for (int i = 0; i < kTools; ++i) addTool(kToolPlans[i], kToolZ, i == kInsecticide);
    // The pick tool is not dragged itself: a touch on it carries a copy, through the level's own touches.
    tools_[kPick]->setDelegate(nullptr);
    tools_[kPick]->setScale(1);
    Size needle = tools_[kNeedle]->getContentSize();
    tools_[kNeedle]->setRect({0, 0, needle.width, needle.width});
}

void PLV_CleanClothScene::initBody() {
    auto add = [this](const Piece& piece) {
        // art adds the tablet's shift, which body_ has already, so it is taken off again: with a
        // scale of 0.5 and a shift of 32, x 216 becomes 140, then 108, and body_ brings it back to
        // 140.
        return levels::addPiece(body_, piece,
                                art(piece.art.x, piece.art.y) - Vec2{static_cast<float>(tabletShift_), 0});
    };
    bodySprite_ = add(levels::kGirlBody);
    for (const Piece& piece : kDressed) add(piece);
}

void PLV_CleanClothScene::initDirt() {
    auto add = [this](const Piece& piece, int tag) {
        PLV_Element* element = PLV_Element::spriteWithFileName(piece.picture);
        // The anchor is the top-left corner, so the art positions name that corner, and middleOf
        // in showPrompt goes half a width right and half a height down to find the centre.
        element->setAnchorPoint({0, 1});
        element->setPosition(piece.art * imageScale_);
        body_->addChild(element, piece.z, tag);
        return element;
    };
    for (int i = 0; i < 3; ++i) add(kHoles[i], kHole1 + i);
    for (int i = 0; i < 4; ++i) add(kStains[i], kStain1 + i);
    paper_ = add(kPaper, Node::kInvalidTag);
    for (int i = 0; i < 2; ++i) {
        PLV_Element* scrape = PLV_Element::spriteWithFileName("ql_tool_sk.png");
        scrape->setPosition(kScrapes[i] * imageScale_);
        scrape->setRotation(kScrapeTurns[i]);
        body_->addChild(scrape, i == 0 ? 3 : 4, kScrape1 + i);
    }
    Vec2 home{bodySprite_->getPositionX() + bodySprite_->getContentSize().width / 2, 0.8f * designSize_.height};
    for (int i = 0; i < 3; ++i) {
        PLV_FlySprite* fly = PLV_FlySprite::spriteWithFileName("ql_tool_fc_1.png");
        fly->setPosition(designSize_.width * kFlies[i].x, designSize_.height * kFlies[i].y);
        fly->setOriginalPt(home);
        body_->addChild(fly, 10, kFly1 + i);
    }
}

levels::BookPlan PLV_CleanClothScene::bookPlan() const {
    return cornerBookPlan(
        {"ts_tsb_gj_15.png", "ts_tsb_gj_16.png", "ts_tsb_gj_17.png", "ts_tsb_gj_18.png", "ts_tsb_gj_19.png"}, 0.25f,
        0.75f);
}

// Null when no child has the tag or the child is not a sprite, so callers test the result.
Sprite* PLV_CleanClothScene::target(int tag) const {
    return dynamic_cast<Sprite*>(body_->getChildByTag(tag));
}

// A tool's anchor is its acting point, so its position is enough. The tool must be a direct child
// of toolLayer_.
Vec2 PLV_CleanClothScene::actingPointInBody(const Node* tool) const {
    return body_->convertToNodeSpace(toolLayer_->convertToWorldSpace(tool->getPosition()));
}

// --- the drag cycle
// ---------------------------------------------------------------------------------------------------

void PLV_CleanClothScene::didStartMovingSprite(WVTouchableSprite* sprite) {
    beginDrag(sprite);
    sprite->setScale(kToolScale);
    if (sprite == tools_[kInsecticide]) {
        // The timer's first call comes after a second, so the sound is started by hand at once.
        soundPenShuiSchedule(0);
        schedule(&PLV_CleanClothScene::soundPenShuiSchedule, 1);
        penYaoEffect();
    } else if (sprite == tools_[kCloth]) {
        levels::showPicture(sprite, "ql_tool_mj.png");
        sprite->setRect({Vec2{}, sprite->getContentSize()});
    }
}

void PLV_CleanClothScene::didMoveSprite(WVTouchableSprite* sprite) {
    switch (stepOf(sprite)) {
        case kInsecticide:
            return moveInsecticideSp();
        case kCloth:
            return moveWipe();
        case kPlaster:
            return moveWoundPaste();
        case kNeedle:
            return moveNeedle();
        default:
            return;
    }
}

void PLV_CleanClothScene::didEndMovingSprite(WVTouchableSprite* sprite) {
    if (sprite == tools_[kInsecticide]) {
        // The timer stops first, or it could start another sound after the stop. Clearing the
        // handle and the spray pointer lets the next drag start afresh, as penYaoEffect does
        // nothing while spray_ is set.
        unschedule(TimerKey(&PLV_CleanClothScene::soundPenShuiSchedule));
        if (spraySound_) Audio::instance().stopEffect(spraySound_);
        spraySound_ = 0;
        if (spray_) spray_->removeFromParentAndCleanup(true);
        spray_ = nullptr;
    } else if (sprite == tools_[kCloth]) {
        levels::showPicture(sprite, "ql_xzl_mj.png");
        sprite->setRect({Vec2{}, sprite->getContentSize()});
    }
    finishDrag(sprite);
}

void PLV_CleanClothScene::soundPenShuiSchedule(float) {
    spraySound_ = Audio::instance().playEffect("penwu.mp3");
}

// --- step 1: the insecticide on the flies
// ------------------------------------------------------------------------------

void PLV_CleanClothScene::penYaoEffect() {
    if (spray_) return;
    WVTouchableSprite* can = tools_[kInsecticide];
    Size size = can->getContentSize();
    spray_ = Sprite::create("ql_tool_scj_2.png");
    spray_->setPosition(0.28f * size.width, 0.5f * size.height);
    can->addChild(spray_, -1);
    spray_->runAction(forever(animate(levels::frames({"ql_tool_scj_2.png", "ql_tool_scj_3.png"}, 0.2f))));
}

void PLV_CleanClothScene::moveInsecticideSp() {
    if (!spray_) return;
    WVTouchableSprite* can = tools_[kInsecticide];
    Size mist = spray_->getContentSize();
    Vec2 q = body_->convertToNodeSpace(
        toolLayer_->convertToWorldSpace({can->getPositionX() - 0.631f * mist.width, can->getPositionY()}));
    // Measured in mist sizes from the can's position: for a mist of 100 by 100 the zone runs from
    // 63.1 to 10 points left of it, and from 28.26 below to about 17 above.
    Rect zone{q.x, q.y - 0.2826f * mist.height, 0.531f * mist.width, 0.2826f * 1.6f * mist.height};
    for (int i = 0; i < 3; ++i) {
        auto* fly = dynamic_cast<PLV_FlySprite*>(target(kFly1 + i));
        if (!fly || !fly->getShow() || !levels::overlaps(fly->boundingBox(), zone)) continue;
        fly->stopAllActions();
        // Cleared at once so that the next move does not hit the same fly again; what follows
        // until the step check takes 0.3 + 1 + 0.2 = 1.5 seconds.
        fly->setShow(false);
        fly->runAction(sequence(delay(0.3f), call([this, fly] { displayXiJunYe(fly); })));
    }
}

void PLV_CleanClothScene::displayXiJunYe(PLV_FlySprite* fly) {
    fly->stopAllActions();
    levels::showPicture(fly, "ql_tool_fc_3.png");
    fly->runAction(sequence(jumpTo(1, {fly->getPositionX(), 0.1f * designSize_.height}, 20 * imageScale_, 1),
                            delay(0.2f), call([this, fly] { XiJunYeFadeOutFinish(fly); })));
}

void PLV_CleanClothScene::XiJunYeFadeOutFinish(PLV_FlySprite* fly) {
    // Zero opacity is what isStepComplete looks for, so it is set before the check. The first two
    // flies to fall leave the step open.
    fly->setOpacity(0);
    afterMovetooTarget(nullptr, tools_[kInsecticide]);
}

// --- step 2: the cloth on the mud
// ---------------------------------------------------------------------------------------

void PLV_CleanClothScene::moveWipe() {
    Vec2 p = actingPointInBody(tools_[kCloth]);
    // There is no return after a hit: one move may wipe several stains, and each asks for the step
    // check when its own fade of 0.5 seconds has ended.
    for (int i = 0; i < 4; ++i) {
        auto* stain = dynamic_cast<PLV_Element*>(target(kStain1 + i));
        if (!stain || !stain->getShow() || !stain->boundingBox().grownTo(kChildsAim).containsPoint(p)) continue;
        // showPrompt uses slots 2 to 5 for the stains, so this subtraction fits just as long as
        // kStain1 is 2031.
        changePrompt(kStain1 + i - 2029);
        stain->setShow(false);
        stain->runAction(sequence(fadeOut(0.5f), call([this] { afterMoveWipe(); })));
    }
}

void PLV_CleanClothScene::afterMoveWipe() {
    afterMovetooTarget(nullptr, tools_[kCloth]);
}

// --- step 3: the pick tool on the paper scrap, through the level's own touches ------------------------------------

void PLV_CleanClothScene::touchesBegan(const TouchSet& touches) {
    Vec2 t = QZUtilities::getLocationByTouchesInNode(touches, toolLayer_);
    Sprite* pick = tools_[kPick];
    // The cloth's tick in the book is the gate here, because mayReopen keeps the pick tool's own
    // touch off.
    if (!pick->boundingBox().containsPoint(t) || !book_.isDone(kCloth)) return;
    // The ready pulse ends where it stands.
    pick->stopAllActions();
    if (carried_) return;
    carried_ = Sprite::create("ql_tool_zj.png");
    carried_->setAnchorPoint({0.5714f, 0.9457f});
    carried_->setPosition(t);
    toolLayer_->addChild(carried_, kToolZ);
    hint_.replace(kToolPlans[kPick].hint);
}

void PLV_CleanClothScene::touchesMoved(const TouchSet& touches) {
    if (!carried_) return;
    Vec2 t = QZUtilities::getLocationByTouchesInNode(touches, toolLayer_);
    carried_->setPosition(t);
    Vec2 inBody = body_->convertToNodeSpace(toolLayer_->convertToWorldSpace(t));
    if (!paper_->getShow() || !paper_->boundingBox().grownTo(kChildsAim).containsPoint(inBody)) return;
    changePrompt(1);
    paper_->setShow(false);
    paper_->runAction(sequence(fadeOut(0.5f), call([this] { afterMovePaper(); })));
}

void PLV_CleanClothScene::touchesEnded(const TouchSet&) {
    putPickToolDown();
}

void PLV_CleanClothScene::touchesCancelled(const TouchSet&) {
    putPickToolDown();
}

void PLV_CleanClothScene::putPickToolDown() {
    if (!carried_) return;
    // The member is emptied first, so a cancel after an end does nothing and a new touch can carry
    // a new copy. The move to its own position is a wait of 0.1 seconds before the removal.
    Sprite* carried = std::exchange(carried_, nullptr);
    carried->runAction(sequence(moveTo(0.1f, carried->getPosition()), call([this, carried] { removeSp(carried); })));
    removeIconPicture();
}

void PLV_CleanClothScene::endOwnDrags() {
    putPickToolDown();
}

void PLV_CleanClothScene::afterMovePaper() {
    afterMovetooTarget(nullptr, tools_[kPick]);
}

// --- step 4: plasters on the scrapes
// ------------------------------------------------------------------------------------

void PLV_CleanClothScene::moveWoundPaste() {
    WVTouchableSprite* plaster = tools_[kPlaster];
    for (int i = 0; i < 2; ++i) {
        auto* scrape = dynamic_cast<PLV_Element*>(target(kScrape1 + i));
        if (!scrape || !scrape->getShow() || !levels::overlaps(scrape->boundingBox(), plaster->boundingBox())) continue;
        scrape->setShow(false);
        // The scrapes have slots 6 and 7 in showPrompt, which needs kScrape1 to be 2051.
        changePrompt(kScrape1 + i - 2045);
        PLV_Element* copy = PLV_Element::spriteWithFileName("ql_xzl_ckt.png");
        copy->setPosition(actingPointInBody(plaster));
        // The copy stays on the body and remains visible. Its tag is moved up by 9 so that target
        // still finds the scrape, whose opacity decides the step.
        body_->addChild(copy, 4, kScrape1 + i + 9);
        plaster->setTouchEnabled(false);
        plaster->setVisible(false);
        plaster->runAction(call([this, plaster] { removeSp(plaster); }));
        // The call runs beside the motions, not after them, so the scrape need not wait for the
        // copy to arrive before it starts to fade.
        copy->runAction(together(moveTo(0.3f, scrape->getPosition()), rotateTo(0.3f, scrape->getRotation()),
                                 scaleTo(0.3f, 0.2f),
                                 call([this, copy, scrape] { afterMoveWoundPasteCallBack(copy, scrape); })));
        return;
    }
}

void PLV_CleanClothScene::afterMoveWoundPasteCallBack(PLV_Element*, PLV_Element* scrape) {
    scrape->runAction(sequence(fadeOut(0.5f), call([this] { afterMoveWoundPaste(); })));
}

void PLV_CleanClothScene::afterMoveWoundPaste() {
    afterMovetooTarget(nullptr, tools_[kPlaster]);
}

// Serves two kinds of node. The current plaster is removed and a fresh one comes in; another node
// goes if it lies in the tool layer and is not the resting pick tool, as is the case for the
// carried copy.
void PLV_CleanClothScene::removeSp(Node* node) {
    if (node == tools_[kPlaster]) {
        node->removeFromParentAndCleanup(true);
        removeIconPicture();
        bringFreshPlaster();
        return;
    }
    if (node && node->getParent() == toolLayer_.get() && node != tools_[kPick]) node->removeFromParentAndCleanup(true);
}

void PLV_CleanClothScene::bringFreshPlaster() {
    WVTouchableSprite* fresh = WVTouchableSprite::spriteWithFileName(kToolPlans[kPlaster].picture);
    fresh->setDelegate(this);
    // A plaster that arrives while the book is open stays shut until closing the book switches it
    // on.
    fresh->setTouchEnabled(!bookOpen_ && !finished_);
    fresh->setAnchorPoint(kToolPlans[kPlaster].anchor);
    // Starts beyond the right edge and glides in to 0.7 and 0.14, which repeat the plaster's home
    // in kToolPlans; the two must be changed together.
    fresh->setPosition(designSize_.width * 1.3f, designSize_.height * 0.14f);
    fresh->setScale(kToolScale);
    toolLayer_->addChild(fresh, kToolZ);
    fresh->runAction(moveTo(0.3f, {designSize_.width * 0.7f, designSize_.height * 0.14f}));
    replaceTool(kPlaster, fresh);
}

// --- step 5: the needle sews the holes
// ----------------------------------------------------------------------------------

void PLV_CleanClothScene::moveNeedle() {
    WVTouchableSprite* needle = tools_[kNeedle];
    Vec2 p = actingPointInBody(needle);
    for (int i = 0; i < 3; ++i) {
        auto* hole = dynamic_cast<PLV_Element*>(target(kHole1 + i));
        // A hole is free while its flag is set and its opacity is 255; 254 looks the same to the
        // eye but marks it as taken, along with the flag.
        if (!hole || !hole->getShow() || hole->getOpacity() != 255 || !hole->boundingBox().containsPoint(p)) continue;
        // The holes' slots are 8 to 10, so kHole1 has to be 2011.
        changePrompt(kHole1 + i - 2003);
        hole->setShow(false);
        hole->setOpacity(254);
        // Off until it is home again: a touch now would cut the stitch short.
        sewing_ = true;
        needle->setTouchEnabled(false);
        // layerTouches_ goes down too, so that closing the book in mid-stitch does not bring the
        // layer's touches back.
        layerTouches_ = false;
        setTouchEnabled(false);
        readyFengyiAction(hole);
        return;
    }
}

void PLV_CleanClothScene::readyFengyiAction(PLV_Element* hole) {
    currentHole_ = hole;
    WVTouchableSprite* needle = tools_[kNeedle];
    const Stitches& stitches = stitchesOf(hole->getTag() - kHole1);
    // The path is a turn to the start angle, then 0.1 seconds to each point, with turns of 0.05
    // seconds after the inner points, not after the first or last. The first hole has 8 points and
    // 6 inner turns: 0.05 + 0.8 + 0.3 = 1.15 seconds.
    std::vector<FiniteTimeAction*> path{rotateTo(0.05f, stitches.start)};
    size_t last = stitches.points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // Stitches become tool layer points once, when the sewing starts, so the hole and the
        // layers must stay still meanwhile.
        Vec2 point = toolLayer_->convertToNodeSpace(hole->convertToWorldSpace(stitches.points[i] * imageScale_));
        path.push_back(moveTo(0.1f, point));
        if (i >= 1 && i < last) path.push_back(rotateTo(0.05f, stitches.turns[(i - 1) % 2]));
    }
    path.push_back(call([this, needle, hole] { endFengyiAction(needle, hole); }));
    needle->runAction(sequenceOf(std::move(path)));
}

// The sewn hole stays visible with its new picture, which is why the needle's step is judged by
// the show flags and not by opacity.
void PLV_CleanClothScene::endFengyiAction(Node* needle, PLV_Element* hole) {
    ++sewnCount_;
    levels::showPicture(hole, "ql_tool_fb_" + std::to_string(hole->getTag() - kHole1 + 1) + ".png");
    needle->runAction(sequence(together(moveTo(0.3f, homes_[kNeedle]), rotateTo(0.2f, 0)),
                               call([this] { afterNeedleMoveCallBack(); })));
}

void PLV_CleanClothScene::afterNeedleMoveCallBack() {
    removeIconPicture();
    // The lock is lifted before the step check, since what follows may switch touches. With the
    // book open or the level over, touches stay off here; layerTouches_ and mayReopen then allow
    // the closing book to restore them.
    sewing_ = false;
    currentHole_ = nullptr;
    layerTouches_ = true;
    if (!bookOpen_ && !finished_) {
        tools_[kNeedle]->setTouchEnabled(true);
        setTouchEnabled(true);
    }
    afterMovetooTarget(nullptr, tools_[kNeedle]);
}

// --- the chain
// ----------------------------------------------------------------------------------------------------------

bool PLV_CleanClothScene::isStepComplete(int step) const {
    auto noneAbove0 = [this](int first, int count) {
        for (int tag = first; tag < first + count; ++tag) {
            // A missing target counts as dealt with.
            if (Sprite* sprite = target(tag); sprite && sprite->getOpacity() > 0) return false;
        }
        return true;
    };
    switch (step) {
        case kInsecticide:
            return noneAbove0(kFly1, 3);
        case kCloth:
            return noneAbove0(kStain1, 4);
        case kPick:
            return paper_->getOpacity() == 0;
        case kPlaster:
            return noneAbove0(kScrape1, 2);
        case kNeedle:
            for (int i = 0; i < 3; ++i) {
                if (auto* hole = dynamic_cast<PLV_Element*>(target(kHole1 + i)); hole && hole->getShow()) return false;
            }
            return true;
        default:
            return false;
    }
}

void PLV_CleanClothScene::stepCounted(int step) {
    // Indexed by the step just done, giving the prompt to show: after the flies 2, the stains;
    // after the stains 1, the paper; then 3, the scrapes, and 4, the holes. The 0 after the needle
    // means no arrow.
    static constexpr int kNextPrompt[] = {2, 1, 3, 4, 0};
    if (kNextPrompt[step]) showPrompt(kNextPrompt[step]);
}

bool PLV_CleanClothScene::mayReopen(int step) const {
    if (step == kPick) return false;  // the level's own touches carry it
    if (step == kNeedle) return !sewing_;
    return true;
}

void PLV_CleanClothScene::showPrompt(int step) {
    auto arrowAt = [this](int slot, Vec2 at, float turn) {
        Sprite* arrow = arrows_.show(slot, body_, kArrow, at, kArrowZ, levels::Blink::Slow);
        if (!arrow) return;
        arrow->setAnchorPoint({0, 0});
        arrow->setScale(0.5f);
        arrow->setRotation(turn);
    };
    auto middleOf = [](Sprite* sprite) {
        Size size = sprite->getContentSize();
        // Right for sprites anchored at their top-left corner; the scrapes use their position as
        // it stands, because it is already their centre.
        return sprite->getPosition() + Vec2{size.width / 2, -size.height / 2};
    };
    if (step == 1) {
        arrowAt(1, middleOf(paper_), 180);
    } else if (step == 2) {
        for (int i = 0; i < 4; ++i) {
            if (Sprite* stain = target(kStain1 + i)) arrowAt(2 + i, middleOf(stain), 0);
        }
    } else if (step == 3) {
        for (int i = 0; i < 2; ++i) {
            if (Sprite* scrape = target(kScrape1 + i)) arrowAt(6 + i, scrape->getPosition(), 0);
        }
    } else if (step == 4) {
        for (int i = 0; i < 3; ++i) {
            if (Sprite* hole = target(kHole1 + i)) arrowAt(8 + i, middleOf(hole), i == 0 ? 100 : 0);
        }
    }
}
