/*
 * Runs a timed round of throwing and cutting vegetables, from the table sliding away to the result
 * board. scene() stacks the level and its six layers as siblings, and onEnter() starts a chain of
 * actions that leads through the ready words to startCutVegetable(). From then on timers throw
 * vegetables and count seconds, while update() tests the blade against live_, replaces a cut
 * vegetable by two halves and scores through computeCodeSum(). Reaching the target and running out
 * of time both go through stopPlay() and meet in timeupCallFunc(). The raw node pointers do not
 * own their nodes, so they must be cleared or rebuilt whenever their layer is emptied.
 */
#include "game/levels/level3/PLV_CutVegetable.h"

#include <algorithm>
#include <string>

#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "game/levels/Cues.h"
#include "game/levels/level3/DrawLines.h"
#include "game/levels/level3/VegetableSprite.h"
#include "kit/ProgressBar.h"
#include "kit/QZBgLayer.h"
#include "kit/QZPopLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;

namespace {

// The comma expression registers the factory while the program's statics are initialised, and true
// is merely what is left to store. The constant exists for that side effect.
const bool kRegistered = (roads::setLevelFactory(3, [] { return PLV_CutVegetable::scene(); }), true);

struct ButtonPictures {
    const char* normal;
    const char* selected;
};

// The start and the end.
constexpr const char* kReady = "qc_rd.png";
constexpr const char* kGo = "qc_go.png";
constexpr const char* kTimeUp = "qc_tm.png";
constexpr Vec2 kMiddle{160, 240};
constexpr float kTableWait = 0.5f, kTableSlide = 0.5f;

// The table, the cook and the wall behind the flying vegetables.
constexpr const char* kTable = "bj_bj3.png";
constexpr const char* kCook = "qc_rw.png";
constexpr const char* kBoard = "qc_ab.png";
constexpr const char* kBase = "qc_mb.png";
constexpr const char* kWall = "bj_bj2.jpg";
constexpr const char* kBanner = "ui_ad.png";

// The progress bar under the banner.
constexpr const char* kProgressFrame = "ui_jdd.png";
constexpr const char* kProgressHolder = "ui_jdt_6.png";
constexpr const char* kProgressFill = "ui_jdt_7.png";
constexpr const char* kProgressTrough = "ui_jdt_9.png";
constexpr const char* kProgressFigure = "ui_jd_rw_2.png";

// The clock: minutes, colon, tens and ones, and its icon.
constexpr float kClockY = 360;
constexpr float kColonX = 64;
constexpr int kMinutesTag = 1000, kColonTag = 1001, kTensTag = 1002, kOnesTag = 1003, kClockIconTag = 1004;
constexpr const char* kColon = "qc_sz_mh1.png";
constexpr const char* kWarningColon = "qc_sz_mh.png";
constexpr const char* kClockIcon = "qc_sz_sj.png";
constexpr int kWarningFrom = 10;

constexpr ButtonPictures kPause{"ui_zt.png", "ui_zt1.png"};
constexpr ButtonPictures kResume{"ui_ks.png", "ui_ks1.png"};
constexpr ButtonPictures kRestart{"ui_cw.png", "ui_cw1.png"};
constexpr ButtonPictures kLevelMap{"ui_home.png", "ui_homea.png"};
constexpr Vec2 kResumeAt{160, 321.6f}, kRestartAt{64, 192}, kLevelMapAt{256, 192};
constexpr Color3B kPauseVeil{255, 255, 255};
constexpr int kPauseVeilOpacity = 100;

constexpr levels::ResultBoardLook kBoardLook{"ui_tsb_wz_1.png", "ui_tsb_wz_2.png", levels::MessagePlace::ByBoardWidth};

// The flying vegetables, in the vegetable layer.
constexpr int kKinds = 10;
constexpr float kThrowFromY = -80;
constexpr float kFlightSeconds = 1.5f, kPieceFlightSeconds = 1;
constexpr int kVegetableZ = 10, kPieceZ = 11, kJuiceZ = 9, kFlashZ = 14, kTenZ = 14, kHundredZ = 15, kTrailZ = 15,
              kTimeUpZ = 11;
constexpr const char* kFlashSheet = "edge.plist";
constexpr const char* kFlashFirst = "edge02.png";
constexpr const char* kFlashLast = "edge01.png";
constexpr double kRoughPi = 3.14;

constexpr const char* kClick = "main_button.wav";
constexpr const char* kLeave = "sub_button.wav";

long randomNumber() {
    return engine::lrand48();
}

/// Where a vegetable of `width` starts or lands: a random x that keeps it on screen, a little close to the left.
float throwX(int width) {
    int half = width / 2;
    auto x = static_cast<int>(randomNumber() % 320);
    if (x < half) x = half / 2;
    if (x + half > 320) x = 320 - half;
    return static_cast<float>(x);
}

/// The colour of the juice that a kind leaves, or 0 for the dry ones.
int juiceColour(int kind) {
    switch (kind) {
        case 2:
        case 9:
            return 9;
        case 10:
            return 10;
        case 1:
        case 7:
            return 7;
        default:
            return 0;
    }
}

// The warning set names its pictures by writing the digit twice: 7 gives qc_sz_7.png normally and
// qc_sz_77.png as a warning.
std::string digitPicture(int digit, bool warning) {
    std::string n = std::to_string(digit);
    return "qc_sz_" + (warning ? n + n : n) + ".png";
}

MenuItemImage* button(ButtonPictures pictures, std::function<void()> action) {
    return MenuItemImage::create(pictures.normal, pictures.selected,
                                 [action = std::move(action)](Object*) { action(); });
}

/// How much wider the window is than a pinned layer: 1 unless the window is wider than the design's shape. The
/// wall and the banner stretch by this much, so that they reach across the window.
float widerThanDesign() {
    return Director::instance().getWinSize().width / (kit::kDesignSize.width * kit::fitScale(kit::kDesignSize));
}

void play(const char* sound) {
    Audio::instance().playEffect(sound);
}

}  // namespace

// The layers are children of the scene and not of the level, so the level's own scaling does not
// add to theirs. Their order puts the flying vegetables (2) in front of the table (1), the clock
// (3) and banner (4) above those, and the pop-ups and progress bar (5) on top. If the level cannot
// be created, an empty scene is returned.
Scene* PLV_CutVegetable::scene() {
    TextureCache::instance().removeUnusedTextures();
    Scene* scene = Scene::create();
    PLV_CutVegetable* level = create();
    if (!level) return scene;
    // Under everything, so that no corner of a window of another shape is ever left black.
    scene->addChild(QZBgLayer::layerWithFile(kWall), 0);
    scene->addChild(level, 1);
    scene->addChild(level->bannerLayer_, 4);
    scene->addChild(level->hudLayer_, 3);
    scene->addChild(level->vegetableLayer_, 2);
    scene->addChild(level->tableLayer_, 1);
    scene->addChild(level->popupLayer_, 5);
    scene->addChild(level->progressLayer_, 5);
    return scene;
}

PLV_CutVegetable* PLV_CutVegetable::create() {
    return createNode<PLV_CutVegetable>();
}

// The order matters. The layers must exist before anything is added to them, the banner must be
// measured before addProgress() hangs the bar below it, and computeCodeSum(0) comes last to draw
// the bar at its starting value.
bool PLV_CutVegetable::init() {
    if (!QZGameScene::init()) return false;
    JXAD::logFlurryEvent("PLV_CutVegetable");
    setTouchEnabled(true);
    digitScale_ = 1;
    tabletShift_ = QZUtilities::isIpad() ? 64 : 0;
    // This scale also picks the size of the floating numbers: a value other than 1 makes the cut
    // and bonus pop-ups smaller as well.
    if (QZUtilities::isShowHighRetinaImages() && !QZUtilities::isIpad()) digitScale_ = 0.8f;

    // The list holds the addresses of the fields, so the assignment in the loop fills the members
    // themselves and not copies of them.
    for (Ref<Layer>* layer :
         {&bannerLayer_, &hudLayer_, &vegetableLayer_, &tableLayer_, &popupLayer_, &progressLayer_}) {
        *layer = Layer::create();
    }
    QZUtilities::scaleLayerToLeftbottom(this, designSize_);
    QZUtilities::scaleLayerToLeftTop(bannerLayer_, designSize_);
    QZUtilities::scaleLayerToLeftTop(hudLayer_, designSize_);
    QZUtilities::scaleLayerToMiddleBottom(vegetableLayer_, designSize_);
    QZUtilities::scaleLayerToLeftbottom(tableLayer_, designSize_);
    QZUtilities::scaleLayerToLeftbottom(popupLayer_, designSize_);
    QZUtilities::scaleLayerToLeftTop(progressLayer_, designSize_);
    // The sheet has to be loaded before the first cut, because createDestorySprite() looks up its
    // flash frames by name.
    SpriteFrameCache::instance().addSpriteFramesWithFile(kFlashSheet);

    Sprite* banner = Sprite::create(kBanner);
    if (banner) {
        banner->setAnchorPoint({0, 1});
        banner->setPosition(0, designSize_.height);
        banner->setScaleX(widerThanDesign());
        bannerLayer_->addChild(banner);
        bannerHeight_ = banner->getContentSize().height;
    }
    // The clock and pause button stay hidden while the table slides; moveTableToBottomCallFunc()
    // shows them.
    hudLayer_->setVisible(false);
    addPauseButton();
    addTable();
    addProgress();
    addTrail();
    initTimeLable();
    computeCodeSum(0);
    return true;
}

void PLV_CutVegetable::addPauseButton() {
    MenuItemImage* pause = button(kPause, [this] { pauseMenuCallFunc(); });
    if (!pause) return;
    pause->setPosition(designSize_.width - pause->getContentSize().width / 2, kClockY);
    Menu* menu = Menu::createWithItem(pause);
    menu->setPosition(0, 0);
    hudLayer_->addChild(menu);
}

void PLV_CutVegetable::addTable() {
    character_ = Sprite::create(kCook);
    table_ = Sprite::create(kTable);
    // Without both pictures nothing is added and tableHeight_ stays 0, which the slide and the
    // wall's position depend on.
    if (!character_ || !table_) return;
    character_->setAnchorPoint({0, 0});
    character_->setPosition(static_cast<float>(tabletShift_), 0);
    tableLayer_->addChild(character_, 2);
    table_->setAnchorPoint({0, 0});
    table_->setPosition(0, 0);
    tableLayer_->addChild(table_, 2);
    tableHeight_ = table_->getContentSize().height;
    // Both pictures are children of the table, so they slide with it. The heights are fractions of
    // the table's height: on a table 300 high they sit at 195 and 210.
    for (auto [picture, height] : {std::pair{kBoard, 0.65f}, std::pair{kBase, 0.7f}}) {
        if (Sprite* sprite = Sprite::create(picture)) {
            sprite->setPosition(designSize_.width / 2, height * tableHeight_);
            table_->addChild(sprite);
        }
    }
    QZBgLayer* wall = QZBgLayer::layerWithFile(kWall);
    if (!wall) return;
    if (Texture* picture = wall->getBackgroundTexture()) wall->setContentSize(picture->contentSize());
    wall->setAnchorPoint({0, 0});
    // The wall starts 2 points below the table's top edge, so no gap shows between them. This
    // matches the slide in onEnter(): with a table 300 high the wall sits at 298 and the layer
    // moves by -298, which brings the wall's lower edge to 0.
    wall->setPosition(0, tableHeight_ - 2);
    wall->setScaleX(widerThanDesign());
    tableLayer_->addChild(wall, 1);
}

void PLV_CutVegetable::addProgress() {
    progressFrame_ = Sprite::create(kProgressFrame);
    progressFigure_ = Sprite::create(kProgressFigure);
    if (!progressFrame_ || !progressFigure_) return;
    Size frame = progressFrame_->getContentSize();
    progressFrame_->setAnchorPoint({0.5f, 1});
    // The wooden strip spans the window like the banner above it; the strip it holds keeps its shape.
    const float wider = widerThanDesign();
    progressFrame_->setPosition(wider * designSize_.width / 2, designSize_.height - bannerHeight_ + 2);
    // The scale is worked out from the picture's own width, so the strip spans the window whatever
    // size the picture has.
    progressFrame_->setScaleX(wider * designSize_.width / frame.width);
    progressFrame_->setVisible(false);
    progressLayer_->addChild(progressFrame_, 1);

    Sprite* holder = Sprite::create(kProgressHolder);
    progressBar_ = ProgressBar::spriteWithFileName(kProgressFill);
    Sprite* trough = Sprite::create(kProgressTrough);
    // A missing picture can leave progressBar_ null, so computeCodeSum() and progress() test it
    // before use.
    if (!holder || !progressBar_ || !trough) return;
    holder->setPosition(0.6f * frame.width, 0.5f * frame.height);
    // Undoes the window's share of the parent's stretch: the frame's scale times 1 / wider leaves
    // the design width over the picture's width, the same in every window.
    holder->setScaleX(1 / wider);
    progressFrame_->addChild(holder, 3);
    progressBar_->setAnchorPoint({0, 1});
    progressBar_->setPosition(0, 0.87f * frame.height);
    progressBar_->setProgressPercent(0);
    holder->addChild(progressBar_, -1);
    trough->setAnchorPoint({0, 1});
    trough->setPosition(0, 0.9f * frame.height);
    // The lower order keeps the trough beneath the fill, which is added at -1.
    holder->addChild(trough, -2);

    Size figure = progressFigure_->getContentSize();
    progressFigure_->setPosition(figure.width / 2 + static_cast<float>(tabletShift_),
                                 designSize_.height - bannerHeight_ - 0.4f * figure.height);
    progressFigure_->setVisible(false);
    progressLayer_->addChild(progressFigure_, 2);
}

// Called by init() and again by restartGameCallBacke(), since emptying the vegetable layer throws
// the old blade away. Touches are switched on in startCutVegetable(), so a new blade must pass
// through there before it is used.
void PLV_CutVegetable::addTrail() {
    trail_ = DrawLines::create();
    vegetableLayer_->addChild(trail_, kTrailZ);
}

void PLV_CutVegetable::onEnter() {
    QZGameScene::onEnter();
    // A scene can be entered more than once. Without this flag a second entry would push the table
    // down by its height again and start a second ready phase.
    if (entered_) return;
    entered_ = true;
    tableLayer_->runAction(sequence(delay(kTableWait), moveBy(kTableSlide, {0, 2 - tableHeight_}),
                                    call([this] { moveTableToBottomCallFunc(); })));
}

// --- the start ------------------------------------------------------------------------------------------------------

void PLV_CutVegetable::moveTableToBottomCallFunc() {
    phase_ = Phase::Ready;
    if (character_) character_->setVisible(false);
    if (progressFrame_) progressFrame_->setVisible(true);
    if (progressFigure_) progressFigure_->setVisible(true);
    play("ready.mp3");

    Sprite* ready = Sprite::create(kReady);
    Sprite* go = Sprite::create(kGo);
    if (ready && go) {
        for (Sprite* word : {ready, go}) {
            word->setPosition(kMiddle);
            word->setScale(0);
            vegetableLayer_->addChild(word);
        }
        ready->runAction(sequence(scaleTo(0.4f, 1), delay(0.1f), scaleTo(0.3f, 0)));
        // The go word waits until the ready word has gone: ready takes 0.4 + 0.1 + 0.3 = 0.8
        // seconds, and go begins at 0.95. Its own steps add 0.8, so play starts about 1.75 seconds
        // after the words appear.
        go->runAction(sequence(delay(0.95f), call([] { play("go.mp3"); }), scaleTo(0.4f, 1.1f), delay(0.1f),
                               scaleTo(0.3f, 0), call([this, ready, go] {
                                   // The ready word has only shrunk to nothing and is still a
                                   // child of the layer, so both are removed here.
                                   for (Sprite* word : {ready, go}) {
                                       word->stopAllActions();
                                       word->removeFromParentAndCleanup(true);
                                   }
                                   goActionCallFunc();
                               })));
    }
    hudLayer_->setVisible(true);
}

void PLV_CutVegetable::goActionCallFunc() {
    startCutVegetable();
}

// The direct call to createVegetable() throws the first vegetable at once, and the timer then adds
// one every 0.9 seconds. The three timers started here, the frame update among them, are the ones
// stopPlay() and a restart must take down again.
void PLV_CutVegetable::startCutVegetable() {
    phase_ = Phase::Playing;
    trail_->setTouchEnabled(true);
    scheduleUpdate();
    createVegetable(0);
    schedule(&PLV_CutVegetable::createVegetable, kThrowSeconds);
    schedule(&PLV_CutVegetable::updateTimeLable, 1.0f);
}

// --- the sword sound ------------------------------------------------------------------------------------------------

void PLV_CutVegetable::touchesBegan(const TouchSet&) {
    if (phase_ != Phase::Playing) return;
    playSword();
    schedule(&PLV_CutVegetable::cutSoundSchedule, kSwordSeconds);
}

void PLV_CutVegetable::touchesEnded(const TouchSet&) {
    unschedule(&PLV_CutVegetable::cutSoundSchedule);
}

void PLV_CutVegetable::touchesCancelled(const TouchSet& touches) {
    touchesEnded(touches);
}

void PLV_CutVegetable::cutSoundSchedule(float) {
    playSword();
}

void PLV_CutVegetable::playSword() {
    play(("sword" + std::to_string(randomNumber() % 3 + 1) + ".mp3").c_str());
}

// --- throwing and cutting -------------------------------------------------------------------------------------------

void PLV_CutVegetable::createVegetable(float) {
    kind_ = static_cast<int>(randomNumber() % kKinds) + 1;
    VegetableSprite* vegetable = VegetableSprite::spriteWithFileName("qc_qc_dk_" + std::to_string(kind_) + ".png");
    if (!vegetable) return;
    auto width = static_cast<int>(vegetable->getContentSize().width);
    vegetable->setPosition(throwX(width), kThrowFromY);
    vegetableLayer_->addChild(vegetable, kVegetableZ);
    // Adding resets the fields, so they are written afterwards.
    vegetable->setEnableCutTheVegetable(true);
    vegetable->setIsDelete(false);
    vegetable->kind = kind_;
    vegetable->generation = 0;
    vegetable->whole = true;

    Vec2 end{throwX(width), -1.5f * vegetable->getContentSize().height};
    // The arc is 360 to 431 points high, and the turn below is 200 to 359 degrees.
    float height = 288 + static_cast<float>(72 + randomNumber() % 72);
    auto turn = static_cast<float>(200 + randomNumber() % 160);
    // The flight's last step only marks the vegetable as gone. update() takes it out of live_ and
    // the layer later, so nothing is removed while the vegetable's own action is still running.
    vegetable->runAction(sequence(together(jumpTo(kFlightSeconds, end, height, 1), rotateBy(kFlightSeconds, turn)),
                                  fadeOut(0), callWithNode([this](Node* node) { removeVegetable(node); })));
    // live_ holds its own reference beside the layer's, so the entry stays valid until
    // sweepRemoved() erases it.
    live_.emplace_back(vegetable);
}

void PLV_CutVegetable::update(float) {
    for (size_t i = 0; i < live_.size(); ++i) {
        // This is a copy on purpose. createDestorySprite() appends the halves to live_, which may
        // move the vector's storage, and a reference into it would then dangle.
        Ref<VegetableSprite> vegetable = live_[i];
        if (vegetable->isDeleteSp()) {
            removal_.push_back(vegetable);
            continue;
        }
        // Generations run 0 for a whole vegetable, 1 for halves, 2 for quarters and 3 for the last
        // pieces, which only fall.
        if (!vegetable->isEnableCutTheVegetable() || vegetable->generation >= kUncuttableGeneration) continue;
        Rect box = cutting::getRect(vegetable, vegetable->getScale());
        Vec2 current = trail_->currentPoint(), previous = trail_->previousPoint();
        // The test uses the line between the blade's last two points and not a single point, so a
        // quick swipe that jumps across a vegetable between two frames still hits it.
        if (!trail_->isTouching() ||
            !cutting::segmentRectCollision(box.origin, {box.maxX(), box.maxY()}, {current, previous})) {
            continue;
        }
        // One cut a frame, however many vegetables the blade crosses.
        createDestorySprite(vegetable->getPosition(), cutting::angleBetween(current, previous), vegetable);
        // The mark comes after the cut because createDestorySprite() still reads the vegetable and
        // updates its cut count, which sweepRemoved() looks at next.
        vegetable->setIsDelete(true);
        removal_.push_back(vegetable);
        break;
    }
    // Removal waits until the loop is over, because erasing from live_ inside it would shift the
    // entries and the index would skip one.
    sweepRemoved();
}

// Takes marked vegetables out of live_ and stops their flights, so the closing step of a cut
// vegetable's flight no longer runs. Uncut whole ones and all pieces also leave the layer. A cut
// whole one remains a hidden child, which keeps the pointer held by its pieces valid until the
// layer is emptied.
void PLV_CutVegetable::sweepRemoved() {
    for (const Ref<VegetableSprite>& vegetable : removal_) {
        if (!vegetable->isDeleteSp()) continue;
        std::erase(live_, vegetable);
        vegetable->setVisible(false);
        vegetable->unscheduleAllSelectors();
        vegetable->stopAllActions();
        // A cut whole vegetable stays, hidden: its pieces count their cuts on it.
        if (vegetable->whole && vegetable->generation != 0) continue;
        vegetable->removeFromParentAndCleanup(true);
    }
    removal_.clear();
}

// The halves' pictures are named by kind, generation and side: cutting a whole vegetable of kind 4
// loads qc_qc_ct_4_1_1.png and qc_qc_ct_4_1_2.png. Both are loaded before anything changes, so a
// missing one leaves the score and the cut count as they were.
void PLV_CutVegetable::createDestorySprite(Vec2 point, float angle, VegetableSprite* vegetable) {
    int kind = vegetable->kind, generation = vegetable->generation + 1;
    std::string stem = "qc_qc_ct_" + std::to_string(kind) + "_" + std::to_string(generation) + "_";
    VegetableSprite* left = VegetableSprite::spriteWithFileName(stem + "1.png");
    VegetableSprite* right = VegetableSprite::spriteWithFileName(stem + "2.png");
    if (!left || !right) return;

    // Every piece points to the original vegetable, not to the piece it was cut from, so all cuts
    // are counted in one place.
    VegetableSprite* whole = vegetable->whole ? vegetable : vegetable->getParentVegetable();
    auto degrees = static_cast<float>(static_cast<double>(angle) / kRoughPi * 180.0);
    for (VegetableSprite* half : {left, right}) {
        half->setRotation(degrees);
        // The left half is held by its right edge and the right half by its left edge. Both are
        // placed at the same point, so they meet along the cut and turn around it.
        half->setAnchorPoint({half == left ? 1.0f : 0.0f, 0.5f});
        half->setPosition(point);
        vegetableLayer_->addChild(half, kPieceZ);
        // A new half lies right under the blade that made it. If it started out cuttable, the next
        // frame could cut it again with the same swipe.
        half->setEnableCutTheVegetable(false);
        half->setIsDelete(false);
        half->generation = generation;
        half->kind = kind;
        half->whole = false;
        half->setParentVegetable(whole);
    }
    // On a whole vegetable, generation serves as the count of cuts made to it and its pieces. The
    // first cut sets 1, the two halves bring it to 3 and the four quarters to 7, which is
    // kCutsOfAVegetable. On a piece the field keeps its real generation.
    if (vegetable->whole) {
        vegetable->generation = 1;
    } else if (whole) {
        ++whole->generation;
    }

    // This may reach the target and stop play in the middle of the cut. The rest of the method can
    // still use the layers, because endByTarget() leaves the clearing to a scheduled call.
    addCodeFroTheCut(point);
    // The count passes 7 once for each vegetable, so the bonus is paid once. The last cut then
    // brings 10 + 100 points, and a fully cut vegetable 7 * 10 + 100 = 170 in all.
    if (!vegetable->whole && whole && whole->generation == kCutsOfAVegetable) addPerfectCodeFroTheCut(point);

    // The halves fly apart, each its own way, and fall out below.
    for (VegetableSprite* half : {left, right}) {
        auto turn = static_cast<float>(200 + randomNumber() % 160);
        // Each half draws its own offset of 100 to 149 points. Cut at x = 160 with 120 for the
        // left and 130 for the right, the halves land at 40 and 290, two of their own heights
        // below the screen's bottom.
        auto offset = static_cast<float>(100 + randomNumber() % 50);
        float height = half->getContentSize().height;
        Vec2 end{half == left ? point.x - offset : point.x + offset, -2 * height};
        auto removed =
            half == left ? &PLV_CutVegetable::removeBreakVegetableLeft : &PLV_CutVegetable::removeBreakVegetableRight;
        half->runAction(
            sequence(together(rotateBy(kPieceFlightSeconds, turn), jumpTo(kPieceFlightSeconds, end, 3 * height, 1)),
                     callWithNode([this, removed](Node* node) { (this->*removed)(node); })));
    }

    if (int colour = juiceColour(kind)) {
        std::string name = "qc_jz_" + std::to_string(colour) + "_" + std::to_string(randomNumber() % 3 + 1) + ".png";
        if (Sprite* juice = Sprite::create(name)) {
            juice->setPosition(point);
            juice->setScale(0);
            juice->setOpacity(0);
            vegetableLayer_->addChild(juice, kJuiceZ);
            juice->runAction(sequence(together(fadeIn(0.1f), scaleTo(0.2f, 1)), delay(0.5f), fadeOut(1.5f),
                                      callWithNode([this](Node* node) { removeVegetableJuice(node); })));
        }
        play("hit.wav");
    }

    SpriteFrameCache& frames = SpriteFrameCache::instance();
    if (Sprite* flash = Sprite::createWithSpriteFrameName(kFlashFirst)) {
        flash->setPosition(point);
        vegetableLayer_->addChild(flash, kFlashZ);
        // With no loops the flash jumps straight to its last frame, then fades.
        Animation* flashing =
            Animation::create({frames.spriteFrameByName(kFlashFirst), frames.spriteFrameByName(kFlashLast)}, 0.5f, 0);
        flash->runAction(sequence(animate(flashing), fadeOut(0.2f),
                                  callWithNode([this](Node* node) { removeBreakVegetableEffect(node); })));
    }

    live_.emplace_back(left);
    live_.emplace_back(right);
}

// --- the clock ------------------------------------------------------------------------------------------------------

void PLV_CutVegetable::initTimeLable() {
    computeTimeSum();
    timeDisplay_ = Node::create();
    timeDisplay_->setAnchorPoint({0.5f, 0.5f});
    timeDisplay_->setPosition(0, 0);
    hudLayer_->addChild(timeDisplay_);
    float s = digitScale_;
    Sprite* colon = Sprite::create(kColon);
    Sprite* minutes = Sprite::create(digitPicture(minutes_, false));
    Sprite* tens = Sprite::create(digitPicture(tens_, false));
    Sprite* ones = Sprite::create(digitPicture(ones_, false));
    if (!colon || !minutes || !tens || !ones) return;
    float colonHalf = colon->getContentSize().width * s / 2;
    colon->setPosition(kColonX, kClockY);
    minutes->setPosition(kColonX - colonHalf - minutes->getContentSize().width * s / 2, kClockY);
    tens->setPosition(kColonX + colonHalf + tens->getContentSize().width * s / 2, kClockY);
    ones->setPosition(
        tens->getPositionX() + tens->getContentSize().width * s / 2 + ones->getContentSize().width * s / 2, kClockY);
    // The tags are how showTime() finds these sprites again; no pointers to them are kept.
    for (auto [sprite, tag] : {std::pair{minutes, kMinutesTag}, std::pair{colon, kColonTag}, std::pair{tens, kTensTag},
                               std::pair{ones, kOnesTag}}) {
        sprite->setScale(s);
        timeDisplay_->addChild(sprite, 1, tag);
    }
    clockIcon_ = Sprite::create(kClockIcon);
    if (!clockIcon_) return;
    clockIcon_->setScale(s);
    clockIcon_->setPosition(clockIcon_->getContentSize().width * s / 2, kClockY);
    hudLayer_->addChild(clockIcon_, 2, kClockIconTag);
}

// 75 seconds give 1, 1 and 5; the opening 40 give 0, 4 and 0. The ones need no special case,
// because taking away whole minutes does not change the last digit. The value must not be
// negative.
void PLV_CutVegetable::computeTimeSum() {
    int seconds = secondsLeft_;
    minutes_ = seconds >= 60 ? seconds / 60 : 0;
    tens_ = (seconds >= 60 ? seconds % 60 : seconds) / 10;
    ones_ = seconds % 10;
}

void PLV_CutVegetable::showTime(bool warning) {
    for (auto [tag, digit] :
         {std::pair{kMinutesTag, minutes_}, std::pair{kTensTag, tens_}, std::pair{kOnesTag, ones_}}) {
        levels::showPicture(static_cast<Sprite*>(timeDisplay_->getChildByTag(tag)), digitPicture(digit, warning));
    }
    // The normal colon never changes, so only the warning has more to do. Its pulse lasts 0.4 +
    // 0.1 = 0.5 seconds and ends at digitScale_, so it is over before the next second's tick.
    if (!warning) return;
    levels::showPicture(static_cast<Sprite*>(timeDisplay_->getChildByTag(kColonTag)), kWarningColon);
    for (int tag : {kMinutesTag, kColonTag, kTensTag, kOnesTag}) {
        if (Node* sprite = timeDisplay_->getChildByTag(tag)) {
            sprite->runAction(sequence(scaleTo(0.4f, 1.2f), scaleTo(0.1f, digitScale_)));
        }
    }
}

void PLV_CutVegetable::updateTimeLable(float) {
    --secondsLeft_;
    computeTimeSum();
    showTime(secondsLeft_ <= kWarningFrom);
    // Testing for exactly 0 is enough, since the clock goes down by one each time and endByTime()
    // stops this timer.
    if (secondsLeft_ == 0) endByTime();
}

// --- the score ------------------------------------------------------------------------------------------------------

void PLV_CutVegetable::computeCodeSum(int points) {
    score_ += points;
    float done = static_cast<float>(score_) / static_cast<float>(kTarget);
    if (progressBar_) progressBar_->setProgressPercent(std::min(done, 1.0f));
    if (done >= 1) endByTarget();
}

float PLV_CutVegetable::progress() const {
    return progressBar_ ? progressBar_->getProgressPercent() : 0;
}

void PLV_CutVegetable::addCodeFroTheCut(Vec2 point) {
    computeCodeSum(kCutPoints);
    popUpPoints({"qc_jf_jfjh.png", "qc_jf_1h.png", "qc_jf_0h.png"}, point, kTenZ, digitScale_ == 1 ? 0.8f : 0.6f, true);
}

void PLV_CutVegetable::addPerfectCodeFroTheCut(Vec2 point) {
    computeCodeSum(kPerfectPoints);
    popUpPoints({"qc_jf_jfj.png", "qc_jf_1.png", "qc_jf_0.png", "qc_jf_0.png"}, point, kHundredZ,
                digitScale_ == 1 ? 1.0f : 0.8f, false);
}

// With a sign 20 wide and digits 16 wide, three pictures make a number 52 wide, with parts at 0,
// 20 and 36. Nothing is shown if one picture is missing.
void PLV_CutVegetable::popUpPoints(std::initializer_list<const char*> pictures, Vec2 at, int z, float scale,
                                   bool clamp) {
    Node* number = Node::create();
    number->setAnchorPoint({0, 0.5f});
    std::vector<Sprite*> parts;
    for (const char* picture : pictures) {
        if (Sprite* part = Sprite::create(picture)) parts.push_back(part);
    }
    if (parts.size() != pictures.size()) return;
    // The sign, then the digits, each as wide as the first digit.
    Size sign = parts[0]->getContentSize();
    float digit = parts[1]->getContentSize().width;
    Size size{sign.width + digit * static_cast<float>(parts.size() - 1), sign.height};
    number->setContentSize(size);
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->setAnchorPoint({0, 0.5f});
        parts[i]->setOpacity(0);
        parts[i]->setPosition(i == 0 ? 0 : sign.width + digit * static_cast<float>(i - 1), size.height / 2);
        number->addChild(parts[i]);
    }
    // Keeps the number a full width away from the sides. On a design 320 wide, a number 52 wide
    // asked for at x = 10 moves to 52, and at x = 300 to 268. Without clamping, the point is
    // ignored and the number goes to the middle.
    if (clamp) {
        number->setPosition(at);
        if (at.x - size.width < 0) number->setPosition(size.width, at.y);
        if (at.x + size.width > designSize_.width) number->setPosition(designSize_.width - size.width, at.y);
    } else {
        number->setPosition(designSize_.width / 2 - size.width / 2, designSize_.height / 2);
    }
    number->setRotation(static_cast<float>(randomNumber() % 30));
    number->setScale(scale);
    vegetableLayer_->addChild(number, z);
    Vec2 rise{0, size.height};
    // Fading and rising run on each picture and not on the holder, so each removes itself after
    // one second and removeCodeNodeCallFunc() clears the holder with the last.
    for (Sprite* part : parts) {
        part->runAction(sequence(together(fadeIn(0.5f), moveBy(0.5f, rise)),
                                 together(fadeOut(0.5f), moveBy(0.5f, rise)),
                                 callWithNode([this](Node* node) { removeCodeNodeCallFunc(node); })));
    }
}

// --- the end --------------------------------------------------------------------------------------------------------

void PLV_CutVegetable::stopPlay() {
    unschedule(&PLV_CutVegetable::updateTimeLable);
    unscheduleUpdate();
    unschedule(&PLV_CutVegetable::createVegetable);
    unschedule(&PLV_CutVegetable::cutSoundSchedule);
    phase_ = Phase::Ending;
    if (trail_) trail_->endBlade();
}

// The shared endStarted_ flag lets only the first of the two endings through, so the result cannot
// come up twice. A restart resets it.
void PLV_CutVegetable::endByTarget() {
    if (endStarted_) return;
    endStarted_ = true;
    stopPlay();
    // This can be reached from inside update(), by way of a cut. Going to the result directly
    // would empty live_ and the layer while the cut is still using them.
    scheduleOnce(&PLV_CutVegetable::huiDiaoFunc, 0);
}

// The picture takes 0.5 + 0.5 + 1 = 2 seconds before the result follows; if it cannot be loaded,
// the result comes at once.
void PLV_CutVegetable::endByTime() {
    if (endStarted_) return;
    endStarted_ = true;
    stopPlay();
    Sprite* timeUp = Sprite::create(kTimeUp);
    if (!timeUp) {
        timeupCallFunc(nullptr);
        return;
    }
    timeUp->setPosition(kMiddle);
    timeUp->setScale(0);
    vegetableLayer_->addChild(timeUp, kTimeUpZ);
    timeUp->runAction(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1), fadeOut(1),
                               callWithNode([this](Node* node) { timeupCallFunc(node); })));
}

void PLV_CutVegetable::huiDiaoFunc(float) {
    timeupCallFunc(nullptr);
}

void PLV_CutVegetable::timeupCallFunc(Node* node) {
    // The time-up picture is a child of the layer emptied below. This reference keeps it alive
    // until its parent has been looked at in the last lines.
    Ref<Node> keep(node);
    hudLayer_->setVisible(false);
    vegetableLayer_->removeAllChildren();
    live_.clear();
    removal_.clear();
    // The layer owned the blade, so the pointer must not outlive the clearing.
    trail_ = nullptr;

    GameSharedService::getGameInstance()->levelScore = score_;
    int grade = score_ <= 3999 ? 1 : score_ <= 5999 ? 2 : 3;
    // The badge is a child of the table, so it comes into view as the table slides back up.
    if (Sprite* badge = Sprite::create("qc_bs_5" + std::to_string(grade) + ".png"); badge && table_) {
        badge->setPosition(designSize_.width / 2, 0.7f * tableHeight_);
        table_->addChild(badge);
    }
    goResult(score_ >= kTarget);
    // Kept for the record; nothing reads it back, so it waits for the next flush.
    UserDefaults::instance().setIntegerForKey("CURRENT_SCORE", score_);
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);

    // The table comes back up, 4 points above where it started, and the cook stands behind it again.
    tableLayer_->runAction(sequence(moveBy(kTableSlide, {0, tableHeight_ + 2}), call([this] {
                                        if (character_) character_->setVisible(true);
                                    })));
}

// Setting the phase to Result is what makes pauseMenuCallFunc() refuse to open over the board,
// since both use the pop-up layer.
void PLV_CutVegetable::goResult(bool won) {
    phase_ = Phase::Result;
    result_ = levels::showResultBoard(popupLayer_, kBoardLook, won ? levels::Outcome::Won : levels::Outcome::Lost,
                                      {.done = [this] { doneMenuCallBack(); },
                                       .retry = [this] { retryMenuCallBack(); },
                                       .home = [this] { homeMenuCallBack(); }});
}

// --- the buttons ----------------------------------------------------------------------------------------------------

void PLV_CutVegetable::pauseMenuCallFunc() {
    // Once the result is up there is nothing to pause, and a resume would take the result away.
    if (phase_ == Phase::Result || pausePopup_) return;
    play(kClick);
    // Pausing holds for the whole Director and not just this scene, so each of the three buttons
    // below has to resume it on its way out.
    Director::instance().pause();
    QZUI::QZPopLayer* veil = QZUI::QZPopLayer::create();
    veil->setIsSelfDismiss(false);
    veil->setColor(kPauseVeil);
    veil->setOpacity(kPauseVeilOpacity);
    MenuItemImage* resume = button(kResume, [this] { resumeGameCallBacke(); });
    MenuItemImage* restart = button(kRestart, [this] { restartGameCallBacke(); });
    MenuItemImage* levelMap = button(kLevelMap, [this] { xuanGuanMenuCallBack(); });
    for (auto [item, at] :
         {std::pair{resume, kResumeAt}, std::pair{restart, kRestartAt}, std::pair{levelMap, kLevelMapAt}}) {
        if (item) item->setPosition(at);
    }
    Menu* menu = Menu::createWithItems({resume, restart, levelMap});
    menu->setPosition(0, 0);
    veil->addChild(menu);
    popupLayer_->addChild(veil);
    // A marker that the pause menu is open: it blocks a second one. Whoever empties the pop-up
    // layer on leaving the menu must clear it too.
    pausePopup_ = veil;
}

void PLV_CutVegetable::resumeGameCallBacke() {
    play(kClick);
    Director::instance().resume();
    popupLayer_->removeAllChildren();
    pausePopup_ = nullptr;
}

// Starts the round again within the same scene. The old vegetables go before addTrail(), or the
// new blade would be removed with them, and score_ is zeroed before computeCodeSum(0), or the old
// points would be drawn and could end the new round.
void PLV_CutVegetable::restartGameCallBacke() {
    play(kClick);
    Director::instance().resume();
    popupLayer_->removeAllChildren();
    pausePopup_ = nullptr;
    // This also drops the ready and go words or the time-up picture, if the pause came while they
    // were showing.
    vegetableLayer_->removeAllChildren();
    live_.clear();
    removal_.clear();
    addTrail();
    secondsLeft_ = kSeconds;
    score_ = 0;
    endStarted_ = false;
    unscheduleUpdate();
    unschedule(&PLV_CutVegetable::createVegetable);
    unschedule(&PLV_CutVegetable::updateTimeLable);
    unschedule(&PLV_CutVegetable::cutSoundSchedule);
    // The pause may fall between reaching the target and the scheduled result. Left in place, that
    // call would end the new round.
    unschedule(&PLV_CutVegetable::huiDiaoFunc);
    timeDisplay_->removeFromParentAndCleanup(true);
    if (clockIcon_) clockIcon_->removeFromParentAndCleanup(true);
    clockIcon_ = nullptr;
    initTimeLable();
    computeCodeSum(0);
    moveTableToBottomCallFunc();
}

void PLV_CutVegetable::xuanGuanMenuCallBack() {
    play(kLeave);
    popupLayer_->removeAllChildren();
    pausePopup_ = nullptr;
    // The Director is shared by all scenes, so without this the level map would come up paused.
    Director::instance().resume();
    roads::toLevelMap();
}

// Builds a whole new scene, so none of the fields need the resetting that restartGameCallBacke()
// does.
void PLV_CutVegetable::retryMenuCallBack() {
    play(kLeave);
    popupLayer_->removeAllChildren();
    Director::instance().replaceScene(scene());
}

void PLV_CutVegetable::homeMenuCallBack() {
    play(kLeave);
    popupLayer_->removeAllChildren();
    roads::toTitle();
}

void PLV_CutVegetable::doneMenuCallBack() {
    play(kLeave);
    popupLayer_->removeAllChildren();
    roads::toOven();
}

// --- the ends of flights --------------------------------------------------------------------------------------------

void PLV_CutVegetable::hideAndDelete(Node* node) {
    auto* vegetable = dynamic_cast<VegetableSprite*>(node);
    if (!vegetable) return;
    vegetable->setVisible(false);
    vegetable->setIsDelete(true);
}

void PLV_CutVegetable::removeVegetable(Node* node) {
    hideAndDelete(node);
}

void PLV_CutVegetable::removeBreakVegetableLeft(Node* node) {
    hideAndDelete(node);
}

void PLV_CutVegetable::removeBreakVegetableRight(Node* node) {
    hideAndDelete(node);
}

void PLV_CutVegetable::removeVegetableJuice(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void PLV_CutVegetable::removeBreakVegetableEffect(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void PLV_CutVegetable::removeCodeNodeCallFunc(Node* node) {
    if (!node) return;
    // The parent has to be read before the node is removed, since afterwards the link is gone and
    // the node itself may be too.
    Node* number = node->getParent();
    node->removeFromParentAndCleanup(true);
    // The number's holder goes with its last picture.
    if (number && number->getChildren().empty()) number->removeFromParentAndCleanup(true);
}
