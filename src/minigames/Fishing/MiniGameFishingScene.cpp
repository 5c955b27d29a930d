/*
 * Plays the fishing game as a few small state machines that advance once a frame. The scene moves
 * the hook through swinging, casting and reeling, while each fish and shell tests hookFree in its
 * own update, claims the hook with hookCatch and then follows it. When the hook is back to
 * swinging, the catch flies to the boat and reports through landed. A fish that leaves or lands
 * adds its successor, and shells and bubbles come on frame counters.
 */
#include "minigames/Fishing/MiniGameFishingScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using fishing::Hook;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getFishingPath(file);
}

constexpr float kW = 320, kH = 480;
/// Fish swim no lower than a tenth of the design's height.
constexpr float kSeaBed = kH * 0.1f;
// Fish and shells are drawn over the line and hook, and bubbles and score pictures over everything
// else.
constexpr int kSeaZ = 0, kLineZ = 1, kThingZ = 2, kAboveZ = 10;
constexpr const char* kReelSound = "lagan.mp3";
constexpr const char* kLandSound = "WhackBoo_normal.mp3";

}  // namespace

const MiniGameSetup MiniGameFishingScene::kSetup{
    .background = nullptr,
    .folder = &MiniGameUtil::getFishingPath,
    .highScoreKey = "GAME_FISHING_HIGHSCORE",
};

// What lives in the sea.

bool SeaThing::init(MiniGameFishingScene* game, const std::string& file) {
    if (!Sprite::initWithFile(file)) return false;
    game_ = game;
    return true;
}

// Two legs of one second each. The Flying states of fish and shells detect the end by their
// distance to boatPoint, so the last move has to finish exactly there.
void SeaThing::flyToBoat(float shrink) {
    runAction(sequence(together(moveTo(1, game_->catchPoint()), scaleTo(1, 0.6f), rotateBy(1, 360)),
                       together(moveTo(1, game_->boatPoint()), scaleTo(1, shrink), rotateBy(1, 480))));
}

bool FishTag::init(MiniGameFishingScene* game, int kind_) {
    if (!SeaThing::init(game, picture(numbered("y%d.png", kind_)))) return false;
    kind = kind_;
    size = getContentSize();
    return true;
}

void FishTag::update(float) {
    switch (state) {
        case State::Swimming:
            setPositionX(getPositionX() + speed);
            if (fishing::swamAway(getPositionX(), size.width, kW)) {
                // The successor is added before the removal, which comes last because the fish
                // should not be used once its parent has let go of it.
                game_->addOneFishToScene();
                removeFromParentAndCleanup(true);
            } else if (game_->hookFree(boundingBox())) {
                // hookCatch marks the hook as taken at once, so when several fish touch it in one
                // frame, the first to update gets it.
                state = State::Hooked;
                game_->hookCatch(fishing::reelSpeed(kind, game_->k()));
                // Undoes the mirroring of a fish that swam right, so that the rotation along the
                // line suits both directions.
                setScaleX(1);
                setRotation(game_->angle() + 90);
                if (bonus) {
                    stopAllActions();
                    game_->bonusCaught(getPosition());
                }
            }
            break;
        case State::Hooked:
            // hookCatch has set Reeling, so any other state here means the hook has come home and
            // the fish can let go.
            if (game_->hookState() == Hook::Reeling) {
                const Sprite* hook = game_->hook();
                setPosition(hook->getPosition() - Vec2{0, hook->getContentSize().height});
            } else {
                setRotation(0);
                state = State::Flying;
                flyToBoat(0.1f);
            }
            break;
        case State::Flying:
            if (getPosition().distance(game_->boatPoint()) > 0.01f) break;
            game_->addOneFishToScene();
            game_->landed(fishing::pointsFor(kind));
            removeFromParentAndCleanup(true);
            break;
    }
}

bool ShellTag::init(MiniGameFishingScene* game, int lifetime_) {
    if (!SeaThing::init(game, picture("beike1.png"))) return false;
    lifetime = lifetime_;
    size = getContentSize();
    return true;
}

void ShellTag::update(float) {
    switch (state) {
        case State::Lying:
            ++counter;
            // Tested before the catch, so a shell in its last frame starts to fade and can no
            // longer be hooked. Once hooked, it stops counting and does not fade.
            if (counter == lifetime) {
                stopAllActions();
                runAction(fadeOut(1.5f));
                state = State::Fading;
                counter = 0;
                break;
            }
            // Equality makes this run once. Frame 90 is also when the 1.5 second fade-in ends at
            // 60 frames a second.
            if (counter == kOpensAt) {
                // It opens and shuts, and can be caught from now on.
                setOpacity(255);
                runAction(forever(animate(minigames::flipBook(
                    &MiniGameUtil::getFishingPath,
                    {"beike1.png", "beike2.png", "beike3.png", "beike2.png", "beike1.png"}, 0.5f))));
            }
            if (counter >= kOpensAt && game_->isPlaying() && game_->hookFree(boundingBox())) {
                state = State::Hooked;
                game_->hookCatch(static_cast<float>(game_->k()));
            }
            break;
        case State::Hooked:
            if (game_->hookState() == Hook::Reeling) {
                setPosition(game_->hook()->getPosition());
            } else {
                state = State::Flying;
                flyToBoat(0.2f);
            }
            break;
        case State::Flying:
            if (getPosition().distance(game_->boatPoint()) > 0.01f) break;
            game_->shellGone();
            game_->landed(fishing::kShellPoints);
            removeFromParentAndCleanup(true);
            break;
        case State::Fading:
            // The counter restarted at 0 when the fade began, so these 90 frames cover its 1.5
            // seconds. The place among the living shells is freed only now.
            if (++counter < kOpensAt) break;
            game_->shellGone();
            removeFromParentAndCleanup(true);
            break;
    }
}

bool BubbleTag::init(MiniGameFishingScene* game, float targetHeight_) {
    if (!SeaThing::init(game, picture("pao.png"))) return false;
    targetHeight = targetHeight_;
    return true;
}

void BubbleTag::update(float) {
    switch (state) {
        case State::Rising:
            if (getPositionY() < targetHeight) break;
            // Ends the endless rise, so the bubble fades where it is; the 60 frames counted next
            // match the one-second fade.
            stopAllActions();
            runAction(fadeOut(1));
            state = State::Fading;
            break;
        case State::Fading:
            if (++counter >= 60) removeFromParentAndCleanup(true);
            break;
    }
}

// The game.

Scene* MiniGameFishingScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameFishingScene* MiniGameFishingScene::create() {
    return createNode<MiniGameFishingScene>();
}

bool MiniGameFishingScene::buildField() {
    // Comes first because the width of sea and sky below divides the window's width by the scale
    // set here.
    MiniGameUtil::scaleLayerToMiddleBottom(this, design_);
    k_ = MiniGameUtil::shouldShowHighRetinaImages() ? 2 : 1;
    const Size window = Director::instance().getWinSize();
    // With k_ at 1 the sea's top is at 480 - 150 = 330, or 380 on a tall phone; with k_ at 2 it is
    // at 180 or 280.
    seaLevel_ = fishing::seaLevel(k_, window.height > 960 && !MiniGameUtil::isIpad());
    sinceBonus_ = 0;
    bonusInterval_ = createRandomInt(5, 15) * kFramesPerSecond;
    shellInterval_ = createRandomInt(3, 8) * kFramesPerSecond;
    bubbleInterval_ = createRandomInt(3, 6) * kFramesPerSecond;

    // The sea and sky span the design's width, and the window's where it is wider than the pinned design.
    const float across = std::max(kW, window.width / getScaleX());
    Sprite* sea = Sprite::create(picture("sea.png"));
    sea->setScaleX(across / sea->getContentSize().width);
    sea->setAnchorPoint({0.5f, 0});
    sea->setPosition(kW / 2, 0);
    addChild(sea, kSeaZ);
    Sprite* sky = Sprite::create(picture("bg.png"));
    sky->setScaleX(across / sky->getContentSize().width);
    sky->setAnchorPoint({0.5f, 0});
    sky->setPosition(kW / 2, seaLevel_);
    addChild(sky, kSeaZ);
    Sprite* boat = Sprite::create(picture("chuan.png"));
    const Size boatSize = boat->getContentSize();
    boat->setAnchorPoint({0, 0});
    boat->setPosition(kW / 2, seaLevel_ - 0.2f * boatSize.height);
    addChild(boat, kSeaZ);
    // The boat sits a fifth of its height below the sea's top, and adding that fifth back puts the
    // landing point exactly at seaLevel_.
    boatPoint_ = boat->getPosition() + Vec2{0.4f * boatSize.width, 0.2f * boatSize.height};

    line_ = Sprite::create(picture("xian.png"));
    lineSize_ = line_->getContentSize();
    lineAnchor_ = {kW / 2 + 2.0f * static_cast<float>(k_), seaLevel_ + 0.63f * boatSize.height};
    catchPoint_ = lineAnchor_ + Vec2{-0.1f * kW, 0.1f * kH};
    // The hook's height when the line hangs straight down at rest length; fishHookUpdate ends the
    // reeling against it.
    hookRestY_ = lineAnchor_.y - fishing::kRestLength * lineSize_.height;
    // Anchored at its top, the line stretches downwards and turns about lineAnchor_. Its length_
    // counts heights of the line picture, which is why it serves directly as the scale.
    line_->setAnchorPoint({0.5f, 1});
    line_->setScaleY(length_);
    line_->setPosition(lineAnchor_);
    addChild(line_, kLineZ);
    hookSprite_ = Sprite::create(picture("gou.png"));
    hookSize_ = hookSprite_->getContentSize();
    hookSprite_->setAnchorPoint({0.5f, 1});
    hookSprite_->setPosition(lineAnchor_.x, hookRestY_);
    addChild(hookSprite_, kLineZ);
    reelSpeed_ = static_cast<float>(k_);
    return true;
}

void MiniGameFishingScene::started() {
    // Sets the number of fish for the whole game, since each fish that goes is replaced by one.
    // They need the sea level that buildField computes.
    for (int i = 0; i < kFishAtOnce; ++i) addOneFishToScene();
}

void MiniGameFishingScene::touchesBegan(const TouchSet&) {
    // A tap during a cast or a reel is ignored; otherwise savedSwing_ would take a state that is
    // not a swing, and the line could not resume its direction.
    if (hook_ != Hook::SwingRight && hook_ != Hook::SwingLeft) return;
    savedSwing_ = hook_;
    hook_ = Hook::Casting;
}

void MiniGameFishingScene::stopReelSound() {
    // An id of 0 means that no reel sound is held, so calling this every frame costs nothing.
    if (!reelSound_) return;
    Audio::instance().stopEffect(reelSound_);
    reelSound_ = 0;
}

void MiniGameFishingScene::update(float) {
    if (!isPlaying()) {
        stopReelSound();
        return;
    }
    MiniGameCommomBgLayer* bar = topBar();
    if (bar && bar->isPaused) {
        // Back from the pause page: the reel sings again on the second frame.
        if (!resumeMarker_) {
            resumeMarker_ = true;
        } else {
            // A non-zero id means a catch was on its way up when the pause began. The new id
            // replaces the old one, so that stopReelSound ends the loop now playing.
            if (reelSound_) reelSound_ = Audio::instance().playEffect(kReelSound, true);
            bar->isPaused = false;
            resumeMarker_ = false;
        }
    }
    if (!caught_) stopReelSound();
    ++sinceBonus_;
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

void MiniGameFishingScene::GameTimeUpdate() {
    if (tickClock()) endGame();
}

void MiniGameFishingScene::fishHookUpdate() {
    // The position set at the end of the previous frame, so the tests for leaving the sea and for
    // being home run one frame behind the length.
    const Vec2 hook = hookSprite_->getPosition();
    switch (hook_) {
        case Hook::SwingRight:
        case Hook::SwingLeft: {
            const fishing::Swing swing = fishing::swingOnce({hook_, angle_});
            hook_ = swing.hook;
            angle_ = swing.angle;
            line_->setRotation(angle_);
            break;
        }
        case Hook::Casting:
            // reelSpeed_ is in line pictures per frame, not points. It is back at k_ after each
            // reel, so a slow large fish does not slow the next cast.
            length_ += reelSpeed_;
            line_->setScaleY(length_);
            if (fishing::outOfSea(hook, kW)) hook_ = Hook::Reeling;
            break;
        case Hook::Reeling:
            length_ -= reelSpeed_;
            line_->setScaleY(length_);
            // The reel ends by the hook's height, not by the line's length. Leaving the Reeling
            // state is also the signal for the catch to fly off.
            if (hook.y > hookRestY_) {
                hook_ = savedSwing_;
                reelSpeed_ = static_cast<float>(k_);
                caught_ = false;
                stopReelSound();
            }
            break;
    }
    hookSprite_->setPosition(fishing::hookAt(lineAnchor_, angle_, lineSize_.height * length_));
    hookSprite_->setRotation(angle_);
}

// An empty hook can still catch on its way up. Both boxes are in the layer's space, because hook,
// fish and shells are all its children.
bool MiniGameFishingScene::hookFree(const Rect& box) const {
    return (hook_ == Hook::Casting || hook_ == Hook::Reeling) && !caught_ &&
           box.intersectsRect(hookSprite_->boundingBox());
}

void MiniGameFishingScene::hookCatch(float speed) {
    caught_ = true;
    // Turns a cast around at once, without waiting for the hook to leave the sea.
    hook_ = Hook::Reeling;
    reelSound_ = Audio::instance().playEffect(kReelSound, true);
    reelSpeed_ = speed;
}

void MiniGameFishingScene::bonusCaught(Vec2 at) {
    extendTime(fishing::kBonusFrames);
    rise(picture("j5s.png"), at, 60);
}

void MiniGameFishingScene::landed(int points) {
    addScore(points);
    // The points choose the picture, so each possible value needs its own: 2 and 5 for fish, 10
    // for shells.
    rise(picture(numbered("j%d.png", points)), boatPoint_, 50);
    Audio::instance().playEffect(kLandSound);
}

void MiniGameFishingScene::rise(const std::string& file, Vec2 at, float by) {
    Sprite* word = Sprite::create(file);
    word->setPosition(at);
    addChild(word, kAboveZ);
    // Half a second of rising and half a second of fading, after which the picture removes itself;
    // no pointer to it is kept.
    word->runAction(sequence(moveBy(0.5f, {0, by}), fadeOut(0.5f), removeSelf()));
}

void MiniGameFishingScene::addOneFishToScene() {
    const int kind = createRandomInt(1, 16);
    auto* fish = createNode<FishTag>(this, kind);
    const int d = createRandomInt(0, 9), c = createRandomInt(0, 10);
    fish->speed = fishing::fishSpeed(d, c, k_);
    const float height = fish->size.height;
    // Keeps the fish between the sea bed at 48 and two of its heights below the surface: at sea
    // level 330, a height of 40 gives at most 250.
    const auto y =
        static_cast<float>(createRandomInt(static_cast<int>(kSeaBed), static_cast<int>(seaLevel_ - 2 * height)));
    const int f = createRandomInt(0, 5);
    const bool right = fish->speed > 0;
    if (right) fish->setScaleX(-1);
    // The start is 1 to 1.5 widths outside the edge, within the 2 widths that swamAway allows. A
    // start farther out would remove the fish on its first update.
    fish->setPosition(fishing::startX(right, f, fish->size.width, kW), y);
    fish->setAnchorPoint({0.3f, 0.5f});
    fish->scheduleUpdate();
    addChild(fish, kThingZ);
    // The interval only makes a bonus due; it appears with the next fish added, so it may come
    // later than the 5 to 15 seconds drawn.
    if (sinceBonus_ <= bonusInterval_) return;
    // A glittering fish, faster than the rest and worth five seconds.
    const int g = createRandomInt(11, 12);
    // Only picture and speed change. The fish keeps the kind and size drawn above, which still
    // decide its points, its reeling speed and when it has swum away.
    minigames::showPicture(fish, picture(numbered("y%d_1.png", g)));
    fish->bonus = true;
    fish->speed = right ? dynamicValue(2.1f) : -dynamicValue(2.1f);
    Animation* glitter = Animation::create();
    for (int i = 1; i <= 4; ++i) {
        // Built in two steps: with g at 11 the inner call gives "y11", and the outer one fills in
        // "y11_1.png" to "y11_4.png".
        glitter->addSpriteFrameWithFileName(picture(numbered(numbered("y%d", g) + "_%d.png", i)));
    }
    glitter->setDelayPerUnit(0.1f);
    fish->runAction(forever(animate(glitter)));
    sinceBonus_ = 0;
    bonusInterval_ = createRandomInt(5, 15) * kFramesPerSecond;
}

void MiniGameFishingScene::addShelleToScene() {
    // The frame count goes on while two shells are alive, so once the interval has passed, a new
    // shell comes as soon as shellGone frees a place.
    if (++shellFrames_ <= shellInterval_ || shells_ >= kMostShells) return;
    shellFrames_ = 0;
    shellInterval_ = createRandomInt(3, 8) * kFramesPerSecond;
    // A lifetime of 240 to 360 frames leaves a shell open for at least 150 after it opens at 90.
    auto* shell = createNode<ShellTag>(this, createRandomInt(4, 6) * kFramesPerSecond);
    const float x = kW * static_cast<float>(createRandomInt(2, 8)) / 10;
    shell->setPosition(x, kSeaBed * engine::randomFraction() + 25.0f * static_cast<float>(k_));
    shell->setOpacity(0);
    shell->runAction(fadeIn(1.5f));
    shell->scheduleUpdate();
    addChild(shell, kThingZ);
    ++shells_;
}

void MiniGameFishingScene::addBubbleToScene() {
    if (++bubbleFrames_ < bubbleInterval_) return;
    bubbleFrames_ = 0;
    bubbleInterval_ = createRandomInt(3, 6) * kFramesPerSecond;
    const int count = createRandomInt(1, 4);
    const auto k = static_cast<float>(k_);
    for (int i = 0; i < count; ++i) {
        auto* bubble = createNode<BubbleTag>(this, 0.0f);
        const float height = bubble->getContentSize().height;
        // Set only now because it depends on the picture's height. The bubble stops 30 to 100
        // points, times k, plus its own height below the surface.
        bubble->targetHeight = seaLevel_ - static_cast<float>(createRandomInt(30, 100)) * k - height;
        bubble->setPosition(kW * static_cast<float>(createRandomInt(2, 8)) / 10, -height);
        bubble->setScale(static_cast<float>(createRandomInt(0, 10)) / 10);
        // Between 30 and 60 points each half second, times k: a draw of 5 gives 30 * 1.5 = 45.
        const float rise = 30 * k * (static_cast<float>(createRandomInt(0, 10)) / 10 + 1);
        bubble->runAction(forever(moveBy(0.5f, {0, rise})));
        bubble->scheduleUpdate();
        addChild(bubble, kAboveZ);
    }
}
