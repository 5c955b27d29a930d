/*
 * Runs the mixing level as a chain of steps, flour, water, salt, cheese and mixer, each opening
 * the next when its animation ends. step_ names the step and stage_ its phase: Waiting for the
 * tool to be lifted, Working until the sprite over the bowl is tipped or shaken, Running while
 * animations play. didMoveSprite starts a step, a tilt or shake callback starts the flow, a stop
 * method advances step_, and a ready method opens the next tool. Cheese and mixer need no tilt and
 * go straight to Running. The book's methods read the same two fields to decide which touches to
 * give back.
 */
#include "game/levels/makemixture/PLV_MakeMixtureScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "kit/Layout.h"
#include "kit/QZPopLayer.h"

using namespace engine;

namespace {

constexpr levels::LevelPlan kPlan{2, "PLV_MakeMixtureScene", "ui_bg_kj.jpg", levels::Arrangement::Right};

// Listed in step order: steps count from 1, and a step's tool is looked up at step - 1.
constexpr levels::ToolPlan kToolPlans[PLV_MakeMixtureScene::kSteps] = {
    {"ql_xzl_mf.png", {0.5f, 0.5f}, {0.12f, 0.1f}},  {"ql_xzl_qs.png", {0.5f, 0.5f}, {0.32f, 0.1f}},
    {"ql_xzl_yp.png", {0.5f, 0.5f}, {0.5f, 0.1f}},   {"ql_xzl_hy.png", {0.5f, 0.5f}, {0.66f, 0.1f}},
    {"ql_xzl_jbq.png", {0.5f, 0.5f}, {0.88f, 0.1f}},
};
constexpr const char* kTable = "ql_xzl_zz.png";
constexpr const char* kBowlBack = "zb_tool_mp_1.png";
constexpr const char* kBowlFront = "zb_tool_mp_2.png";
// Flour, water, salt and mix all share the second corner, so their pictures lie exactly over one
// another.
constexpr Vec2 kBowlArt{36, 568}, kContentsArt{84, 488};
constexpr const char* kArrow = "ui_jt.png";
// Working sprites at 12 are in front of the contents, at 5 to 8, and behind the bowl's front at
// 20, so they seem to reach into the bowl.
constexpr int kArrowZ = 20, kWorkingZ = 12;

// What goes into the bowl stacks up between its back (z 1) and its front (z 20).
constexpr int kFlourZ = 5, kWaterZ = 6, kSaltZ = 7, kMixZ = 8;

constexpr const char* kShakeSound = "shake_salt.mp3";
constexpr const char* kPourSound = "pour_water.mp3";
constexpr const char* kMixSound = "mix.wav";

const bool kRegistered = (roads::setLevelFactory(2, [] { return PLV_MakeMixtureScene::scene(); }), true);

// Adds a filling fully transparent. It is made when the step starts, and fadeIn brings it up once
// the flow begins.
Sprite* addInBowl(Node* layer, const char* picture, Vec2 at, int z) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setAnchorPoint({0, 1});
    sprite->setPosition(at);
    sprite->setOpacity(0);
    layer->addChild(sprite, z);
    return sprite;
}

}  // namespace

Scene* PLV_MakeMixtureScene::scene() {
    return sceneFor(create());
}

PLV_MakeMixtureScene* PLV_MakeMixtureScene::create() {
    return createNode<PLV_MakeMixtureScene>();
}

bool PLV_MakeMixtureScene::init() {
    if (!initLevel(kPlan)) return false;
    (void)kRegistered;
    // One slot more than there are steps, because the slots are indexed by step number, 1 to 5.
    arrows_ = levels::ArrowSlots(kSteps + 1);
    step_ = kFlour;
    bookInit();
    Sprite* table = Sprite::create(kTable);
    table->setAnchorPoint({0.5f, 0});
    // Anchored at the middle of its lower edge, so it stands centered on the bottom of the design.
    table->setPosition(0.5f * designSize_.width, 0);
    toolLayer_->addChild(table, 1);
    initTool();
    addBowl();
    showArrow(kFlour);
    layerTouches_ = true;
    setTouchEnabled(true);
    addGiftButton(this, [](Size button) { return Vec2{button.width / 2, 0.6f * kit::kDesignSize.height}; });
    return true;
}

void PLV_MakeMixtureScene::onEnter() {
    PLV_LevelScene::onEnter();
    // Back from the mini-games, a mixer that waits can be picked up again.
    if (step_ == kMixer && stage_ == Stage::Waiting && !bookOpen_) tools_[kMixer - 1]->setTouchEnabled(true);
}

void PLV_MakeMixtureScene::initTool() {
    // The loop variable must stay a reference: comparing addresses is how the flour's entry is
    // told from the rest, and a copy would never match.
    for (const levels::ToolPlan& plan : kToolPlans) addTool(plan, 3, &plan == &kToolPlans[0]);
}

void PLV_MakeMixtureScene::addBowl() {
    for (auto [picture, z] : {std::pair{kBowlBack, 1}, std::pair{kBowlFront, 20}}) {
        Sprite* bowl = Sprite::create(picture);
        bowl->setAnchorPoint({0, 1});
        bowl->setPosition(art(kBowlArt.x, kBowlArt.y));
        roomLayer_->addChild(bowl, z);
        // Only the front is kept, because the pourers and the shaker are placed by its position.
        if (z == 20) bowlFront_ = bowl;
    }
}

levels::BookPlan PLV_MakeMixtureScene::bookPlan() const {
    // One resting place for the book, its return and its stars: the dressing level's.
    return sideBookPlan(
        {"ts_tsb_gj_5.png", "ts_tsb_gj_6.png", "ts_tsb_gj_7.png", "ts_tsb_gj_8.png", "ts_tsb_gj_9.png"});
}

// The height a dragged tool has to pass to start its step. With a design 960 high and art at half
// scale, that is 595.2 - 50 = 545.2 for the ingredients and 576 - 40 = 536 for the mixer.
float PLV_MakeMixtureScene::liftHeight(int step) const {
    if (step == kMixer) return 0.6f * designSize_.height - 80 * imageScale_;
    return 0.62f * designSize_.height - 100 * imageScale_;
}

void PLV_MakeMixtureScene::showArrow(int step) {
    // Flour, water and salt get the higher arrow, cheese and mixer the lower one. With a design
    // 960 high at half scale, the arrow stands at 746.8 or at 526.
    float y = (step <= kSalt ? 0.83f : 0.6f) * designSize_.height - 100 * imageScale_;
    arrows_.show(step, roomLayer_, kArrow, {0.585f * designSize_.width, y}, kArrowZ, levels::Blink::Quick);
}

// Presents a tool as the next one to lift: two pulses, the last ending at the scale settle, and a
// burst of stars. It does not touch stage_, so the caller has to set Waiting for a lift to count.
void PLV_MakeMixtureScene::openTool(int step, float settle) {
    WVTouchableSprite* tool = tools_[step - 1];
    // While the book is open the tool stays closed; reopenAfterBook opens it once the book is
    // gone.
    tool->setTouchEnabled(!bookOpen_);
    // White leaves the picture's own colors unchanged, so this clears a tint.
    tool->setColor({255, 255, 255});
    tool->runAction(repeat(sequence(scaleTo(0.3f, 1), scaleTo(0.3f, settle)), 2));
    Size size = tool->getContentSize();
    levels::burstStars(tool, {size.width / 2, size.height / 2}, 11);
}

// --- lifting a tool to the bowl -------------------------------------------------------------------------------------

void PLV_MakeMixtureScene::didStartMovingSprite(WVTouchableSprite* sprite) {
    // The pulses leave a tool at its settle scale; picking it up brings it to full size.
    sprite->setScale(1.0f);
}

void PLV_MakeMixtureScene::didEndMovingSprite(WVTouchableSprite* sprite) {
    sendHome(sprite);
}

void PLV_MakeMixtureScene::didMoveSprite(WVTouchableSprite* sprite) {
    // stepOf counts from 0 and step_ from 1, so during the flour step, 1, only the sprite with
    // index 0 passes.
    if (stage_ != Stage::Waiting || stepOf(sprite) != step_ - 1) return;
    if (sprite->getPositionY() <= liftHeight(step_)) return;
    sprite->setVisible(false);
    // Ends the drag's hold on the hidden tool.
    sprite->setTouchEnabled(false);
    changePrompt(step_);
    // Each start method moves stage_ on from Waiting, so a further move of the same drag cannot
    // start the step twice.
    switch (step_) {
        case kFlour:
            return startFlour();
        case kWater:
            return startWater();
        case kSalt:
            return startSalt();
        case kCheese:
            return startCheese();
        case kMixer:
            return startMixer();
        default:
            return;
    }
}

// The part that flour and water share. It sets Working, the one stage in which startPourOut
// accepts a tilt.
WVPourOutAccelerateSprite* PLV_MakeMixtureScene::addPourer(const char* picture) {
    stage_ = Stage::Working;
    WVPourOutAccelerateSprite* pourer = WVPourOutAccelerateSprite::spriteWithFileName(picture);
    Size front = bowlFront_->getContentSize();
    // The bowl's y is its top edge, as it is anchored there. With a front 200 high and art at half
    // scale, the pourer sits 60 - 35 = 25 above that edge.
    pourer->setPosition(0.65f * designSize_.width, bowlFront_->getPositionY() + 0.3f * front.height - 70 * imageScale_);
    pourer->setScale(0.8f);
    roomLayer_->addChild(pourer, kWorkingZ);
    pourer->setDelegate(this);
    pourer->setPourOutAngleRange(-0.0f, -90, -0.0f);
    // Touch and accelerometer are both switched on here, and startPourOut switches both off once
    // the flow begins.
    pourer->setTouchEnabled(true);
    pourer->setAccelerometerEnabled(true);
    pourer->startAccelerateTipAction();
    pourer_ = pourer;
    return pourer;
}

void PLV_MakeMixtureScene::startFlour() {
    WVPourOutAccelerateSprite* pourer = addPourer("zb_tool_mfd_1.png");
    Size size = pourer->getContentSize();
    stream_ = Sprite::create("zb_tool_mfd_2.png");
    // Multiplied by the pourer's own 0.8, so the stream is drawn at 0.64 of its picture's size.
    stream_->setScale(0.8f);
    stream_->setRotation(90);
    stream_->setAnchorPoint({0.8f, 0.93f});
    stream_->setPosition(0.2f * size.width + 30 * imageScale_, 0.73f * size.height);
    stream_->setVisible(false);
    // As a child the stream turns and travels with the pourer; z -1 puts it behind.
    pourer->addChild(stream_, -1);
    flourInBowl_ = addInBowl(roomLayer_, "zb_tool_mf.png", art(kContentsArt.x, kContentsArt.y), kFlourZ);
}

// Laid out like the flour, but with the anchor and offset that fit the water's pictures.
void PLV_MakeMixtureScene::startWater() {
    WVPourOutAccelerateSprite* pourer = addPourer("zb_tool_qsd_1.png");
    Size size = pourer->getContentSize();
    stream_ = Sprite::create("zb_tool_qsd_3.png");
    stream_->setScale(0.8f);
    stream_->setRotation(90);
    stream_->setAnchorPoint({0.5f, 0.93f});
    stream_->setPosition(0.07f * size.width + 30 * imageScale_, 0.95f * size.height);
    stream_->setVisible(false);
    pourer->addChild(stream_, -1);
    // Stays in the bowl after its step, until startMixer fades it out.
    waterInBowl_ = addInBowl(roomLayer_, "zb_tool_qs.png", art(kContentsArt.x, kContentsArt.y), kWaterZ);
}

void PLV_MakeMixtureScene::startPourOut(WVPourOutAccelerateSprite* sprite) {
    // The first call sets Running, so later calls for the same pour stop here.
    if (sprite != pourer_ || stage_ != Stage::Working) return;
    stage_ = Stage::Running;
    sprite->stopAccelerateTipAction();
    sprite->setTouchEnabled(false);
    sprite->setAccelerometerEnabled(false);
    Audio& audio = Audio::instance();
    stream_->setVisible(true);
    // The pourer serves only flour and water, so whatever is not flour from here on is water.
    if (step_ == kFlour) {
        flourSound_ = audio.playEffect(kShakeSound);
        schedule(&PLV_MakeMixtureScene::soundPodwerSchedule, 0.3f);
        // Two frames of 0.3 s, three times over, run for 1.8 s before stopPourFlour. The flour in
        // the bowl takes 3 s to appear, so it is still coming up while the pourer leaves.
        stream_->runAction(
            sequence(repeat(animate(levels::frames({"zb_tool_mfd_3.png", "zb_tool_mfd_2.png"}, 0.3f)), 3),
                     call([this] { stopPourFlour(); })));
        flourInBowl_->runAction(fadeIn(3));
        return;
    }
    waterSound_ = audio.playEffect(kPourSound);
    schedule(&PLV_MakeMixtureScene::soundWaterschedule, 4);
    levels::showPicture(sprite, "zb_tool_qsd_2.png");
    // Three frames of 0.3 s, three times over: 2.7 s until stopPourWater, with the fade in the
    // bowl lasting 4 s.
    stream_->runAction(sequence(
        repeat(animate(levels::frames({"zb_tool_qsd_4.png", "zb_tool_qsd_5.png", "zb_tool_qsd_3.png"}, 0.3f)), 3),
        call([this] { stopPourWater(); })));
    waterInBowl_->runAction(fadeIn(4));
}

// Nothing follows the angle while it changes; the flow begins in startPourOut alone.
void PLV_MakeMixtureScene::didCheckPourOutSpriteAngle(float) {}

// step_ moves on here, but stage_ stays Running until readyToWater. In between no tool can start a
// step, and closing the book gives no touches back.
void PLV_MakeMixtureScene::stopPourFlour() {
    step_ = kWater;
    stream_->removeFromParentAndCleanup(true);
    // The water step uses the same field for its own stream.
    stream_ = nullptr;
    // Without this the timer would go on starting shake sounds during the next step.
    unschedule(TimerKey(&PLV_MakeMixtureScene::soundPodwerSchedule));
    stopSound(flourSound_);
    // The book's animations count from 0 in step order, so flour is 0 and the mixer 4.
    bookPlayAnimation(0);
    sendOff(pourer_, 90, &PLV_MakeMixtureScene::readyToWater);
}

void PLV_MakeMixtureScene::stopPourWater() {
    step_ = kSalt;
    stream_->removeFromParentAndCleanup(true);
    stream_ = nullptr;
    unschedule(TimerKey(&PLV_MakeMixtureScene::soundWaterschedule));
    stopSound(waterSound_);
    bookPlayAnimation(1);
    sendOff(pourer_, 90, &PLV_MakeMixtureScene::readyToSalt);
}

// Salt is shaken, not poured, so it has its own sprite and callback, but it passes through the
// same stages as the pourers.
void PLV_MakeMixtureScene::startSalt() {
    stage_ = Stage::Working;
    shaker_ = WVShakeAccelerateSprite::spriteWithFileName("zb_tool_ypd_1.png");
    Size size = shaker_->getContentSize();
    // Hangs upside down over the bowl; the half turn in stopPourSalt sets it upright again before
    // it leaves.
    shaker_->setRotation(180);
    shaker_->setPosition(0.5f * designSize_.width, bowlFront_->getPositionY() + 0.3f * size.height - 80 * imageScale_);
    roomLayer_->addChild(shaker_, kWorkingZ);
    shaker_->setDelegate(this);
    shaker_->startAccelerateTipAction();
    shaker_->setAccelerometerEnabled(true);
    shaker_->setTouchEnabled(true);
    shakingSalt_ = Sprite::create("zb_tool_ypd_2.png");
    shakingSalt_->setPosition(size.width / 2, size.height / 2);
    shakingSalt_->setVisible(false);
    shaker_->addChild(shakingSalt_, -1);
    saltInBowl_ = addInBowl(roomLayer_, "zb_tool_yp.png", art(kContentsArt.x, kContentsArt.y), kSaltZ);
}

void PLV_MakeMixtureScene::startOrResumeShakeOutFlour(WVShakeAccelerateSprite* sprite) {
    // Despite the name nothing resumes here: only the first call, made in Working, gets through,
    // and Running shuts out the rest.
    if (sprite != shaker_ || stage_ != Stage::Working) return;
    stage_ = Stage::Running;
    saltSound_ = Audio::instance().playEffect(kShakeSound);
    schedule(&PLV_MakeMixtureScene::soundSaltchedule, 0.3f);
    sprite->stopAccelerateTipAction();
    sprite->setTouchEnabled(false);
    sprite->setAccelerometerEnabled(false);
    shakingSalt_->setVisible(true);
    // Two frames of 0.2 s, three times over, and the pause make 1.7 s before stopPourSalt; the
    // salt in the bowl fades in over 2 s.
    shakingSalt_->runAction(
        sequence(repeat(animate(levels::frames({"zb_tool_ypd_3.png", "zb_tool_ypd_2.png"}, 0.2f)), 3), delay(0.5f),
                 call([this] { stopPourSalt(); })));
    saltInBowl_->runAction(fadeIn(2));
}

void PLV_MakeMixtureScene::stopPourSalt() {
    step_ = kCheese;
    shakingSalt_->removeFromParentAndCleanup(true);
    shakingSalt_ = nullptr;
    unschedule(TimerKey(&PLV_MakeMixtureScene::soundSaltchedule));
    stopSound(saltSound_);
    bookPlayAnimation(2);
    sendOff(shaker_, 180, &PLV_MakeMixtureScene::readyToCheese);
}

// The cheese has nothing to tip, so the step skips Working, and the mix picture appears at once
// over flour, water and salt.
void PLV_MakeMixtureScene::startCheese() {
    stage_ = Stage::Running;
    bowlMix_ = Sprite::create("zb_tool_hy.png");
    bowlMix_->setAnchorPoint({0, 1});
    bowlMix_->setPosition(art(kContentsArt.x, kContentsArt.y));
    roomLayer_->addChild(bowlMix_, kMixZ);
    // The short delay lets the drag callback that led here return before the step is closed.
    runAction(sequence(delay(0.1f), call([this] { stopPourCheese(); })));
}

// No sprite has to leave, so this does a ready method's work as well. Step and stage are set
// before the book's animation starts, because bookAnimationEndCallback acts only on a waiting
// mixer.
void PLV_MakeMixtureScene::stopPourCheese() {
    step_ = kMixer;
    stage_ = Stage::Waiting;
    bookPlayAnimation(3);
    openTool(kMixer, 0.8f);
    showArrow(kMixer);
}

void PLV_MakeMixtureScene::startMixer() {
    stage_ = Stage::Running;
    mixerSound_ = Audio::instance().playEffect(kMixSound);
    schedule(&PLV_MakeMixtureScene::soundJiaoBanchedule, 1);
    mixerAtWork_ = Sprite::create("zb_tool_jbq_1.png");
    mixerAtWork_->setPosition(0.55f * designSize_.width, 0.61f * designSize_.height);
    roomLayer_->addChild(mixerAtWork_, kWorkingZ);
    Size size = mixerAtWork_->getContentSize();
    blades_ = Sprite::create("zb_tool_jbq_2.png");
    blades_->setPosition(size.width / 2, size.height / 2);
    mixerAtWork_->addChild(blades_, -1);
    // Runs without end, so stopJiaoBan has to stop it.
    blades_->runAction(forever(animate(levels::frames({"zb_tool_jbq_3.png", "zb_tool_jbq_2.png"}, 0.2f))));
    // Five frames of 0.2 s last 1 s; three rounds and the pause make 3.5 s of mixing before
    // stopJiaoBan.
    bowlMix_->runAction(sequence(
        repeat(animate(levels::frames(
                   {"zb_tool_mh_1.png", "zb_tool_mh_2.png", "zb_tool_mh_3.png", "zb_tool_mh_4.png", "zb_tool_mh_5.png"},
                   0.2f)),
               3),
        delay(0.5f), call([this] { stopJiaoBan(); })));
    // Only the water is faded out; flour and salt stay where they are, beneath the mix.
    waterInBowl_->runAction(fadeOut(0.1f));
}

// Closes the last step: there is no next tool to open, so the mixer's way out ends in nextScene.
void PLV_MakeMixtureScene::stopJiaoBan() {
    unschedule(TimerKey(&PLV_MakeMixtureScene::soundJiaoBanchedule));
    stopSound(mixerSound_);
    blades_->stopAllActions();
    bookPlayAnimation(4);
    sendOff(mixerAtWork_, 90, &PLV_MakeMixtureScene::nextScene);
}

// Turns the sprite, moves it out to the right and then calls the given method, 1.1 s in all. The
// target is a whole sprite's width past the edge: a sprite 200 wide on a design 640 wide goes to x
// 840.
void PLV_MakeMixtureScene::sendOff(Node* sprite, float turn, void (PLV_MakeMixtureScene::*then)()) {
    Vec2 gone{designSize_.width + sprite->getContentSize().width, sprite->getPositionY()};
    sprite->runAction(sequence(rotateBy(0.5f, turn), moveTo(0.6f, gone), call([this, then] { (this->*then)(); })));
}

// Runs once the pourer is out of view. The pointer has to be cleared with the sprite, because the
// book's methods switch on whatever pourer_ points to.
void PLV_MakeMixtureScene::readyToWater() {
    pourer_->removeFromParentAndCleanup(true);
    pourer_ = nullptr;
    // Set before the tool opens, because didMoveSprite ignores a lift in any other stage.
    stage_ = Stage::Waiting;
    openTool(kWater, 0.8f);
    showArrow(kWater);
}

void PLV_MakeMixtureScene::readyToSalt() {
    pourer_->removeFromParentAndCleanup(true);
    pourer_ = nullptr;
    stage_ = Stage::Waiting;
    openTool(kSalt, 0.8f);
    showArrow(kSalt);
}

// The same handover for the shaker, whose pointer the book's methods test too.
void PLV_MakeMixtureScene::readyToCheese() {
    shaker_->removeFromParentAndCleanup(true);
    shaker_ = nullptr;
    stage_ = Stage::Waiting;
    openTool(kCheese, 0.8f);
    showArrow(kCheese);
}

// Reached when the mixer has left; both records are made before the scene is.
void PLV_MakeMixtureScene::nextScene() {
    writePassed();
    recordFinished();
    leaveForDisplay();
}

// --- sounds that repeat while a step runs
// -----------------------------------------------------------------------------

void PLV_MakeMixtureScene::stopSound(unsigned& id) {
    // An id of 0 means that no sound is held. It is cleared through the reference, so a second
    // call does nothing.
    if (id) Audio::instance().stopEffect(id);
    id = 0;
}

void PLV_MakeMixtureScene::soundPodwerSchedule(float) {
    // Keeps the newest id, the one stopPourFlour will stop.
    flourSound_ = Audio::instance().playEffect(kShakeSound);
}

void PLV_MakeMixtureScene::soundWaterschedule(float) {
    // Once each time round: a looping copy every four seconds would outlast the stop at the end.
    stopSound(waterSound_);
    waterSound_ = Audio::instance().playEffect(kPourSound);
}

void PLV_MakeMixtureScene::soundSaltchedule(float) {
    saltSound_ = Audio::instance().playEffect(kShakeSound);
}

void PLV_MakeMixtureScene::soundJiaoBanchedule(float) {
    mixerSound_ = Audio::instance().playEffect(kMixSound);
}

// --- the book
// ---------------------------------------------------------------------------------------------------------

void PLV_MakeMixtureScene::setAllToolsTouchEnableWithOut(bool enabled, WVTouchableSprite*) {
    // Only the current step's pieces: its tool, and the sprite that works for it.
    if (step_ < kFlour || step_ > kMixer) return;
    tools_[step_ - 1]->setTouchEnabled(enabled);
    // Pourer and shaker never exist together: each lives from its start method to the ready method
    // that follows, and a null means there is nothing to switch.
    if (pourer_) {
        pourer_->setTouchEnabled(enabled);
        pourer_->setAccelerometerEnabled(enabled);
    }
    if (shaker_) {
        shaker_->setTouchEnabled(enabled);
        shaker_->setAccelerometerEnabled(enabled);
    }
}

void PLV_MakeMixtureScene::reopenAfterBook() {
    // A running animation needs no input and ends its step by itself.
    if (stage_ == Stage::Running) return;
    if (stage_ == Stage::Waiting) {
        tools_[step_ - 1]->setTouchEnabled(true);
        return;
    }
    // Only Working is left here: the tool is already hidden, so the touches go to the sprite over
    // the bowl instead.
    if (pourer_) {
        pourer_->setTouchEnabled(true);
        pourer_->setAccelerometerEnabled(true);
    }
    if (shaker_) {
        shaker_->setTouchEnabled(true);
        shaker_->setAccelerometerEnabled(true);
    }
}

void PLV_MakeMixtureScene::bookAnimationEndCallback(Node*) {
    // The mixer, waiting, is shown once more after each wobble.
    if (step_ != kMixer || stage_ != Stage::Waiting) return;
    // Pulses and sparkles like the first time, but settles at 0.7, a little smaller than the 0.8
    // set in stopPourCheese.
    openTool(kMixer, 0.7f);
}

// --- kept, unused
// -------------------------------------------------------------------------------------------------------

void PLV_MakeMixtureScene::readyToPourFlourCallfun() {
    if (!pourer_) return;
    pourer_->setTouchEnabled(true);
    pourer_->setAccelerometerEnabled(true);
    pourer_->startAccelerateTipAction();
}

void PLV_MakeMixtureScene::readyToPourWaterCallfun() {}

void PLV_MakeMixtureScene::readyToPourSaltCallfun() {}

void PLV_MakeMixtureScene::readyToFlour() {}

void PLV_MakeMixtureScene::materialMoveinOrMoveout(Node* sprite, Vec2 point, void (PLV_MakeMixtureScene::*then)()) {
    sprite->runAction(sequence(moveTo(0.6f, point), call([this, then] { (this->*then)(); })));
}

void PLV_MakeMixtureScene::showMiniPop() {
    Audio::instance().playEffect("sub_button.wav");
    QZUI::QZPopLayer* pop = QZUI::QZPopLayer::create();
    pop->setIsSelfDismiss(false);
    Sprite* panel = Sprite::create("mb1.png");
    panel->setPosition(160, 240);
    panel->setScale(0);
    panel->runAction(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.1f, 1)));
    pop->addChild(panel);
    Size size = panel->getContentSize();
    MenuItemImage* games = MenuItemImage::create("play_mini_1.png", "play_mini_2.png", [this](Object*) { toMini(); });
    MenuItemImage* next = MenuItemImage::create("NEXT1.png", "NEXT2.png", [this](Object*) { nextScene(); });
    Menu* choices = Menu::createWithItems({games, next});
    choices->alignItemsVerticallyWithPadding(8);
    choices->setPosition(size.width / 2, size.height / 2);
    panel->addChild(choices, 3);
    MenuItemImage* close = MenuItemImage::create("guanbi1.png", "guanbi2.png", [this](Object*) { closeMiniPop(); });
    Menu* closing = Menu::createWithItem(close);
    closing->setPosition(0.93f * size.width, 0.93f * size.height);
    panel->addChild(closing, 3);
    balloonLayer_->addChild(pop);
}

void PLV_MakeMixtureScene::toMini() {
    Audio::instance().playEffect("sub_button.wav");
    balloonLayer_->removeAllChildrenWithCleanup(true);
    QZGameScene::pushMiniGames(4, false);
}

void PLV_MakeMixtureScene::closeMiniPop() {
    balloonLayer_->removeAllChildrenWithCleanup(true);
}
