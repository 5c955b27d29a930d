/*
 * Runs a level as a chain of tools, each opened by finishing the one before. initLevel makes the
 * layers and has to come before sceneFor, which stacks them, and before the book is built. A tool
 * that reaches its target goes through afterMovetooTarget, which ticks the step in the book and
 * opens the next tool. The last tick sets finished_ and releases the balloons, and when the last
 * of them is gone the result is stored and the picture goes to the display. The open book closes
 * the tools to touches; closing it opens them again from the ticks, not from a remembered state.
 */
#include "game/levels/LevelScene.h"

#include <string>

#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "kit/Layout.h"
#include "kit/QZBgLayer.h"
#include "kit/QZUtilities.h"

using namespace engine;
using levels::Arrangement;

namespace {

constexpr const char* kBanner = "ui_ad.png";
constexpr const char* kCheer = "cheer.mp3";
/// Where the open book's page stands, as fractions of the level layer's design.
constexpr Vec2 kOpenPage{0.5f, 0.43f};
constexpr int kReadyStarsZ = 11;

}  // namespace

bool PLV_LevelScene::initLevel(const levels::LevelPlan& plan) {
    if (!QZGameScene::init()) return false;
    plan_ = plan;
    JXAD::logFlurryEvent(plan.name);
    designSize_ = kit::kDesignSize;

    roomLayer_ = Layer::create();
    toolLayer_ = Layer::create();
    balloonLayer_ = Layer::create();
    cornerLayer_ = Layer::create();
    // Set together with imageScale_ before anything is placed, because art() turns every art
    // position into layer units with these two.
    tabletShift_ = QZUtilities::isIpad() ? 64 : 0;
    imageScale_ = QZUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    if (plan.arrangement == Arrangement::Right) {
        // Here the book shares the corner layer and lowerLayer_ stays null, so code for both
        // arrangements cannot count on a lower layer or on a book layer of its own.
        bookLayer_ = cornerLayer_;
        QZUtilities::scaleLayerToRightbottom(toolLayer_, designSize_);
        QZUtilities::scaleLayerToRightTop(cornerLayer_, designSize_);
        QZUtilities::scaleLayerToRightbottom(roomLayer_, designSize_);
        QZUtilities::scaleLayerToRightbottom(this, designSize_);
        QZUtilities::scaleLayerToRightbottom(balloonLayer_, designSize_);
    } else {
        lowerLayer_ = Layer::create();
        bookLayer_ = Layer::create();
        for (Layer* layer : {roomLayer_.get(), lowerLayer_.get(), toolLayer_.get(), balloonLayer_.get()}) {
            QZUtilities::scaleLayerToLeftbottom(layer, designSize_);
        }
        QZUtilities::scaleLayerToLeftTop(cornerLayer_, designSize_);
        QZUtilities::scaleLayerToLeftTop(bookLayer_, designSize_);
    }

    // The banner keeps the top band clear; the book and the hint pictures hang below it.
    // It spans the window from the side the corner layer is pinned to.
    Sprite* banner = Sprite::create(kBanner);
    bool right = plan.arrangement == Arrangement::Right;
    // The anchor is on the side the layer is pinned to, so the stretch below grows the banner away
    // from that edge and leaves no gap there.
    banner->setAnchorPoint({right ? 1.0f : 0.0f, 1});
    banner->setPosition(right ? designSize_.width : 0, designSize_.height);
    banner->setScaleX(kit::spanScaleX(designSize_));
    cornerLayer_->addChild(banner);
    // Only the width is stretched, so the content height is still the height of the band.
    // cornerBookPlan hangs the page from it.
    bannerHeight_ = banner->getContentSize().height;
    return true;
}

Scene* PLV_LevelScene::sceneFor(PLV_LevelScene* level) {
    Scene* scene = Scene::create();
    if (!level) return scene;
    scene->addChild(QZBgLayer::layerWithFile(level->plan_.background));
    if (level->plan_.arrangement == Arrangement::Right) {
        TextureCache::instance().removeUnusedTextures();
        // All of these go in at the same z, so the order of the list is the order of drawing, with
        // the corner layer and its book on top. bookLayer_ is missing because it is the corner
        // layer, and a node can be added only once.
        for (Layer* layer : {static_cast<Layer*>(level), level->roomLayer_.get(), level->toolLayer_.get(),
                             level->balloonLayer_.get(), level->cornerLayer_.get()}) {
            scene->addChild(layer);
        }
        return scene;
    }
    scene->addChild(level, 1);
    scene->addChild(level->roomLayer_, 2);
    scene->addChild(level->toolLayer_, 3);
    scene->addChild(level->lowerLayer_, 4);
    scene->addChild(level->cornerLayer_, 5);
    // The book lies above the tools and the level, and only the balloons rise in front of it.
    scene->addChild(level->bookLayer_, 9);
    scene->addChild(level->balloonLayer_, 10);
    return scene;
}

void PLV_LevelScene::addGiftButton(Node* layer, Vec2 (*at)(Size button)) {
    giftButton_ = addMiniGameButton(layer);
    // The menu around the button is moved, not the button, which keeps its place inside the menu.
    // `at` gets the button's size so that it can keep the button clear of an edge.
    if (giftButton_) giftButton_->getParent()->setPosition(at(giftButton_->getContentSize()));
}

// The tablet shift is added after scaling and only across. Art point (196, 816) becomes (98, 408)
// at half scale, (162, 408) at half scale on an iPad and (260, 816) at full scale on an iPad.
Vec2 PLV_LevelScene::art(float x, float y) const {
    return {x * imageScale_ + static_cast<float>(tabletShift_), y * imageScale_};
}

// --- tools ----------------------------------------------------------------------------------------------------------

WVTouchableSprite* PLV_LevelScene::addTool(const levels::ToolPlan& plan, int z, bool open) {
    WVTouchableSprite* tool = WVTouchableSprite::spriteWithFileName(plan.picture);
    if (!tool) return nullptr;
    Vec2 home{designSize_.width * plan.home.x, designSize_.height * plan.home.y};
    tool->setDelegate(this);
    tool->setAnchorPoint(plan.anchor);
    tool->setPosition(home);
    tool->setScale(kToolScale);
    tool->setTouchEnabled(open);
    if (!open) tool->setColor(kWaitingTint);
    toolLayer_->addChild(tool, z);
    tools_.push_back(tool);
    homes_.push_back(home);
    toolHints_.emplace_back(plan.hint);
    toolStars_.push_back(plan.stars);
    pending_.push_back(true);
    return tool;
}

int PLV_LevelScene::stepOf(const Node* tool) const {
    for (size_t i = 0; i < tools_.size(); ++i) {
        if (tools_[i] == tool) return static_cast<int>(i);
    }
    return -1;
}

// Only the sprite of the step changes; its home, hint, stars and pending mark stay. The caller has
// to put the new sprite into a layer and set its delegate, and stepOf no longer knows the old one.
void PLV_LevelScene::replaceTool(int step, WVTouchableSprite* fresh) {
    if (step >= 0 && step < static_cast<int>(tools_.size())) tools_[step] = fresh;
}

void PLV_LevelScene::sendHome(WVTouchableSprite* tool) {
    int step = stepOf(tool);
    if (step < 0) return;
    // A drag may have stopped the ready pulse halfway, at any size between its two ends.
    tool->setScale(kToolScale);
    tool->runAction(moveTo(kHomeSeconds, homes_[step]));
}

void PLV_LevelScene::beginDrag(WVTouchableSprite* tool) {
    replaceIconPicture(tool);
    // Stops both the ready pulse and a journey home still under way, which would pull the tool
    // from under the finger.
    tool->stopAllActions();
}

void PLV_LevelScene::finishDrag(WVTouchableSprite* tool) {
    removeIconPicture();
    sendHome(tool);
}

levels::BookPlan PLV_LevelScene::sideBookPlan(std::vector<std::string> icons) const {
    levels::BookPlan plan;
    plan.icons = std::move(icons);
    plan.rest = plan.burst = {0.1f * designSize_.width, 0.75f * designSize_.height};
    plan.closeShift = {10 * imageScale_, -20 * imageScale_};
    return plan;
}

levels::BookPlan PLV_LevelScene::cornerBookPlan(std::vector<std::string> icons, float corner, float tickAcross) const {
    levels::BookPlan plan;
    plan.icons = std::move(icons);
    Texture* texture = TextureCache::instance().addImage(levels::kBookPage);
    Size page = texture ? texture->contentSize() : Size{};
    // `corner` moves the page across in half page widths. A page of 400 by 600 with corner 1 gives
    // x = 200 and a point 60 under the banner; without the texture the size is zero and the point
    // sits right at the banner's lower edge.
    Vec2 below{page.width * 0.5f * corner, designSize_.height - bannerHeight_ - page.height * 0.1f};
    plan.rest = below - Vec2{0, imageScale_ * 40};
    plan.burst = below;
    plan.firstRow = {0.33f, 0.57f};
    plan.columnStep = 0.38f;
    plan.tickAcrossRow = 0;
    plan.tickAcrossTick = tickAcross;
    plan.tickUp = -0.3f;
    plan.tickUnderIcon = false;
    return plan;
}

void PLV_LevelScene::setAllToolsTouchEnableWithOut(bool enabled, WVTouchableSprite* except) {
    for (WVTouchableSprite* tool : tools_) {
        if (tool != except) tool->setTouchEnabled(enabled);
    }
}

void PLV_LevelScene::setToolStatus(bool done, WVTouchableSprite* tool) {
    // An unknown tool gives -1 + 1 = 0 and the last tool gives the size of the list, so both stop
    // at the check below. Finishing step 2 opens tool 3.
    int next = stepOf(tool) + 1;
    if (!done || next <= 0 || next >= static_cast<int>(tools_.size())) return;
    WVTouchableSprite* opened = tools_[next];
    // While the book is open the tool only gets its colour back; reopenAfterBook lets it be
    // touched once the book closes.
    opened->setTouchEnabled(!bookOpen_);
    opened->setColor({255, 255, 255});
    playToolAnimation(opened);
}

// Each pulse takes 0.3 + 0.1 + 0.3 = 0.7 seconds and repeats until beginDrag stops it. The tool
// must be one of the steps, as its index is used unchecked. The stars are its children and so move
// and pulse with it.
void PLV_LevelScene::playToolAnimation(WVTouchableSprite* tool) {
    tool->runAction(forever(sequence(scaleTo(0.3f, 1.0f), delay(0.1f), scaleTo(0.3f, 0.7f))));
    Size size = tool->getContentSize();
    Vec2 stars = toolStars_[stepOf(tool)];
    levels::burstStars(tool, {size.width * stars.x, size.height * stars.y}, kReadyStarsZ);
}

void PLV_LevelScene::replaceIconPicture(WVTouchableSprite* tool) {
    int step = stepOf(tool);
    if (step >= 0 && !toolHints_[step].empty()) hint_.replace(toolHints_[step]);
}

void PLV_LevelScene::removeIconPicture() {
    hint_.remove();
}

void PLV_LevelScene::changePrompt(int slot) {
    arrows_.remove(slot);
}

// The end of a drag may swap a tool through replaceTool, but must not add one, since that would
// grow tools_ under this loop.
void PLV_LevelScene::endDrags() {
    for (WVTouchableSprite* tool : tools_) {
        if (!tool->isDragging()) continue;
        // Dropping the drag silently and reporting its end ourselves: the tool stays usable, but goes home.
        tool->setTouchEnabled(false);
        tool->setTouchEnabled(true);
        didEndMovingSprite(tool);
    }
    endOwnDrags();
}

// --- the task book --------------------------------------------------------------------------------------------------

void PLV_LevelScene::bookInit() {
    book_.build(
        bookLayer_, bookPlan(), [this] { bookItemClickCallback(book_.bookItem()); },
        [this] { bookCloseItemCallback(book_.closeItem()); });
}

void PLV_LevelScene::bookItemClickCallback(Object*) {
    if (bookOpen_) return;
    // Comes before the tools are closed: ending a drag may finish a step and open the next tool,
    // which the closing below then covers too.
    endDrags();
    if (giftButton_) giftButton_->setEnabled(false);
    setTouchEnabled(false);
    setAllToolsTouchEnableWithOut(false, nullptr);
    bookOpen_ = true;
    // Placed on the window, not on the design pinned to one of its corners.
    Size window = Director::instance().getWinSize();
    book_.open(this, convertToNodeSpace({window.width * kOpenPage.x, window.height * kOpenPage.y}));
}

void PLV_LevelScene::bookCloseItemCallback(Object*) {
    if (!bookOpen_) return;
    bookOpen_ = false;
    // Once the last step is ticked the gift stays off, so that the mini-games cannot break into the balloons.
    if (giftButton_ && !finished_) giftButton_->setEnabled(true);
    book_.close([this] { bookActionCallback(book_.bookItem()); });
    // After the last step the tools and the layer stay closed to touches while the balloons rise.
    if (finished_) return;
    reopenAfterBook();
    // Only a level that uses touches on the layer itself gets them back.
    if (layerTouches_) setTouchEnabled(true);
}

void PLV_LevelScene::bookActionCallback(Object*) {
    book_.settle();
}

void PLV_LevelScene::bookAnimationEndCallback(Node*) {}

// With only step 0 ticked, tools 0 and 1 open and tool 2 stays closed. A tool whose own step is
// done opens again as well, unless mayReopen refuses it.
void PLV_LevelScene::reopenAfterBook() {
    for (int step = 0; step < static_cast<int>(tools_.size()); ++step) {
        if ((step == 0 || book_.isDone(step - 1)) && mayReopen(step)) tools_[step]->setTouchEnabled(true);
    }
}

bool PLV_LevelScene::mayReopen(int) const {
    return true;
}

void PLV_LevelScene::bookPlayAnimation(int step) {
    // The tick goes first because the check after it asks the book whether all steps are done.
    book_.tick(step, [this] { bookAnimationEndCallback(book_.bookItem()); });
    if (!finished_) isPassTheLevel();
}

bool PLV_LevelScene::checkToolUsedFinish() const {
    return book_.allDone();
}

// --- the chain
// --------------------------------------------------------------------------------------------------------

void PLV_LevelScene::afterMovetooTarget(Node* target, WVTouchableSprite* tool) {
    if (checkToolUsedFinish()) return;
    // The target goes even when the step does not count yet or was counted before; only after the
    // last tick is it left alone.
    if (target) target->removeFromParentAndCleanup(true);
    int step = stepOf(tool);
    // The pending mark lets a step count once, however often its tool is used again. A step
    // needing several targets holds the count back through isStepComplete.
    if (step < 0 || !isStepComplete(step) || !pending_[step]) return;
    pending_[step] = false;
    bookPlayAnimation(step);
    setToolStatus(true, tool);
    // Called last, so on the final step finished_ is already set and the balloons have been
    // released.
    stepCounted(step);
}

bool PLV_LevelScene::isStepComplete(int) const {
    return true;
}

void PLV_LevelScene::stepCounted(int) {}

// --- the end
// ----------------------------------------------------------------------------------------------------------

void PLV_LevelScene::isPassTheLevel() {
    // finished_ keeps a second call from cheering again and sending more balloons, which would
    // upset the count of those gone.
    if (!checkToolUsedFinish() || finished_) return;
    if (giftButton_) giftButton_->setEnabled(false);
    setTouchEnabled(false);
    finished_ = true;
    Audio::instance().playEffect(kCheer);
    levels::releaseBalloons(balloonLayer_, [this](Node* balloon) { isPassTheLevelCallback(balloon); });
}

void PLV_LevelScene::isPassTheLevelCallback(Node* balloon) {
    balloon->removeFromParentAndCleanup(true);
    // Equality lets the end run once, at the fourth balloon, in whatever order they leave.
    if (++balloonCount_ == levels::kBalloons) lastBalloonGone();
}

void PLV_LevelScene::lastBalloonGone() {
    // Both records are made before the level hands over its picture and leaves.
    recordFinished();
    writePassed();
    leaveForDisplay();
}

void PLV_LevelScene::writePassed() {
    UserDefaults& store = UserDefaults::instance();
    // Level 3 is stored as "LEVEL_3_PASSED". A failed write is only logged, and the player still
    // goes on to the display.
    store.setBoolForKey("LEVEL_" + std::to_string(plan_.number) + "_PASSED", true);
    if (!store.flush()) logError("The passed level ", plan_.number, " could not be stored");
}

void PLV_LevelScene::recordFinished() {
    GameSharedService::getGameInstance()->lastFinishedLevel = plan_.number;
}

void PLV_LevelScene::leaveForDisplay() {
    roads::toDisplay(contentNode());
}

void PLV_LevelScene::showMiniGames() {
    // Ends the drags first, so that no tool hangs away from its home while the mini-games are
    // shown.
    endDrags();
    QZGameScene::showMiniGames();
}
