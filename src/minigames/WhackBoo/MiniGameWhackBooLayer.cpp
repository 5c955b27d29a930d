/*
 * Runs the whack game from wave to tap. A timer asks the rules for a wave, gives each type in it
 * to a free hole and starts those items rising; each item then drives its own rise, stay and
 * sinking through chained actions. A tap counts only on a risen item, and its pop and score label
 * must both end before the hole is given back. Two counts of time run apart: played frames, which
 * clocks and bombs shift, end the game, while played seconds choose the waves.
 */
#include "minigames/WhackBoo/MiniGameWhackBooLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/FadeGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using namespace whackboo;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getWhackBooPath(file);
}

// Serves the rules as their draw and also picks the holes, so both take their chances from one
// source.
long randomDraw() {
    return engine::lrand48();
}

/// Half of the large pictures' lengths on this screen.
constexpr float kUnit = 0.5f;
// At half size the rise is 70 points, and the holes stand 100 apart across and 92.5 down.
constexpr float kRise = 140 * kUnit, kPitchX = 200 * kUnit, kPitchY = 185 * kUnit;
constexpr float kMoveSeconds = 0.3f, kPopSeconds = 0.1f;

}  // namespace

const MiniGameSetup MiniGameWhackBooLayer::kSetup{
    .background = "gamebg.png",
    .backgroundZ = 0,
    .layerZ = 4,
    .seconds = 60,
    .highScoreKey = "GAME_FOUR_HIGHSCORE",
};

// An item in its hole.

MiniGameWhackItem* MiniGameWhackItem::createCardItem(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, Callback action) {
    auto* item = createNode<MiniGameWhackItem>(normal, selected, disabled, std::move(action));
    if (item) item->initSprite();
    return item;
}

float MiniGameWhackItem::dynamicValue(float x) {
    return MiniGameUtil::shouldShowHighRetinaImages() ? x : x * 0.5f;
}

// Both finished flags start true, meaning that no pop or label is running. The pops and
// displayScore lower them, and resetWhenFinished waits until both are up again.
void MiniGameWhackItem::initSprite() {
    motion_ = Motion::Ready;
    type_ = kNoItem;
    shield_ = true;
    inUse_ = false;
    labelFinished_ = fadeFinished_ = true;
}

// The shield is raised with each new type, because neither goIn nor resetWhenFinished restores one
// that a tap has broken.
void MiniGameWhackItem::initCardPicType(int type) {
    type_ = type;
    shield_ = true;
}

void MiniGameWhackItem::showPicture(const std::string& file) {
    setNormalImage(Sprite::create(file));
    setSelectedImage(Sprite::create(file));
}

// Chains the whole life of an item: 0.3 s up, a stay, then goIn. Clocks and bombs stay 1.5 s, as
// does everything once more than 20 seconds are played; the rest stay 2 s. Even the short life of
// 0.3 + 1.5 + 0.3 = 2.1 s outlasts the 1.2 s between waves, so earlier items are still about when
// the next wave comes.
void MiniGameWhackItem::goOut(Vec2 offset, int seconds) {
    setVisible(true);
    motion_ = Motion::Moving;
    const float stay = seconds > 20 || type_ == Clock || type_ == Bomb ? 1.5f : 2.0f;
    runAction(sequence(together(scaleTo(kMoveSeconds, 1), moveBy(kMoveSeconds, offset)),
                       call([this] { motion_ = Motion::Risen; }), delay(stay), call([this] {
                           goIn({0, dynamicValue(-140)});
                       })));
}

// Being in motion from the start, the item refuses taps while it sinks. Its hole is freed only at
// the end, so a new wave cannot take it halfway.
void MiniGameWhackItem::goIn(Vec2 offset) {
    motion_ = Motion::Moving;
    runAction(sequence(together(scaleTo(kMoveSeconds, 0), moveBy(kMoveSeconds, offset)), call([this] {
                           motion_ = Motion::Ready;
                           type_ = kNoItem;
                           inUse_ = false;
                           setVisible(false);
                       })));
}

// The item stays Risen and the sinking chained by goOut keeps its time, so the scoring tap must
// come before the same stay runs out.
void MiniGameWhackItem::breakShield() {
    shield_ = false;
    showPicture(picture("coins1.png"));
    Audio::instance().playEffect("WhackBoo_baohu.mp3");
}

void MiniGameWhackItem::bSelectedAndFadeOut() {
    if (type_ == Bomb) {
        displayBoomAction();
        return;
    }
    motion_ = Motion::Moving;
    // Cancels the sinking still pending from goOut; left running, goIn would pull the item down
    // and clear its type in the middle of the pop.
    stopAllActions();
    fadeFinished_ = false;
    runAction(sequence(scaleTo(kPopSeconds, 1.4f), scaleTo(kPopSeconds, 1), fadeOut(kPopSeconds), call([this] {
                           fadeFinished_ = true;
                           resetWhenFinished();
                       })));
}

// The blast picture grows from nothing, where other items swell to 1.4 and back. Both take three
// steps of 0.1 s and end in the same reset.
void MiniGameWhackItem::displayBoomAction() {
    motion_ = Motion::Moving;
    stopAllActions();
    showPicture(picture("boom.png"));
    fadeFinished_ = false;
    setScale(0);
    runAction(sequence(scaleTo(kPopSeconds, 1.1f), scaleTo(kPopSeconds, 1), fadeOut(kPopSeconds), call([this] {
                           fadeFinished_ = true;
                           resetWhenFinished();
                       })));
}

// Reads the type of the tapped item, so it has to run before the reset clears it. The label is a
// child of the item and lasts 0.3 + 0.5 + 0.1 = 0.9 s against 0.3 s for the pop; hiding the item
// any earlier would cut the label short.
void MiniGameWhackItem::displayScore() {
    // The label runs anew for every tap, so the item waits for this one too before it resets.
    labelFinished_ = false;
    const Size size = getContentSize();
    // It sits on the item, so it rides the item's pop, and its digits and badge fade with it.
    Node* label = FadeGroup::create();
    MiniGameImageLabelSprite* text = MiniGameImageLabelSprite::node();
    if (type_ == Clock || type_ == Bomb) {
        Sprite* badge = Sprite::create(MiniGameUtil::getUICommonPath("clock.png"));
        badge->setScale(0.8f);
        badge->setPosition((size.width - badge->getContentSize().width) / 2, 0.8f * size.height);
        label->addChild(badge);
        for (char digit = '0'; digit <= '9'; ++digit)
            text->mapTextWithImageName({&digit, 1}, picture(std::string{digit} + ".png"));
        text->mapTextWithImageName("+", picture("jia.png"));
        text->mapTextWithImageName("-", picture("jian.png"));
        text->mapTextWithImageName("s", picture("s.png"));
        // This sprite is never added to the scene: it only supplies the sign's height, by half of
        // which the text is lowered.
        const float signHeight = Sprite::create(picture("jia.png"))->getContentSize().height;
        text->setTextWithSpace(type_ == Clock ? "+5s" : "-5s", 0, kMiniGameImageLabelFile, kMiniGameImageLabelLeft);
        text->setPosition(0.45f * size.width, 0.8f * size.height - signHeight / 2);
    } else {
        for (char digit = '0'; digit <= '9'; ++digit) {
            text->mapTextWithImageName({&digit, 1}, picture(std::string("h_") + digit + ".png"));
        }
        text->setTextWithSpace(std::to_string(kScore[type_]), 0, kMiniGameImageLabelFile, kMiniGameImageLabelCentre);
        text->setPosition(size.width / 2, 0.8f * size.height);
    }
    label->addChild(text);
    addChild(label, 3);
    label->runAction(sequence(moveBy(0.3f, {0, dynamicValue(70)}), delay(0.5f), fadeOut(kPopSeconds), call([this] {
                                  labelFinished_ = true;
                                  resetWhenFinished();
                              }),
                              removeSelf()));
}

// Both effects call this as they end, and only the later call gets through. A tapped item has been
// left raised and faded out, so without the position and opacity set here the next one would start
// too high and invisible.
void MiniGameWhackItem::resetWhenFinished() {
    if (!fadeFinished_ || !labelFinished_) return;
    motion_ = Motion::Ready;
    setPosition(home_);
    setOpacity(255);
    type_ = kNoItem;
    inUse_ = false;
    setVisible(false);
}

// The game.

Scene* MiniGameWhackBooLayer::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameWhackBooLayer* MiniGameWhackBooLayer::create() {
    return createNode<MiniGameWhackBooLayer>();
}

// The array spriteTypeArry belongs to the whackboo namespace and outlives a layer, so each new
// game has to clear it.
bool MiniGameWhackBooLayer::buildField() {
    MiniGameUtil::scaleLayerToMiddleBottom(this, design_);
    slots_.fill({});
    spriteTypeArry.fill(-1);
    initAllCardItem();
    schedule(&MiniGameWhackBooLayer::createWhack, kWaveSeconds);
    schedule(&MiniGameWhackBooLayer::updateTime, 1.0f);
    return true;
}

void MiniGameWhackBooLayer::addLayersTo(Scene*) {
    // The bar is made for a minute but shows the 45 seconds that a game lasts.
    if (topBar()) topBar()->getScoreAndTimer(45, 0);
}

// Each hole is a stack of back picture, menu with the item, and front picture, drawn in that order
// so that the item comes up from behind the front. Rows run from the top down and tags from 1 to
// 9: row 1, column 2 has tag 1 * 3 + 2 + 1 = 6.
void MiniGameWhackBooLayer::initAllCardItem() {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Sprite* back = Sprite::create(picture("dong2.png"));
            back->setPosition(design_.width / 2 - kPitchX + static_cast<float>(column) * kPitchX,
                              0.4f * design_.height + kPitchY - static_cast<float>(row) * kPitchY);
            addChild(back, 0);
            const Size hole = back->getContentSize();
            MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(picture("coins2.png"), picture("coins2.png"),
                                                                        picture("coins2.png"), nullptr);
            // Set after creation, because the callback has to capture the finished item.
            item->setCallback([this, item](Object*) { selectCardItemMenuCallFunc(item); });
            item->setTag(row * 3 + column + 1);
            item->setAnchorPoint({0.5f, 0.5f});
            item->setInitPosition({hole.width / 2, hole.height / 4});
            item->setPosition(hole.width / 2, hole.height / 4);
            item->setVisible(false);
            Menu* menu = Menu::createWithItem(item);
            // With the menu at the origin of the back picture, the item's position and home are in
            // the hole's own coordinates.
            menu->setPosition(0, 0);
            back->addChild(menu, 1);
            Sprite* front = Sprite::create(picture("dong1.png"));
            front->setPosition(hole.width / 2, hole.height / 2);
            back->addChild(front, 2);
            items_.emplace_back(item);
        }
    }
}

// Clocks and bombs leave this count alone, so time won by a clock leads on to later waves instead
// of repeating earlier ones.
void MiniGameWhackBooLayer::updateTime(float) {
    if (isPlaying()) ++playedSeconds_;
}

// The order matters: updateCurrentStep may open a new budget, waveFor reads it, and
// resetCardTypeInfo charges the wave to it. A wave of {2, 1} fills the slots with 0, 0, 1 and
// leaves the others empty.
void MiniGameWhackBooLayer::createWhack(float) {
    if (!isPlaying()) return;
    updateCurrentStep(steps_, playedSeconds_, randomDraw);
    std::array<int, kHoles> wave = resetCardTypeInfo(waveFor(playedSeconds_, steps_, randomDraw), steps_);
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i] = {wave[i], false};
    for (whackSelectState& slot : slots_) {
        if (slot.type == kNoItem || slot.placed) continue;
        slot.placed = true;
        initWhackType(slot.type);
    }
    // Only items given a type just now are typed, ready and hidden at once. Those of earlier waves
    // are up or moving and must not be started again.
    for (const Ref<MiniGameWhackItem>& item : items_) {
        if (item->type() == kNoItem || item->motion() != MiniGameWhackItem::Motion::Ready || item->isVisible()) {
            continue;
        }
        item->setInUse(true);
        item->showPicture(picture(picName[item->type()]));
        item->goOut({0, kRise}, playedSeconds_);
    }
}

// An item that finds no hole is still charged to the budget, since the whole wave was charged
// before this call.
void MiniGameWhackBooLayer::initWhackType(int type) {
    std::vector<MiniGameWhackItem*> free;
    for (const Ref<MiniGameWhackItem>& item : items_) {
        if (!item->inUse()) free.push_back(item.get());
    }
    // A wave larger than the free holes loses what finds no hole.
    if (free.empty()) return;
    MiniGameWhackItem* chosen = free[static_cast<size_t>(randomDraw() % static_cast<long>(free.size()))];
    // Marked at once, so that the next item of the same wave cannot draw this hole too.
    chosen->setInUse(true);
    chosen->initCardPicType(type);
}

// Taps on a rising, sinking or popping item end here, which also keeps one item from scoring
// twice.
void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(MiniGameWhackItem* item) {
    if (!isPlaying() || item->motion() != MiniGameWhackItem::Motion::Risen) return;
    const int type = item->type();
    if (type == ShieldedCoin && item->shield()) {
        item->breakShield();
        return;
    }
    Audio::instance().playEffect(kHitSound[type]);
    // The count is of frames gone, so a clock lowers it and a bomb raises it. The game does not
    // end here; the next update works out what is left.
    if (type == Clock) playedFrames_ -= kClockFrames;
    if (type == Bomb) playedFrames_ += kClockFrames;
    item->bSelectedAndFadeOut();
    item->displayScore();
    addScore(kScore[type]);
}

// Time advances by one frame a call, whatever dt is. The division in secondsLeft drops the
// remainder, so the game ends as soon as less than a whole second of frames is left.
void MiniGameWhackBooLayer::update(float) {
    if (!isPlaying()) return;
    ++playedFrames_;
    const int left = secondsLeft();
    if (topBar()) topBar()->getScoreAndTimer(left, score());
    if (left <= 0) endGame();
}

bool MiniGameWhackBooLayer::bTypeSelected(int t) const {
    return std::find(whackboo::spriteTypeArry.begin(), whackboo::spriteTypeArry.end(), t) !=
           whackboo::spriteTypeArry.end();
}

// The slots keep the last wave as drawn until the next one, so this also holds for an item already
// tapped, sunk or left without a hole.
bool MiniGameWhackBooLayer::bPicSelected(int t) const {
    return std::any_of(slots_.begin(), slots_.end(), [t](const whackboo::whackSelectState& slot) {
        return slot.type != whackboo::kNoItem && slot.type == t;
    });
}

void MiniGameWhackBooLayer::updaScore() {
    if (topBar()) topBar()->getScoreAndTimer(secondsLeft(), score());
}

// Added beside this layer rather than inside it, and skipped while the layer has no parent.
void MiniGameWhackBooLayer::restMenu() {
    if (getParent()) getParent()->addChild(MiniGamePurchasePopLayer::scene(300, nullptr), 50);
}

// Actions are stopped first, or a pending rise or sinking would move the item again after it has
// been put back.
void MiniGameWhackBooLayer::initCardInfo(MiniGameWhackItem* item) {
    if (!item) return;
    item->stopAllActions();
    item->initSprite();
    item->setVisible(false);
    item->setOpacity(255);
    item->setPosition(item->home());
}
