/*
 * Plays a stack of cards that are swiped into boxes: touches decide the move and the frame update
 * plays it out. touchesMoved judges a swipe by the sorting rules and leaves the outcome in
 * correct_, target_ and phase_. ChangeSortArray, called from update, then starts the motions and
 * settles the result kPlayOutFrames frames later. busy_ spans that time and keeps new swipes out,
 * while swiped_ lasts until the touch ends, so one long drag moves one card. The front of cards_
 * is the bottom card of the stack.
 */
#include "minigames/Sorting/MiniGameSortingScene.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getSortingPath(file);
}

constexpr int kFirstBoxTag = 100, kThirdBoxAt = 6, kFourthBoxAt = 12;
constexpr float kSlide = 0.25f;

}  // namespace

const MiniGameSetup MiniGameSortingScene::kSetup{
    .background = "gamebg.png",
    .highScoreKey = "GAME_THREE_HIGHSCORE",
};

bool SortActor::init(int picture, Vec2 at) {
    if (!Sprite::init()) return false;
    picture_ = picture;
    // The parameter hides the helper of the same name, hence ::picture. The position goes to the
    // child card_, so later slides must move card() and not the actor.
    card_ = Sprite::create(::picture(numbered("d%d.png", picture)));
    card_->setPosition(at);
    addChild(card_);
    return true;
}

Scene* MiniGameSortingScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameSortingScene* MiniGameSortingScene::create() {
    return createNode<MiniGameSortingScene>();
}

bool MiniGameSortingScene::buildField() {
    playLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(playLayer_, design_);
    addChild(playLayer_, 1);
    const float w = design_.width, h = design_.height;
    // Must come before the boxes are built: it draws boxes_, which the labels below read.
    InitSortArray();
    Sprite* frame = Sprite::create(picture("kuang.png"));
    frame->setPosition(w / 2, 0.2f * h);
    playLayer_->addChild(frame, 0);
    // Same order as boxes_, so an index from targetBox picks the matching place here.
    boxAt_ = {Vec2{0.2f * w, 0.1f * h}, {0.8f * w, 0.1f * h}, {0.8f * w, 0.3f * h}, {0.2f * w, 0.3f * h}};
    for (int k = 0; k < 4; ++k) {
        Sprite* box = Sprite::create(picture("xiangzi.png"));
        box->setScale(0.8f);
        box->setPosition(boxAt_[k]);
        box->setTag(kFirstBoxTag + k);
        box->setVisible(k < 2);
        const Size size = box->getContentSize();
        Sprite* label = Sprite::create(picture(numbered("d%d.png", boxes_[k])));
        label->setScale(0.6f);
        label->setPosition(size.width / 2, 0.4f * size.height);
        box->addChild(label);
        playLayer_->addChild(box, 0);
    }
    return true;
}

Node* MiniGameSortingScene::box(int k) const {
    return playLayer_->getChildByTag(kFirstBoxTag + k);
}

void MiniGameSortingScene::InitSortArray() {
    boxes_ = sorting::ConfirmActorId(createRandomInt);
    cardSize_ = Sprite::create(picture("d1.png"))->getContentSize();
    for (int slot = 0; slot < 4; ++slot) SortInitOneActor(slot);
}

// Draws again while run_ refuses the picture, then appends the card at the given slot, counted
// from 0 at the bottom. The boxes' pictures differ, so another draw can break a full run.
void MiniGameSortingScene::SortInitOneActor(int slot) {
    int drawn = 0;
    do {
        drawn = sorting::confirmNameId(boxes_, open_, createRandomInt(0, 99));
    } while (!run_.take(drawn));
    auto* actor = createNode<SortActor>(
        drawn, Vec2{design_.width / 2, 0.2f * design_.height + static_cast<float>(slot) * cardSize_.height});
    playLayer_->addChild(actor, 1);
    cards_.emplace_back(actor);
}

void MiniGameSortingScene::touchesBegan(const TouchSet& touches) {
    if (busy_ || swiped_) return;
    for (Touch* touch : touches) start_ = touch->getLocation();
}

void MiniGameSortingScene::touchesMoved(const TouchSet& touches) {
    if (busy_ || swiped_ || !isPlaying() || cards_.empty()) return;
    // The swipe starts at the stack, low in the play layer, however tall the window is.
    if (playLayer_->convertToNodeSpace(start_).y >= 0.4f * design_.height) return;
    for (Touch* touch : touches) {
        const float dx = touch->getLocation().x - start_.x;
        if (std::abs(dx) <= 0.1f * design_.width) continue;
        const int target = sorting::targetBox(boxes_, open_, cards_.front()->picture(), dx > 0);
        correct_ = target >= 0;
        if (correct_) {
            target_ = boxAt_[target];
            Audio::instance().playEffect(numbered("slRight%d.mp3", createRandomInt(1, 3)));
        } else {
            Audio::instance().playEffect("slWrong.mp3");
        }
        phase_ = 1;
        busy_ = swiped_ = true;
        return;
    }
}

void MiniGameSortingScene::touchesEnded(const TouchSet&) {
    swiped_ = false;
}

void MiniGameSortingScene::touchesCancelled(const TouchSet& touches) {
    touchesEnded(touches);
}

void MiniGameSortingScene::ChangeSortArray() {
    if (!busy_) return;
    if (phase_ == 1) {
        if (correct_) {
            // The fifth card enters one place above the stack, before the loop reads positions, so
            // it slides down with the rest. It is drawn with the current open_: the sixth sort
            // still draws from two boxes, the seventh from three.
            SortInitOneActor(4);
            Vec2 previous = cards_.front()->card()->getPosition();
            cards_.front()->card()->runAction(together(moveTo(kSlide, target_), scaleTo(kSlide, 0.1f)));
            for (size_t i = 1; i < cards_.size(); ++i) {
                Sprite* card = cards_[i]->card();
                Vec2 here = card->getPosition();
                card->runAction(moveTo(kSlide, previous));
                previous = here;
            }
        } else {
            cards_.front()->card()->runAction(blink(kSlide, 5));
        }
        phase_ = 2;
        counter_ = 0;
        return;
    }
    // At 60 frames a second 15 frames last 0.25 s, the length of kSlide, so the removal waits for
    // the slide.
    if (++counter_ < kPlayOutFrames) return;
    busy_ = false;
    phase_ = 0;
    // A wrong card stays at the front and can be swiped again.
    if (!correct_) return;
    correct_ = false;
    cards_.front()->removeFromParentAndCleanup(true);
    cards_.erase(cards_.begin());
    ++sorted_;
    if (sorted_ == kThirdBoxAt || sorted_ == kFourthBoxAt) {
        // open_ is also the index of the next closed box: at six sorted cards box 2 appears and
        // open_ becomes 3.
        box(open_)->setVisible(true);
        ++open_;
    }
    addScore(1);
}

void MiniGameSortingScene::GameTimeUpdate() {
    if (!isPlaying()) return;
    if (tickClock()) {
        endGame();
        // Time is up: a swipe being played out stops where it is.
        busy_ = false;
    }
}

void MiniGameSortingScene::update(float) {
    // The clock goes first: when it ends the game it clears busy_, so ChangeSortArray returns at
    // once in the same frame.
    GameTimeUpdate();
    ChangeSortArray();
}
