/*
 * Runs a tidying level with five tools: detergent turns stains to foam, the sprayer washes the
 * foam and leaves drops, the rag wipes those, the tongs carry rubbish to a bin and the glove
 * carries sundries to a box. didMoveSprite hands each drag to the held tool's own method, which
 * tests that tool, on toolLayer_, against targets under room_. A hit starts an animation that ends
 * by reporting to afterMovetooTarget. isStepComplete reads progress from the scene itself:
 * opacities, the bubble list and the tagged children left in room_. Bin and box share slideIn,
 * receiverReady_ and one arrow slot.
 */
#include "game/levels/clearaway/PLV_ClearAwayScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "game/levels/PLV_Element.h"
#include "kit/Layout.h"

using namespace engine;

namespace {

constexpr levels::LevelPlan kPlan{5, "PLV_ClearAwayScene", "ui_bg_5.jpg", levels::Arrangement::Left};

// Rows are indexed by tool. The heights 0.8261, 0.95926 and 0.975 appear again in penwuEffect,
// waterEffect and moveClip, where they place the spray, the water and the gripped piece, so a new
// value here has to be carried over there.
constexpr levels::ToolPlan kToolPlans[PLV_ClearAwayScene::kTools] = {
    {"ss_xzl_xjj_1.png", {0.51f, 0.8261f}, {0.05f, 0.17f}, "tsb_ss_1.png"},
    {"ss_xzl_sg.png", {0.03586f, 0.95926f}, {0.25f, 0.15f}, "tsb_ss_2.png", {0.1f, 0.8f}},
    {"ss_xzl_mb.png", {0.3f, 0.7942f}, {0.5f, 0.14f}, "tsb_ss_3.png"},
    {"ss_xzl_qz_1.png", {0.5f, 0.975f}, {0.7f, 0.16f}, "tsb_ss_4.png"},
    {"ss_tool_st.png", {0.5f, 1}, {0.9f, 0.17f}, "tsb_ss_5.png"},
};

/// A target in the room: picture, place as fractions of the room, turn.
struct Mess {
    const char* picture;
    Vec2 at;
    float turn;
};
// Row k gets the tag kStain1 + k, and dropsAppears reads the same row again to place the water
// drop, so the order and the positions serve both.
constexpr Mess kStains[] = {{"ss_tool_yz_1.png", {0.17f, 0.68f}, 0},
                            {"ss_tool_yz_2.png", {0.45f, 0.575f}, 0},
                            {"ss_tool_yz_3.png", {0.5f, 0.42f}, 0}};
constexpr Mess kRubbish[] = {{"ss_tool_zt_1.png", {0.0875f, 0.57f}, 0},
                             {"ss_tool_zt_2.png", {0.67f, 0.42f}, 0},
                             {"ss_tool_zt_3.png", {0.68f, 0.7f}, 0}};
constexpr Mess kSundries[] = {{"ss_tool_ds.png", {0.27f, 0.44f}, 60},
                              {"ss_tool_mc.png", {0.78f, 0.47f}, 150},
                              {"ss_tool_jbq.png", {0.45f, 0.75f}, 30},
                              {"ss_tool_ddq.png", {0.88f, 0.72f}, -20},
                              {"ss_tool_jb.png", {0.08f, 0.8f}, 0}};

constexpr const char* kArrow = "ui_jt_2.png";
constexpr int kArrowZ = 30;
constexpr float kArrowScale = 0.8f;
constexpr int kReceiverSlot = 0;
constexpr Vec2 kReceiverAway{-0.5f, 0.2f}, kReceiverGone{-0.5f, 0.5f};
/// A bubble is small and packed with others: the sprayer's head washes it within this many points, for a child's aim.
constexpr float kBubbleReach = 30;

// Gives 0 to n - 1; n must not be 0, since it is the divisor.
int rand(int n) {
    return static_cast<int>(engine::lrand48() % n);
}

// The comma expression registers the level as a side effect of initialising this constant, then
// yields true as its value.
const bool kRegistered = (roads::setLevelFactory(5, [] { return PLV_ClearAwayScene::scene(); }), true);

}  // namespace

Scene* PLV_ClearAwayScene::scene() {
    return sceneFor(create());
}

PLV_ClearAwayScene* PLV_ClearAwayScene::create() {
    return createNode<PLV_ClearAwayScene>();
}

bool PLV_ClearAwayScene::init() {
    if (!initLevel(kPlan)) return false;
    (void)kRegistered;
    // Twelve slots: 0 for the bin or box, 1 to 3 for stains, 4 to 6 for rubbish and 7 to 11 for
    // sundries. Another target needs a larger count here.
    arrows_ = levels::ArrowSlots(12);
    hint_.build(cornerLayer_, {levels::HintPicture::Style::FreshEach, 1, true, bannerHeight_}, 1);
    bin_ = box_ = nullptr;
    carryingRubbish_ = carryingSundry_ = receiverReady_ = false;
    dropTagBase_ = 0;
    initSunDries();
    initTool();
    bookInit();
    // Looks the stains up through room_ and takes slots from arrows_, so both have to be set up
    // before this.
    showPrompt(1);
    layerTouches_ = true;
    setTouchEnabled(true);
    addGiftButton(lowerLayer_, [](Size button) {
        return Vec2{kit::kDesignSize.width - button.width / 2, 0.22f * kit::kDesignSize.height};
    });
    return true;
}

void PLV_ClearAwayScene::onEnter() {
    PLV_LevelScene::onEnter();
    // Back from the mini-games: the glove is open once the rubbish has gone.
    bool rubbishGone = !target(kRubbish1) && !target(kRubbish1 + 1) && !target(kRubbish1 + 2);
    if (rubbishGone && !bookOpen_ && !finished_) tools_[kGlove]->setTouchEnabled(true);
}

void PLV_ClearAwayScene::initSunDries() {
    room_ = Sprite::create("ss_tool_zz_2.png");
    room_->setAnchorPoint({0, 1});
    room_->setPosition(static_cast<float>(tabletShift_), 960 * imageScale_);
    roomLayer_->addChild(room_, 2);
    Size size = room_->getContentSize();
    Sprite* left = Sprite::create("ss_tool_zz_1.png");
    // Anchored at its bottom right corner, so its right edge meets the room's left edge; the piece
    // on the other side is anchored bottom left to meet the right edge.
    left->setAnchorPoint({1, 0});
    left->setPosition(room_->getPositionX(), 0);
    roomLayer_->addChild(left, 0);
    Sprite* right = Sprite::create("ss_tool_zz_3.png");
    right->setAnchorPoint({0, 0});
    right->setPosition(room_->getPositionX() + size.width, 0);
    roomLayer_->addChild(right, 0);

    auto place = [&](Sprite* sprite, const Mess& mess, int tag) {
        sprite->setPosition(size.width * mess.at.x, size.height * mess.at.y);
        sprite->setRotation(mess.turn);
        room_->addChild(sprite, 1, tag);
    };
    for (int i = 0; i < 3; ++i) place(PLV_Element::spriteWithFileName(kStains[i].picture), kStains[i], kStain1 + i);
    for (int i = 0; i < 3; ++i) {
        place(PLV_Element::spriteWithFileName(kRubbish[i].picture), kRubbish[i], kRubbish1 + i);
    }
    // Plain sprites are enough here, because a picked sundry leaves the room at once. Stains and
    // rubbish are PLV_Elements for the show flag that marks them as dealt with.
    for (int i = 0; i < 5; ++i) {
        sundries_[i] = Sprite::create(kSundries[i].picture);
        place(sundries_[i], kSundries[i], kSundry1 + i);
    }
    // The cup stands on the shelf's edge by its foot.
    Sprite* cup = sundries_[4];
    cup->setAnchorPoint({0.5f, 0});
    // Taking off half the cup's height makes up for moving the anchor from the centre to the foot;
    // the last term then lowers the cup by 40 art units, which is 20 points at an image scale of
    // 0.5.
    cup->setPositionY(0.8f * size.height - cup->getContentSize().height / 2 - 40 * imageScale_);
}

void PLV_ClearAwayScene::initTool() {
    for (int i = 0; i < kTools; ++i) addTool(kToolPlans[i], 3, i == kDetergent);
    Size sprayer = tools_[kSprayer]->getContentSize();
    // Only the shower head picks the sprayer up, not its long hose.
    tools_[kSprayer]->setRect({0, 0.7925f * sprayer.height, 0.1633f * sprayer.width, 0.33741f * sprayer.height});
}

levels::BookPlan PLV_ClearAwayScene::bookPlan() const {
    return cornerBookPlan(
        {"ts_tsb_gj_10.png", "ts_tsb_gj_11.png", "ts_tsb_gj_12.png", "ts_tsb_gj_13.png", "ts_tsb_gj_14.png"}, 0.4f,
        0.25f);
}

// Searches only the room's own children. A piece taken by the tongs or glove is moved under that
// tool, so it gives null here, and the completion tests read that as cleared. A faded stain is
// still found.
Sprite* PLV_ClearAwayScene::target(int tag) const {
    return dynamic_cast<Sprite*>(room_->getChildByTag(tag));
}

// Tools and targets hang under different parents, so their coordinates can't be compared directly;
// the tool's position goes through world space into the room's. The point is where the tool's
// anchor lies, not the middle of its picture.
Vec2 PLV_ClearAwayScene::actingPointInRoom(const WVTouchableSprite* tool) const {
    return room_->convertToNodeSpace(toolLayer_->convertToWorldSpace(tool->getPosition()));
}

// --- the drag cycle
// ---------------------------------------------------------------------------------------------------

void PLV_ClearAwayScene::didStartMovingSprite(WVTouchableSprite* sprite) {
    beginDrag(sprite);
    sprite->setScale(1.0f);
    Audio& audio = Audio::instance();
    if (sprite == tools_[kDetergent]) {
        // Fires the first burst at once, since the timer only brings the following ones, half a
        // second apart.
        penwuEffect(0);
        schedule(&PLV_ClearAwayScene::penwuEffect, 0.5f);
        spraySound_ = audio.playEffect("penwu.mp3");
        schedule(&PLV_ClearAwayScene::soundPenShuiSchedule, 1);
    } else if (sprite == tools_[kSprayer]) {
        waterEffect();
        scheduleShowerMusic(0);
        schedule(&PLV_ClearAwayScene::scheduleShowerMusic, 4);
    }
}

void PLV_ClearAwayScene::didMoveSprite(WVTouchableSprite* sprite) {
    switch (stepOf(sprite)) {
        case kDetergent:
            return moveDetergent();
        case kSprayer:
            return moveSpawer();
        case kRag:
            return moveWipe();
        case kTongs:
            return moveClip();
        case kGlove:
            return moveGlove();
        default:
            return;
    }
}

void PLV_ClearAwayScene::didEndMovingSprite(WVTouchableSprite* sprite) {
    // Drops come when the sprayer is let go, not while it washes, so a stain cleared in mid-drag
    // stays dry until the release.
    if (sprite == tools_[kSprayer]) dropsAppears();
    stopEffects();
    finishDrag(sprite);
}

void PLV_ClearAwayScene::stopEffects() {
    unschedule(TimerKey(&PLV_ClearAwayScene::penwuEffect));
    unschedule(TimerKey(&PLV_ClearAwayScene::soundPenShuiSchedule));
    unschedule(TimerKey(&PLV_ClearAwayScene::scheduleShowerMusic));
    Audio& audio = Audio::instance();
    if (spraySound_) audio.stopEffect(spraySound_);
    if (showerSound_) audio.stopEffect(showerSound_);
    // Zero means that no sound is held, so a second call to stopEffects has nothing to stop.
    spraySound_ = showerSound_ = 0;
    // A burst that has run its course has left by itself already.
    for (Ref<ParticleSystem>* effect : {&sprayEffect_, &waterEffect_}) {
        // The Ref keeps a finished system in memory after it has left the tool, which is why its
        // parent can still be asked for.
        if (*effect && (*effect)->getParent()) (*effect)->removeFromParentAndCleanup(true);
        effect->reset();
    }
}

void PLV_ClearAwayScene::penwuEffect(float) {
    WVTouchableSprite* detergent = tools_[kDetergent];
    Size size = detergent->getContentSize();
    // Each burst takes the place of the last one in sprayEffect_. The older burst stays on the
    // bottle until it finishes and removes itself, so stopEffects takes away just the newest.
    sprayEffect_ = ParticleSystem::create("penwu.plist");
    if (sprayEffect_) {
        sprayEffect_->setAutoRemoveOnFinish(true);
        sprayEffect_->setPosition(0.55f * size.width, 0.8261f * size.height);
        detergent->addChild(sprayEffect_, -1);
    }
    detergent->runAction(animate(levels::frames({"ss_xzl_xjj_1.png", "ss_xzl_xjj_2.png", "ss_xzl_xjj_1.png"}, 0.2f)));
}

void PLV_ClearAwayScene::waterEffect() {
    WVTouchableSprite* sprayer = tools_[kSprayer];
    Size size = sprayer->getContentSize();
    waterEffect_ = ParticleSystem::create("water.plist");
    if (!waterEffect_) return;
    waterEffect_->setAutoRemoveOnFinish(true);
    waterEffect_->setPosition(-0.02f * size.width, 0.95926f * size.height);
    sprayer->addChild(waterEffect_, -1);
}

void PLV_ClearAwayScene::soundPenShuiSchedule(float) {
    Audio::instance().playEffect("penwu.mp3");
}

void PLV_ClearAwayScene::scheduleShowerMusic(float) {
    // Overwrites the previous handle, so stopEffects cuts the latest playing of the sound.
    showerSound_ = Audio::instance().playEffect("shower.mp3");
}

// --- step 1: detergent on the stains
// ------------------------------------------------------------------------------------

void PLV_ClearAwayScene::moveDetergent() {
    WVTouchableSprite* detergent = tools_[kDetergent];
    Size size = detergent->getContentSize();
    Vec2 p = actingPointInRoom(detergent);
    // The spray reaches mostly to the left of the acting point. For a bottle 200 wide and 300 high
    // it runs from 40 points left to 10 right, and from 30 below to 15 above.
    Rect spray{p.x - 0.2f * size.width, p.y - 0.1f * size.height, 0.25f * size.width, 0.15f * size.height};
    for (int k = 0; k < 3; ++k) {
        auto* stain = dynamic_cast<PLV_Element*>(target(kStain1 + k));
        // The show flag drops at the first hit, so later moves over a fading stain don't foam it
        // again.
        if (!stain || !stain->getShow() || !levels::overlaps(stain->boundingBox(), spray)) continue;
        changePrompt(k + 1);
        stain->setShow(false);
        stain->runAction(fadeOut(0.8f));
        addBubbles(k);
    }
}

void PLV_ClearAwayScene::addBubbles(int stain) {
    Sprite* spot = target(kStain1 + stain);
    Size tool = tools_[kDetergent]->getContentSize();
    // Between 10 and 14 bubbles for one stain.
    size_t n = 10 + rand(5);
    if (stainBubbles_[stain].size() >= n) return;
    Rect box = spot->boundingBox();
    for (size_t i = 0; i < n; ++i) {
        PLV_Element* bubble = PLV_Element::spriteWithFileName("ss_tool_pp_" + std::to_string(1 + rand(3)) + ".png");
        Vec2 at;
        do {
            // One draw sets the side for both axes, so a bubble lands left and below four times in
            // five, otherwise right and above. Points outside the stain's box are drawn again; two
            // zero offsets give the stain's own position, so the loop has a way to end.
            float side = rand(5) < 4 ? -1.0f : 1.0f;
            at = {spot->getPositionX() + side * tool.width * static_cast<float>(rand(25)) * 0.01f,
                  spot->getPositionY() + side * tool.height * static_cast<float>(rand(10)) * 0.01f};
        } while (!box.containsPoint(at));
        bubble->setPosition(at);
        bubble->setScale(0);
        // Each bubble is on two lists: this one tells isStepComplete whether any foam is left, the
        // other tells dropsAppears which stain is clear. Washing has to take it off both.
        allBubbles_.emplace_back(bubble);
        stainBubbles_[stain].emplace_back(bubble);
        room_->addChild(bubble, 3);
        // The report comes 2.5 to 3.2 seconds after the hit (up to 0.7 of delay, 0.5 of growth, 2
        // of rest), well after the stain's 0.8-second fade, so the opacity test in isStepComplete
        // can pass by then.
        bubble->runAction(sequence(delay(static_cast<float>(rand(8)) * 0.1f),
                                   scaleTo(0.5f, 0.8f + static_cast<float>(rand(40)) * 0.01f), delay(2),
                                   call([this] { afterMoveDetergent(); })));
    }
}

void PLV_ClearAwayScene::afterMoveDetergent() {
    afterMovetooTarget(nullptr, tools_[kDetergent]);
}

// --- step 2: the sprayer washes the foam ----------------------------------------------------------------------------

void PLV_ClearAwayScene::moveSpawer() {
    Vec2 p = actingPointInRoom(tools_[kSprayer]);
    for (auto& bubbles : stainBubbles_) {
        for (auto it = bubbles.begin(); it != bubbles.end();) {
            PLV_Element* bubble = it->get();
            // A bubble still waiting to grow has scale 0 and an empty box, but grown by the reach
            // that box could catch the sprayer, so it is ruled out separately and stays on the
            // lists.
            if (!bubble->getShow() || !bubble->boundingBox().grownTo(kBubbleReach).containsPoint(p) ||
                bubble->getScale() == 0) {
                ++it;
                continue;
            }
            // The pointer in bubble stays good after both erasures, because the room still holds
            // the bubble as its child.
            std::erase(allBubbles_, *it);
            bubble->setShow(false);
            // Ends any growth still running, which would work against the shrinking, and with it
            // the bubble's pending detergent report.
            bubble->stopAllActions();
            bubble->runAction(sequence(scaleTo(0.3f, 0), call([this] { afterMoveSpawerCallBack(); })));
            // erase returns the next element, so this path must not advance the iterator as well.
            it = bubbles.erase(it);
        }
    }
}

void PLV_ClearAwayScene::afterMoveSpawerCallBack() {
    afterMovetooTarget(nullptr, tools_[kSprayer]);
}

void PLV_ClearAwayScene::dropsAppears() {
    dropTagBase_ = kFirstDrop;
    Size size = room_->getContentSize();
    for (int k = 0; k < 3; ++k) {
        if (!stainBubbles_[k].empty() || dropShown_[k]) continue;
        // Only where the detergent has foamed and the foam has all been washed away.
        if (auto* stain = dynamic_cast<PLV_Element*>(target(kStain1 + k)); stain && stain->getShow()) continue;
        // Keeps a later release of the sprayer from adding a second drop under the same tag.
        dropShown_[k] = true;
        PLV_Element* drop = PLV_Element::spriteWithFileName("xyg_wt_sz_" + std::to_string(1 + rand(3)) + ".png");
        drop->setPosition(size.width * kStains[k].at.x, size.height * kStains[k].at.y);
        drop->setOpacity(0);
        room_->addChild(drop, 5, dropTagBase_ + k);
        drop->runAction(together(fadeIn(0.8f), moveBy(0.8f, {0, -3})));
    }
}

void PLV_ClearAwayScene::dropsDisAppear() {
    for (int k = 0; k < 3; ++k) {
        auto* drop = dynamic_cast<PLV_Element*>(room_->getChildByTag(kFirstDrop + k));
        if (!drop || !drop->getShow()) continue;
        drop->setShow(false);
        drop->stopAllActions();
        drop->runAction(fadeOut(0.3f));
    }
}

// --- step 3: the rag wipes the drops
// ----------------------------------------------------------------------------------

void PLV_ClearAwayScene::moveWipe() {
    wipeDrops();
}

void PLV_ClearAwayScene::wipeDrops() {
    WVTouchableSprite* rag = tools_[kRag];
    Size size = rag->getContentSize();
    for (int k = 0; k < 3; ++k) {
        auto* drop = dynamic_cast<PLV_Element*>(room_->getChildByTag(kFirstDrop + k));
        if (!drop || !drop->getShow()) continue;
        Vec2 d = toolLayer_->convertToNodeSpace(room_->convertToWorldSpace(drop->getPosition()));
        // The drop counts as wiped within 0.4 of the rag's size on each axis. The gap is cut to
        // whole points first: with a rag 100 wide the limit is 40, so a gap of 40.9 still counts
        // and 41 does not.
        if (std::abs(std::trunc(rag->getPositionX() - d.x)) > 0.4f * size.width ||
            std::abs(std::trunc(rag->getPositionY() - d.y)) > 0.4f * size.height) {
            continue;
        }
        drop->setShow(false);
        // Stops a fade-in that may still be running, as it would bring the opacity back up and
        // isStepComplete waits for 0.
        drop->stopAllActions();
        drop->runAction(sequence(fadeOut(0.3f), call([this] { afterMoveWipeCallBack(); })));
    }
}

void PLV_ClearAwayScene::afterMoveWipeCallBack() {
    afterMovetooTarget(nullptr, tools_[kRag]);
}

// --- step 4: the tongs carry the rubbish into the bin
// -----------------------------------------------------------------

void PLV_ClearAwayScene::moveClip() {
    WVTouchableSprite* tongs = tools_[kTongs];
    Size size = tongs->getContentSize();
    auto pinch = [&] { tongs->runAction(animate(levels::frames({"ss_xzl_qz_2.png", "ss_xzl_qz_1.png"}, 0.1f))); };
    // Empty tongs look for a piece and loaded ones look for the bin. The flag stays set until
    // moveOutRubbish, so pieces go one at a time.
    if (!carryingRubbish_) {
        Vec2 p = actingPointInRoom(tongs);
        for (int i = 0; i < 3 && !carryingRubbish_; ++i) {
            auto* piece = dynamic_cast<PLV_Element*>(target(kRubbish1 + i));
            if (!piece || !piece->getShow() || !piece->boundingBox().containsPoint(p)) continue;
            piece->setShow(false);
            carryingRubbish_ = true;
            // Turns the tag back into the arrow slot that showPrompt(2) used: with kRubbish1 at
            // 1031, piece i gives 4 + i.
            changePrompt(kRubbish1 + i - 1027);
            pinch();
            toolLayer_->reorderChild(tongs, 11);
            // Once out of the room the piece has a tag one lower, kRubbish1 + i - 1. The search
            // further down and the one in moveOutRubbish run over that lowered range, so all three
            // must shift together.
            levels::keepPlaceIn(piece, tongs, 1, kRubbish1 + i - 1);
            // Into the tips first, then smaller, and only then does the bin come.
            piece->runAction(sequence(moveTo(0.1f, {0.5f * size.width, 0.975f * size.height}), scaleTo(0.1f, 0.5f),
                                      call([this] { moveInRubbish(); })));
        }
        return;
    }
    // While the first piece is being gripped there is no bin yet, and receiverReady_ stays false
    // until it has slid in.
    if (!receiverReady_ || !bin_) return;
    for (int tag = kRubbish1 - 1; tag < kRubbish1 + 2; ++tag) {
        auto* piece = dynamic_cast<PLV_Element*>(tongs->getChildByTag(tag));
        // Bin and tongs are both children of toolLayer_, so their boxes compare without
        // conversion. Touching any part of the tongs' picture is enough, not just the tips.
        if (!piece || piece->getShow() || !levels::overlaps(bin_->boundingBox(), tongs->boundingBox())) continue;
        receiverReady_ = false;
        removeIconPicture();
        changePrompt(kReceiverSlot);
        pinch();
        levels::keepPlaceIn(piece, bin_, 1, tag);
        // The piece was at 0.5 in full-size tongs; the bin itself is drawn at 0.5, so a scale of 1
        // inside it looks the same size.
        piece->setScale(1);
        Size bin = bin_->getContentSize();
        piece->runAction(sequence(jumpTo(0.5f, {0.5f * bin.width, 0.3f * bin.height}, 0.8f * bin.height, 1),
                                  call([this] { moveOutRubbish(); }), call([this] { afterMoveClipCallBack(); })));
    }
}

void PLV_ClearAwayScene::moveInRubbish() {
    if (!bin_) {
        // Made for the first piece and used again for the later ones. The front picture goes in at
        // depth 3, above the pieces at depth 1, so rubbish appears to fall inside.
        bin_ = Sprite::create("ss_tool_ljt_2.png");
        bin_->setAnchorPoint({0.5f, 1});
        bin_->setPosition(designSize_.width * kReceiverAway.x, designSize_.height * kReceiverAway.y);
        bin_->setScale(0.5f);
        toolLayer_->addChild(bin_, 10);
        Size size = bin_->getContentSize();
        Sprite* front = Sprite::create("ss_tool_ljt_1.png");
        front->setPosition(0.5f * size.width, 0.5f * size.height);
        bin_->addChild(front, 3);
    }
    slideIn(bin_);
}

void PLV_ClearAwayScene::slideIn(Sprite* receiver) {
    Size size = receiver->getContentSize();
    // The next piece may be picked while the receiver is still sliding out; without this the two
    // moves would pull against each other.
    receiver->stopAllActions();
    // The first 0.5 is the receiver's drawn scale. One 200 wide and 300 high is drawn 100 by 150,
    // so x = 50 puts its left edge at 0, and y = 105 for its top leaves the lowest 45 points below
    // the layer's edge.
    receiver->runAction(sequence(moveTo(0.5f, {size.width * 0.5f * 0.5f, size.height * 0.5f * 0.7f}),
                                 call([this, receiver] { showBoxPrompt(receiver); })));
}

void PLV_ClearAwayScene::showBoxPrompt(Node* receiver) {
    if (Sprite* arrow =
            arrows_.show(kReceiverSlot, toolLayer_, kArrow, receiver->getPosition(), 11, levels::Blink::Slow)) {
        arrow->setAnchorPoint({0, 0});
        arrow->setScale(kArrowScale);
    }
    // Set even when no arrow was given, so the drop doesn't depend on the prompt.
    receiverReady_ = true;
}

void PLV_ClearAwayScene::moveOutRubbish() {
    bin_->runAction(moveTo(0.3f, {designSize_.width * kReceiverGone.x, designSize_.height * kReceiverGone.y}));
    receiverReady_ = true;
    for (int tag = kRubbish1 - 1; tag < kRubbish1 + 2; ++tag) {
        if (Node* piece = bin_->getChildByTag(tag)) piece->removeFromParentAndCleanup(true);
    }
    // Lets moveClip search the room again for another piece.
    carryingRubbish_ = false;
    changePrompt(kReceiverSlot);
}

void PLV_ClearAwayScene::afterMoveClipCallBack() {
    afterMovetooTarget(nullptr, tools_[kTongs]);
}

// --- step 5: the glove carries the sundries into the box ------------------------------------------------------------

void PLV_ClearAwayScene::moveGlove() {
    WVTouchableSprite* glove = tools_[kGlove];
    Size size = glove->getContentSize();
    if (!carryingSundry_) {
        Vec2 p = actingPointInRoom(glove);
        for (int i = 0; i < 5 && !carryingSundry_; ++i) {
            Sprite* sundry = target(kSundry1 + i);
            // No show flag is needed: a sundry taken earlier is no longer in the room, so target
            // gives null for it.
            if (!sundry || !sundry->boundingBox().containsPoint(p)) continue;
            // The same sum as for the rubbish: with kSundry1 at 1041, sundry i gives slot 7 + i.
            changePrompt(kSundry1 + i - 1034);
            carryingSundry_ = true;
            levels::keepPlaceIn(sundry, glove, -1, kSundry1 + i - 1);
            toolLayer_->reorderChild(glove, 12);
            sundry->runAction(sequence(moveTo(0.1f, {0.4f * size.width, 0.855f * size.height}), scaleTo(0.1f, 0.5f),
                                       call([this] { moveInBox(); })));
        }
        return;
    }
    if (!receiverReady_ || !box_) return;
    for (int tag = kSundry1 - 1; tag < kSundry1 + 4; ++tag) {
        Node* sundry = glove->getChildByTag(tag);
        if (!sundry || !levels::overlaps(box_->boundingBox(), glove->boundingBox())) continue;
        receiverReady_ = false;
        changePrompt(kReceiverSlot);
        levels::keepPlaceIn(sundry, box_, 1, tag);
        sundry->setScale(1);
        Size box = box_->getContentSize();
        // Tags are one lower in the glove, hence the - 1. The cup is anchored at its foot and
        // stays upright, so it aims lower: in a box 200 high it goes to 90, the others to 140
        // while turning to 90 degrees.
        bool cup = tag == kCup - 1;
        Vec2 at{0.5f * box.width, (cup ? 0.45f : 0.7f) * box.height};
        FiniteTimeAction* land = jumpTo(0.3f, at, 0.1f * box.height, 1);
        if (!cup) land = together(land, rotateTo(0.3f, 90));
        // The box starts to leave 0.6 seconds after the drop, and the second 0.3-second wait
        // matches its slide, so the sundry is cleared only once the box has gone.
        sundry->runAction(sequence(land, delay(0.3f), call([this] { moveOutBox(); }), delay(0.3f),
                                   call([this] { afterMoveGloveCallBack(); })));
    }
}

void PLV_ClearAwayScene::moveInBox() {
    if (!box_) {
        box_ = Sprite::create("ss_tool_hz.png");
        box_->setAnchorPoint({0.5f, 1});
        box_->setPosition(designSize_.width * kReceiverAway.x, designSize_.height * kReceiverAway.y);
        box_->setScale(0.5f);
        toolLayer_->addChild(box_, 10);
    }
    slideIn(box_);
}

void PLV_ClearAwayScene::moveOutBox() {
    receiverReady_ = true;
    box_->runAction(moveTo(0.3f, {designSize_.width * kReceiverGone.x, designSize_.height * kReceiverGone.y}));
}

void PLV_ClearAwayScene::afterMoveGloveCallBack() {
    // Searches the lowered tags that moveGlove gave, and has to come before the step is reported
    // and the glove is freed for another sundry.
    for (int tag = kSundry1 - 1; tag < kSundry1 + 4; ++tag) {
        if (Node* sundry = box_->getChildByTag(tag)) sundry->removeFromParentAndCleanup(true);
    }
    carryingSundry_ = false;
    changePrompt(kReceiverSlot);
    afterMovetooTarget(nullptr, tools_[kGlove]);
}

// --- the chain
// ----------------------------------------------------------------------------------------------------------

bool PLV_ClearAwayScene::isStepComplete(int step) const {
    switch (step) {
        case kDetergent:
            for (int k = 0; k < 3; ++k) {
                // A cleaned stain stays in the room at opacity 0, so its presence alone says
                // nothing; during the fade the step still counts as open.
                if (Sprite* stain = target(kStain1 + k); stain && stain->getOpacity() > 0) return false;
            }
            return true;
        case kSprayer:
            // Washed bubbles leave the list; one still growing is not washed yet.
            return allBubbles_.empty();
        case kRag:
            // A tag with no drop passes, so a room where no drops have appeared also reads as
            // wiped.
            for (int tag = kFirstDrop; tag <= kFirstDrop + 7; ++tag) {
                if (Node* drop = room_->getChildByTag(tag); drop && drop->getOpacity() > 0) return false;
            }
            return true;
        case kTongs:
            return !target(kRubbish1) && !target(kRubbish1 + 1) && !target(kRubbish1 + 2);
        case kGlove:
            for (int i = 0; i < 5; ++i) {
                if (target(kSundry1 + i)) return false;
            }
            return true;
        default:
            return false;
    }
}

void PLV_ClearAwayScene::stepCounted(int step) {
    // showPrompt counts groups of arrows, 1 to 3, not tools. The first group is shown by init, and
    // these two follow when the step before the tongs or the glove has been counted.
    if (step == kRag) showPrompt(2);
    if (step == kTongs) showPrompt(3);
}

bool PLV_ClearAwayScene::mayReopen(int) const {
    return true;
}

void PLV_ClearAwayScene::showPrompt(int step) {
    auto arrowOn = [this](int slot, Sprite* onto, Vec2 at) {
        if (!onto) return static_cast<Sprite*>(nullptr);
        // The arrow becomes a child of the room, so the positions passed in are in the room's
        // coordinates, like those of the targets.
        Sprite* arrow = arrows_.show(slot, room_, kArrow, at, kArrowZ, levels::Blink::Slow);
        if (arrow) {
            arrow->setAnchorPoint({0, 0});
            arrow->setScale(kArrowScale);
        }
        return arrow;
    };
    if (step == 1) {
        for (int k = 0; k < 3; ++k) {
            Sprite* stain = target(kStain1 + k);
            if (!stain) continue;
            Size size = stain->getContentSize();
            // Moves the first stain's arrow right by 30% of the picture's width; the other two
            // stand over the middle.
            float across = k == 0 ? 0.3f * size.width : 0;
            arrowOn(1 + k, stain, stain->getPosition() + Vec2{across, 0.5f * size.height});
        }
    } else if (step == 2) {
        for (int i = 0; i < 3; ++i) {
            Sprite* piece = target(kRubbish1 + i);
            if (piece) arrowOn(4 + i, piece, piece->getPosition() + Vec2{0, 0.5f * piece->getContentSize().height});
        }
    } else if (step == 3) {
        for (int i = 0; i < 5; ++i) {
            Sprite* sundry = target(kSundry1 + i);
            if (!sundry) continue;
            // With kSundry1 at 1041 this is the fourth sundry, i = 3. Its arrow starts from the
            // middle and is flipped, while the others start half a width to the right.
            bool mirrored = kSundry1 + i == 1044;
            Vec2 at = sundry->getPosition() + Vec2{mirrored ? 0 : 0.5f * sundry->getContentSize().width, 0};
            Sprite* arrow = arrowOn(7 + i, sundry, at);
            if (!arrow) continue;
            if (i == 0) arrow->setRotation(-60);
            // Mirrored at its full width, while its height keeps the arrows' 0.8.
            if (mirrored) arrow->setScaleX(-1);
        }
    }
}

void PLV_ClearAwayScene::removeSp(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}
