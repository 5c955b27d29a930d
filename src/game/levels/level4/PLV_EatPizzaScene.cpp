/*
 * Runs the pizza race as two loops that share the table, the two progress bars and over_. The
 * player's loop is driven by touches: a slice is picked up, lands on the plate, is bitten away by
 * taps and fills a bar. The friend's loop is a chain of action callbacks that starts once "go" has
 * gone and feeds itself from bite to bite. The first finished slice sets off the countdown, which
 * also resets the player's count. Whichever side fills its bar first calls goResult(), and over_
 * then makes the callbacks still under way stop short.
 */
#include "game/levels/level4/PLV_EatPizzaScene.h"

#include <string>

#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "game/Roads.h"
#include "game/levels/Cues.h"
#include "kit/Layout.h"
#include "kit/ProgressBar.h"
#include "kit/QZBgLayer.h"
#include "kit/QZPopLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;
using levels::Piece;

namespace {

// The comma expression registers the factory while statics are initialised and yields true; the
// constant is there for that side effect.
const bool kRegistered = (roads::setLevelFactory(4, [] { return PLV_EatPizzaScene::scene(); }), true);

constexpr int kLevel = 4;
constexpr const char* kBackground = "ui_bg_4.jpg";
constexpr const char* kBanner = "ui_ad.png";

constexpr Piece kTable{"cps_zz.png", {-86, 795}, 2};
constexpr Piece kFriend{"cps_body.png", {332, 1130}, -1};
constexpr Piece kMouth{"cps_zb_1.png", {31, 171}, 2};
constexpr Piece kEyes{"cps_zy_1.png", {23, 197}, 2};
// The hands hang from these points of the body, but live on the table, over the plates.
constexpr Piece kLeftHand{"cps_zs_1.png", {-69, 150}, 2};
constexpr Piece kRightHand{"cps_ys_1.png", {31, 115}, 2};

constexpr Piece kTray{"cps_tp.png", {408, 792}, 1};
// Positions are in art pixels, which art() multiplies by imageScale_: at 0.5, {426, 792} becomes
// {213, 396}.
constexpr Piece kPizza{"cps_psz_1.png", {426, 792}, 1};
constexpr Piece kFriendPizza{"cps_psz_1.png", {390, 792}, 1};
constexpr Piece kPlate{"cps_pz_1.png", {236, 640}, 1};
constexpr Piece kFriendPlate{"cps_pz_2.png", {312, 860}, 1};
/// The bite pieces stack here, the whole slice on top.
constexpr Vec2 kBitesArt{312, 620};
// Piece n carries the tag kBiteTag + n, so the five pieces use 1021 to 1025 and a bite finds its
// piece by number.
constexpr int kBiteTag = 1020;
/// The friend's slice rests with its top left corner here while she eats it.
constexpr Vec2 kFriendSliceArt{354, 844};

constexpr const char* kSlice = "cps_ps_1.png";
constexpr const char* kFriendSlice = "cps_ps_7.png";
constexpr int kSliceZ = 2, kFriendSliceZ = 1, kHintZ = 30;
constexpr const char* kHint = "signal.png";

// These times set the friend's pace. A bite takes 0.15 + 9 x 0.05 + 0.15 = 0.75 seconds, so a
// slice takes 0.2 + 3 x 0.75 = 2.45, and all eight about 19 seconds from "go". Changing one of
// them changes how hard the race is to win.
constexpr float kSnapSeconds = 0.3f, kFriendReachSeconds = 0.2f, kFrameSeconds = 0.05f;
constexpr levels::ResultBoardLook kBoardLook{"ui_tsb_wz_3.png", "ui_tsb_wz_4.png", levels::MessagePlace::UnderTopEdge};
constexpr const char* kClick = "sub_button.wav";

/// The middle of a picture that stands on its top left corner.
Vec2 middleOf(const Node* node) {
    // Y grows upwards, so the middle lies below the corner: a 100 x 60 picture at (10, 200) has
    // its middle at (60, 170).
    Size size = node->getContentSize();
    Vec2 at = node->getPosition();
    return {at.x + 0.5f * size.width, at.y - 0.5f * size.height};
}

// Picture 1 is the full pizza, so callers pass the number of slices taken plus one.
std::string pizzaPicture(int n) {
    return "cps_psz_" + std::to_string(n) + ".png";
}

}  // namespace

Scene* PLV_EatPizzaScene::scene() {
    Scene* scene = Scene::create();
    PLV_EatPizzaScene* level = create();
    if (!level) return scene;
    scene->addChild(QZBgLayer::layerWithFile(kBackground));
    scene->addChild(level, 1);
    // The three layers are siblings of the level, not its children, so these z values order them
    // against each other: pop-ups cover the bars, and the bars cover the table. The level takes
    // the touches while the pictures live in its layers.
    scene->addChild(level->contentLayer_, 2);
    scene->addChild(level->uiLayer_, 5);
    scene->addChild(level->popupLayer_, 10);
    return scene;
}

PLV_EatPizzaScene* PLV_EatPizzaScene::create() {
    return createNode<PLV_EatPizzaScene>();
}

// The order matters: the scale and the tablet shift come before any piece is placed, the banner's
// height before the top bar hangs below it, the table before the things that stand on it, and the
// first hint last, as it needs both pizza and plate.
bool PLV_EatPizzaScene::init() {
    if (!QZGameScene::init()) return false;
    JXAD::logFlurryEvent("PLV_EatPizzaScene");
    contentLayer_ = Layer::create();
    uiLayer_ = Layer::create();
    popupLayer_ = Layer::create();
    tabletShift_ = QZUtilities::isIpad() ? 64 : 0;
    imageScale_ = QZUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    QZUtilities::scaleLayerToLeftbottom(contentLayer_, designSize_);
    QZUtilities::scaleLayerToLeftTop(uiLayer_, designSize_);

    if (Sprite* banner = Sprite::create(kBanner)) {
        banner->setAnchorPoint({0, 1});
        banner->setPosition(0, designSize_.height);
        // Stretching the width alone leaves the banner's height as it is, so bannerHeight_ can be
        // taken straight from the content size. Without a banner it stays 0 and the bar starts at
        // the top edge.
        banner->setScaleX(kit::spanScaleX(designSize_));
        uiLayer_->addChild(banner);
        bannerHeight_ = banner->getContentSize().height;
    }
    initBody();
    initTool();
    showPrompt(kPlatePrompt);
    setTouchEnabled(true);
    return true;
}

Vec2 PLV_EatPizzaScene::art(float x, float y) const {
    return {x * imageScale_, y * imageScale_};
}

void PLV_EatPizzaScene::initBody() {
    // The tablet shift is applied here once; whatever is added to the table moves with it.
    table_ = levels::addPiece(contentLayer_, kTable,
                              art(kTable.art.x, kTable.art.y) + Vec2{static_cast<float>(tabletShift_), 0});
    friendBody_ = levels::addPiece(table_, kFriend, art(kFriend.art.x, kFriend.art.y));
    if (!table_ || !friendBody_) return;
    // Turns a point of the body into the table's space by way of world space. The body must
    // already stand on the table, or the hands would land in the wrong place.
    auto fromBody = [&](const Piece& piece) {
        return table_->convertToNodeSpace(friendBody_->convertToWorldSpace(art(piece.art.x, piece.art.y)));
    };
    leftHand_ = levels::addPiece(table_, kLeftHand, fromBody(kLeftHand));
    rightHand_ = levels::addPiece(table_, kRightHand, fromBody(kRightHand));
    mouth_ = levels::addPiece(friendBody_, kMouth, art(kMouth.art.x, kMouth.art.y));
    eyes_ = levels::addPiece(friendBody_, kEyes, art(kEyes.art.x, kEyes.art.y));
}

void PLV_EatPizzaScene::initTool() {
    tray_ = levels::addPiece(table_, kTray, art(kTray.art.x, kTray.art.y));
    pizza_ = levels::addPiece(table_, kPizza, art(kPizza.art.x, kPizza.art.y));
    friendTray_ = levels::addPiece(table_, kTray, art(kTray.art.x, kTray.art.y));
    friendPizza_ = levels::addPiece(table_, kFriendPizza, art(kFriendPizza.art.x, kFriendPizza.art.y));
    // The friend's tray and pizza are the player's, mirrored.
    for (Sprite* mirrored : {friendTray_, friendPizza_}) {
        // A negative scale flips a picture about its left edge, where it is anchored. The mirror
        // line is the tray's x of 408, and the pizzas stand 18 to either side of it, at 426 and
        // 390.
        if (mirrored) mirrored->setScaleX(-1);
    }
    plate_ = levels::addPiece(table_, kPlate, art(kPlate.art.x, kPlate.art.y));
    friendPlate_ = levels::addPiece(table_, kFriendPlate, art(kFriendPlate.art.x, kFriendPlate.art.y));
    addTopBar();
}

// Lays the bar out from left to right: the friend's frame and icon, then the player's frame and
// icon. A missing strip or frame ends the layout early, and a bar that was not made stays null,
// which the progress getters read as 0.
void PLV_EatPizzaScene::addTopBar() {
    float top = designSize_.height - bannerHeight_;
    auto t = static_cast<float>(tabletShift_);
    auto put = [&](const char* picture, Vec2 at, Vec2 anchor = {0, 1}) {
        Sprite* sprite = Sprite::create(picture);
        if (!sprite) return sprite;
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        uiLayer_->addChild(sprite, 1);
        return sprite;
    };
    auto bar = [](Sprite* frame, const char* picture) {
        ProgressBar* progress = ProgressBar::spriteWithFileName(picture);
        if (!progress || !frame) return progress;
        progress->setAnchorPoint({0, 0});
        progress->setPosition(0, 0);
        progress->setProgressPercent(0);
        // Below zero, the fill draws behind its frame, which then covers its edges.
        frame->addChild(progress, -1);
        return progress;
    };

    Sprite* strip = put("ui_jdd.png", {0, top});
    if (!strip) return;
    strip->setScaleX(designSize_.width / strip->getContentSize().width);
    put("ui_jdt_5.png", {t, top});
    Sprite* friendFrame = put("ui_jdt_1.png", {t, top});
    if (!friendFrame) return;
    friendBar_ = bar(friendFrame, "ui_jdt_2.png");
    float frameWidth = friendFrame->getContentSize().width;
    Sprite* friendIcon =
        put("ui_jd_rw_1.png", {t + 0.96f * frameWidth, top - 0.5f * strip->getContentSize().height}, {0, 0.5f});
    // The factor 0.96 lets each icon overlap the last 4% of its frame. With a frame 100 wide, an
    // icon 30 wide and no tablet shift, the friend's icon starts at 96 and the player's frame at
    // 126.
    float playerX = 0.96f * frameWidth + (friendIcon ? friendIcon->getContentSize().width : 0) + t;
    put("ui_jdt_5.png", {playerX, top});
    Sprite* playerFrame = put("ui_jdt_1.png", {playerX, top});
    if (!playerFrame) return;
    playerBar_ = bar(playerFrame, "ui_jdt_3.png");
    put("ui_jd_rw_2.png", {playerX + 0.96f * playerFrame->getContentSize().width, top});
}

// --- the hints ------------------------------------------------------------------------------------------------------

void PLV_EatPizzaScene::showPrompt(int kind) {
    // A hint appears if it is not up already, the things it points at exist and it is still
    // pending; once changePrompt() has taken it down it does not come back.
    if (kind == kPlatePrompt && !plateHint_ && pizza_ && plate_ && plateHintPending_) {
        plateHint_ = Sprite::create(kHint);
        if (!plateHint_) return;
        Vec2 from = middleOf(pizza_), to = middleOf(plate_);
        plateHint_->setAnchorPoint({0, 1});
        plateHint_->setPosition(from);
        table_->addChild(plateHint_, kHintZ);
        // One round takes 1.2 seconds: to the plate, a rest, back to the pizza, a rest.
        plateHint_->runAction(forever(sequence(moveTo(0.3f, to), delay(0.3f), moveTo(0.3f, from), delay(0.3f))));
    } else if (kind == kTapPrompt && !tapHint_ && slice_ && tapHintPending_) {
        tapHint_ = Sprite::create(kHint);
        if (!tapHint_) return;
        // The slice is positioned by its centre, so this puts the hint at its left edge, a fifth
        // of its height above the middle: for a 200 x 100 slice at (300, 300) that is (200, 320).
        Size slice = slice_->getContentSize();
        tapHint_->setAnchorPoint({0, 1});
        tapHint_->setPosition(slice_->getPositionX() - 0.5f * slice.width,
                              slice_->getPositionY() + 0.2f * slice.height);
        // Starts clear, so that the first fade-in does not begin with a flash.
        tapHint_->setOpacity(0);
        table_->addChild(tapHint_, kHintZ);
        tapHint_->runAction(forever(sequence(fadeIn(0.3f), fadeOut(0.5f), delay(0.1f))));
    }
}

void PLV_EatPizzaScene::changePrompt(int kind) {
    // References, so that clearing them below changes the members themselves.
    Sprite*& hint = kind == kPlatePrompt ? plateHint_ : tapHint_;
    bool& pending = kind == kPlatePrompt ? plateHintPending_ : tapHintPending_;
    // A hint that is not up keeps its pending flag. This matters for the tap hint: picking up a
    // slice already asks to remove it, before it was ever shown, and it must still appear after
    // the landing.
    if (!hint) return;
    hint->removeFromParentAndCleanup(true);
    hint = nullptr;
    pending = false;
}

// --- the player's slices --------------------------------------------------------------------------------------------

Vec2 PLV_EatPizzaScene::onTable(const TouchSet& touches) const {
    return QZUtilities::getLocationByTouchesInNode(touches, table_);
}

void PLV_EatPizzaScene::showPizza(int picture) {
    // The pizza is gone for good once the last slice has landed. Until then it may just be hidden,
    // so showing a picture also makes it visible again.
    if (!pizza_) return;
    levels::showPicture(pizza_, pizzaPicture(picture));
    pizza_->setVisible(true);
}

void PLV_EatPizzaScene::touchesBegan(const TouchSet& touches) {
    if (!table_ || over_) return;
    Vec2 p = onTable(touches);
    if (pizza_ && pizza_->boundingBox().containsPoint(p)) {
        changePrompt(kPlatePrompt);
        // One slice at a time: while one is in hand or on the plate, touching the pizza takes no
        // other.
        if (!slice_) {
            bites_ = 0;
            slice_ = Sprite::create(kSlice);
            if (!slice_) return;
            slice_->setPosition(p);
            table_->addChild(slice_, kSliceZ);
            // Counted on pick-up, not when eaten; touchesEnded() takes it back if the slice is let
            // go. The third slice makes the count 3 and shows picture 4. The eighth hides the
            // pizza, as nothing is left to show.
            ++slicesTaken_;
            if (slicesTaken_ < kSlices) {
                showPizza(slicesTaken_ + 1);
            } else {
                pizza_->setVisible(false);
            }
        }
    }
    // A slice just picked up lies under the finger and passes this test too; sliceOnPlate_ keeps
    // that first touch from counting as a bite.
    if (slice_ && slice_->boundingBox().containsPoint(p)) {
        changePrompt(kTapPrompt);
        if (sliceOnPlate_) touchEatPizza(p);
    }
}

void PLV_EatPizzaScene::touchesMoved(const TouchSet& touches) {
    if (!slice_ || sliceOnPlate_ || !table_) return;
    Vec2 p = onTable(touches);
    slice_->setPosition(p);
    // The finger's point decides, not the slice's outline: a slice that merely overlaps the
    // plate's edge does not land.
    if (!plate_ || !plate_->boundingBox().containsPoint(p)) return;
    // Over the plate the slice lands by itself; it cannot be taken back.
    setTouchEnabled(false);
    // Set before the slide ends, so that lifting the finger now does not send the slice back to
    // the pizza.
    sliceOnPlate_ = true;
    slice_->runAction(sequence(moveTo(kSnapSeconds, middleOf(plate_)), call([this] { setLayerTouchable(); })));
}

void PLV_EatPizzaScene::touchesEnded(const TouchSet&) {
    // Undoes the pick-up in touchesBegan(). Letting go of the eighth slice brings the count from 8
    // to 7 and shows picture 8 on the pizza that had been hidden.
    if (!slice_ || sliceOnPlate_) return;
    removeSp(slice_);
    --slicesTaken_;
    showPizza(slicesTaken_ + 1);
}

void PLV_EatPizzaScene::removeSp(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
    // With slice_ null again, the next touch on the pizza can take a new slice.
    if (node == slice_) slice_ = nullptr;
    setTouchEnabled(true);
}

void PLV_EatPizzaScene::setLayerTouchable() {
    showPrompt(kTapPrompt);
    // The friend may win during the 0.3 seconds of the landing; touches that goResult() switched
    // off must then stay off.
    if (!over_) setTouchEnabled(true);
    // The empty pizza is removed here and not at pick-up, because the last slice could still have
    // gone back until it landed.
    if (slicesTaken_ >= kSlices && pizza_) {
        pizza_->removeFromParentAndCleanup(true);
        pizza_ = nullptr;
    }
    // Hidden, not removed: the bite pieces take its place on screen, while its box goes on serving
    // as the target for taps.
    if (slice_) slice_->setVisible(false);
    initPizza();
}

void PLV_EatPizzaScene::initPizza() {
    // One set for each slice; touchEatPizza() clears the flag after the last bite.
    if (bitePiecesBuilt_) return;
    bitePiecesBuilt_ = true;
    // Counting down adds piece 1 last, on top of the others at the same z, and the bites take them
    // away from 1 to 5.
    for (int n = kBites; n >= 1; --n) {
        Sprite* piece = Sprite::create("cps_ps_" + std::to_string(n) + ".png");
        if (!piece) continue;
        piece->setAnchorPoint({0, 1});
        piece->setPosition(art(kBitesArt.x, kBitesArt.y));
        table_->addChild(piece, 1, kBiteTag + n);
    }
}

// Each tap takes the next piece, and the fifth finishes the slice. A piece whose picture was
// missing still counts as a bite, without the sound. The count goes back to 0 when the next slice
// is picked up.
void PLV_EatPizzaScene::touchEatPizza(Vec2) {
    if (bites_ >= kBites) return;
    ++bites_;
    if (Node* piece = table_->getChildByTag(kBiteTag + bites_)) {
        piece->removeFromParentAndCleanup(true);
        Audio::instance().playEffect("bite.wav");
    }
    if (bites_ < kBites) return;

    // This must come before the progress is worked out: goStart() sets slicesTaken_ to 0, so the
    // practice slice gives 0 and not 0.125.
    if (practicePending_) {
        practicePending_ = false;
        goStart();
    }
    // One eighth, matching kSlices; the two must change together. Eighths are exact in a float, so
    // three slices give 0.375 and eight give exactly 1, which the comparison below relies on.
    float done = static_cast<float>(slicesTaken_) * 0.125f;
    if (playerBar_) playerBar_->setProgressPercent(done);
    if (slice_) slice_->removeFromParentAndCleanup(true);
    slice_ = nullptr;
    sliceOnPlate_ = false;
    bitePiecesBuilt_ = false;
    if (done == 1 && done > friendProgress()) goResult(true);
}

float PLV_EatPizzaScene::playerProgress() const {
    return playerBar_ ? playerBar_->getProgressPercent() : 0;
}

float PLV_EatPizzaScene::friendProgress() const {
    return friendBar_ ? friendBar_->getProgressPercent() : 0;
}

// --- ready, go ------------------------------------------------------------------------------------------------------

void PLV_EatPizzaScene::goStart() {
    Audio::instance().playEffect("ready.mp3");
    // The pop-up holds every touch until "go" has gone.
    QZUI::QZPopLayer* hold = QZUI::QZPopLayer::create();
    hold->setIsSelfDismiss(false);
    popupLayer_->addChild(hold);
    Vec2 middle{designSize_.width / 2, designSize_.height / 2};
    Sprite* ready = Sprite::create("ready.png");
    Sprite* go = Sprite::create("go.png");
    if (ready && go) {
        for (Sprite* word : {ready, go}) {
            word->setPosition(middle);
            word->setScale(0);
            hold->addChild(word);
        }
        // "Ready" takes 0.5 + 0.3 = 0.8 seconds, which is the delay before "go" starts. "Go" takes
        // as long again, so afterGo() runs 1.6 seconds after the start.
        ready->runAction(sequence(scaleTo(0.5f, 2), scaleTo(0.3f, 0)));
        go->runAction(sequence(delay(0.8f), together(scaleTo(0.5f, 2), call([this] { playGoMusic(); })),
                               scaleTo(0.3f, 0), call([this] { afterGo(); })));
    } else {
        // If either picture is missing there is nothing to wait for, and the race starts at once.
        afterGo();
    }
    // The practice slice does not count.
    slicesTaken_ = 0;
    showPizza(1);
}

void PLV_EatPizzaScene::playGoMusic() {
    Audio::instance().playEffect("go.mp3");
}

void PLV_EatPizzaScene::afterGo() {
    // Clearing the layer takes away the pop-up that held the touches, so player and friend start
    // together.
    popupLayer_->removeAllChildren();
    friendPizzaMove();
    setTouchEnabled(true);
}

// --- the friend -----------------------------------------------------------------------------------------------------

void PLV_EatPizzaScene::friendPizzaMove() {
    // A new slice is begun between slices, when the bite count is 0, and not after a result.
    if (friendBites_ != 0 || over_ || !table_) return;
    if (!friendSlice_ && friendPizza_) {
        friendSlice_ = Sprite::create(kFriendSlice);
        if (!friendSlice_) return;
        friendSlice_->setPosition(friendPizza_->getPosition());
        table_->addChild(friendSlice_, kFriendSliceZ);
        // The old count is compared, so this holds when it goes from 7 to 8: the last slice is off
        // and the pizza goes. Before that, the first slice makes the count 1 and shows picture 2.
        if (friendSlices_++ >= kSlices - 1) {
            friendPizza_->removeFromParentAndCleanup(true);
            friendPizza_ = nullptr;
            stopFriend();
        } else {
            levels::showPicture(friendPizza_, pizzaPicture(friendSlices_ + 1));
        }
    }
    // Also the end of the friend's loop: with no slice in hand and no pizza left, nothing more is
    // started.
    if (!friendSlice_) return;
    Size size = friendSlice_->getContentSize();
    // Turns the slice's top left corner into its centre: at scale 0.5 the corner is (177, 422),
    // and an 80 x 60 slice rests at (217, 392).
    Vec2 rest = art(kFriendSliceArt.x, kFriendSliceArt.y) + Vec2{0.5f * size.width, -0.5f * size.height};
    friendSlice_->runAction(sequence(moveTo(kFriendReachSeconds, rest), call([this] { playFriendEatAnimation(); })));
}

void PLV_EatPizzaScene::playFriendEatAnimation() {
    // A result breaks the chain here. The mouth's action is what calls the next bite, so without a
    // mouth she does not eat.
    if (over_ || !mouth_) return;
    if (friendBites_ >= kFriendBites) {
        stopFriend();
        // Must be 0 before the call below, which turns back on any other count.
        friendBites_ = 0;
        friendPizzaMove();
        return;
    }
    // One bite: the hands bring the slice up, the eyes blink, the mouth opens and chews three times.
    if (rightHand_)
        rightHand_->runAction(animate(levels::frames({"cps_ys_1.png", "cps_ys_2.png", "cps_ys_1.png"}, kFrameSeconds)));
    if (leftHand_) {
        leftHand_->runAction(sequence(
            delay(0.15f), animate(levels::frames({"cps_zs_1.png", "cps_zs_2.png", "cps_zs_1.png"}, kFrameSeconds))));
    }
    if (eyes_)
        eyes_->runAction(animate(levels::frames({"cps_zy_1.png", "cps_zy_2.png", "cps_zy_1.png"}, kFrameSeconds)));
    mouth_->runAction(
        sequence(delay(0.15f),
                 animate(levels::frames({"cps_zb_1.png", "cps_zb_2.png", "cps_zb_3.png", "cps_zb_4.png", "cps_zb_3.png",
                                         "cps_zb_4.png", "cps_zb_3.png", "cps_zb_4.png", "cps_zb_1.png"},
                                        kFrameSeconds)),
                 delay(0.15f), call([this] { playFriendEatAnimation(); })));
    // Raised at once, so that friendPizzaTexture() reads the new count 0.3 seconds later, well
    // before the next bite starts at 0.75.
    ++friendBites_;
    // Runs on the level itself, which stopFriend() does not touch, so it can still fire after a
    // result; friendPizzaTexture() checks over_ for that reason.
    runAction(sequence(delay(0.3f), call([this] { friendPizzaTexture(); })));
}

void PLV_EatPizzaScene::friendPizzaTexture() {
    // After the result her bite in progress changes nothing any more.
    if (!friendSlice_ || over_) return;
    if (friendBites_ < kFriendBites) {
        // The whole slice is picture 7, so the first bite shows 8 and the second 9; the third
        // removes the slice.
        levels::showPicture(friendSlice_, "cps_ps_" + std::to_string(friendBites_ + 7) + ".png");
        return;
    }
    friendSlice_->removeFromParentAndCleanup(true);
    friendSlice_ = nullptr;
    // The slice was counted when she took it and is now eaten: finishing the second gives 0.25. As
    // on the player's side, 0.125 stands for one of kSlices.
    float done = static_cast<float>(friendSlices_) * 0.125f;
    if (friendBar_) friendBar_->setProgressPercent(done);
    if (done == 1 && playerProgress() < done) goResult(false);
}

void PLV_EatPizzaScene::stopFriend() {
    // The slice's own move is not stopped; when it ends, playFriendEatAnimation() sees over_ and
    // returns.
    for (Sprite* part : {leftHand_, rightHand_, mouth_, eyes_}) {
        if (part) part->stopAllActions();
    }
}

// --- the result -----------------------------------------------------------------------------------------------------

void PLV_EatPizzaScene::goResult(bool won) {
    // Set first, so that callbacks still waiting in either loop find the race decided.
    over_ = true;
    setTouchEnabled(false);
    stopFriend();
    // All three actions are handed over; the board takes the ones that fit the outcome.
    result_ = levels::showResultBoard(popupLayer_, kBoardLook, won ? levels::Outcome::Won : levels::Outcome::Lost,
                                      {.done = [this] { doneMenuCallBack(); },
                                       .retry = [this] { retryMenuCallBack(); },
                                       .home = [this] { homeMenuCallBack(); }});
}

void PLV_EatPizzaScene::doneMenuCallBack() {
    Audio::instance().playEffect(kClick);
    popupLayer_->removeAllChildren();
    GameSharedService::getGameInstance()->lastFinishedLevel = kLevel;
    UserDefaults& store = UserDefaults::instance();
    store.setBoolForKey("LEVEL_4_PASSED", true);
    // A failed write is logged and the player still moves on; lastFinishedLevel is already set.
    if (!store.flush()) logError("The passed level ", kLevel, " could not be stored");
    roads::toDisplay(contentLayer_);
}

void PLV_EatPizzaScene::retryMenuCallBack() {
    Audio::instance().playEffect(kClick);
    popupLayer_->removeAllChildren();
    // A new scene starts everything afresh: counts, bars, both hints and the practice slice.
    Director::instance().replaceScene(scene());
}

// Offered after a loss, so it leaves without marking the level as finished or passed.
void PLV_EatPizzaScene::homeMenuCallBack() {
    Audio::instance().playEffect(kClick);
    popupLayer_->removeAllChildren();
    roads::toTitle();
}
