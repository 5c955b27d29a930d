/*
 * Shows the level map and decides, on entering, whether the car drives or stands. onEnter compares
 * the highest passed level with the stored level the car has reached: if they are equal and a next
 * level exists, carStartMove sends the car along that level's points, and carAutoMoveToTargetCall
 * chains the legs until arrival opens the tip card. Otherwise displayCarwithOutMove parks the car
 * and taps choose a level. Both ways set chosenIndex_, counted from 0, and end in goToLevelScene;
 * stored levels count from 1.
 */
#include "game/map/PLV_SelectLevelScene.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "app/services/GameSharedService.h"
#include "app/services/JXAD.h"
#include "app/services/JXSpread.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "engine/widgets/Menu.h"
#include "game/Roads.h"
#include "kit/QZUtilities.h"

using namespace engine;

const Vec2 levelPointDisplayArray[7] = {
    {270, 688}, {112, 606}, {220, 452}, {116, 312}, {317, 220}, {466, 304}, {468, 492},
};

// A group ends on its level's button, and from level 2 on it starts where the previous group
// ended, so the car doesn't jump between levels. Moving a button means changing
// levelPointDisplayArray and both of these points.
const Vec2 levelUpPointArray[20] = {
    {508, 658}, {413, 616}, {270, 688},              // level 1, from the pizzeria's door
    {270, 688}, {112, 606},                          // level 2
    {112, 606}, {270, 534}, {176, 483}, {220, 452},  // level 3
    {220, 452}, {324, 399}, {116, 312},              // level 4
    {116, 312}, {317, 220},                          // level 5
    {317, 220}, {466, 304},                          // level 6
    {466, 304}, {370, 338}, {574, 433}, {468, 492},  // level 7
};

// The lengths must add up to the 20 points above: 3 + 2 + 4 + 3 + 2 + 2 + 4. No group may have
// fewer than two points, as the car needs a leg to drive and a direction to face.
const int levelUpPointNum[7] = {3, 2, 4, 3, 2, 2, 4};

namespace {

constexpr int kLevels = 7;
constexpr int kButtonTag = 100;
constexpr int kFaceTag = 10;
constexpr int kButtonZ = 2, kCarZ = 2;

constexpr float kLegSeconds = 1.2f;
constexpr float kFrameSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kHomeWaits = 0.9f, kHomeSlides = 0.3f;

constexpr const char* kMap = "ui_bg_1.jpg";
constexpr const char* kHome = "anniu8.png";
constexpr const char* kHomePressed = "anniu9.png";
constexpr const char* kClick = "sub_button.wav";
constexpr const char* kCarIn = "LevelIndexCarIn";

/// The car's pictures face left; its first four frames go downhill, the last four uphill.
constexpr int kDownhillFirst = 1, kUphillFirst = 5, kCarFrames = 4;

std::string carPicture(int frame) {
    return "ui_body_" + std::to_string(frame) + ".png";
}
/// Level index i's button: the open picture is 2i + 2, the locked one 2i + 1.
std::string openPicture(int index) {
    return "ui_gk_" + std::to_string(2 * index + 2) + ".png";
}
std::string lockedPicture(int index) {
    return "ui_gk_" + std::to_string(2 * index + 1) + ".png";
}
std::string passedKey(int level) {
    return "LEVEL_" + std::to_string(level) + "_PASSED";
}

/// Shows another packaged picture on a sprite that already exists; a missing picture leaves it as it is.
void showPicture(Sprite* sprite, const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (texture) sprite->setDisplayFrame(SpriteFrame::create(texture, Rect({}, texture->contentSize()), file));
}

UserDefaults& store() {
    return UserDefaults::instance();
}

/// The first frame of the car's pictures for a leg from `from` to `to`.
int firstCarFrame(Vec2 from, Vec2 to) {
    // The y axis points up, so a smaller y is downhill. A level leg gets the uphill frames.
    return to.y < from.y ? kDownhillFirst : kUphillFirst;
}

Animation* carWheels(int first) {
    Animation* wheels = Animation::create();
    for (int frame = first; frame < first + kCarFrames; ++frame) wheels->addSpriteFrameWithFileName(carPicture(frame));
    wheels->setDelayPerUnit(kFrameSeconds);
    return wheels;
}

}  // namespace

Scene* PLV_SelectLevelScene::scene() {
    Scene* scene = Scene::create();
    PLV_SelectLevelScene* map = create();
    if (!map) return scene;
    scene->addChild(map);
    scene->addChild(map->buttonLayer_.get());
    scene->addChild(map->coverLayer_.get());
    // The references kept the layers alive from init until the scene took them as children; from
    // here the scene holds them.
    map->buttonLayer_.reset();
    map->coverLayer_.reset();
    return scene;
}

PLV_SelectLevelScene* PLV_SelectLevelScene::create() {
    return createNode<PLV_SelectLevelScene>();
}

bool PLV_SelectLevelScene::init() {
    if (!QZGameScene::init()) return false;
    JXAD::logFlurryEvent("SelectLevelScene");
    setTouchEnabled(true);

    imageScale_ = QZUtilities::shouldShowHighRetinaImages() ? 1 : 0.5f;
    maxLevelPassed_ = getMaxLevelPassed();

    buttonLayer_ = Layer::create();
    coverLayer_ = LayerColor::create({0, 0, 0, 0});
    QZUtilities::scaleLayerToLeftTop(buttonLayer_, designSize_);

    // The map is stretched to fill the window, whatever its shape, so the road keeps its place on it.
    map_ = Sprite::create(kMap);
    map_->setAnchorPoint({0, 0});
    map_->setPosition(0, 0);
    addChild(map_);
    Size win = Director::instance().getWinSize();
    Size mapSize = map_->getContentSize();
    setAnchorPoint({0, 0});
    setScaleX(win.width / mapSize.width);
    setScaleY(win.height / mapSize.height);
    setPosition(win.width - getScaleX() * mapSize.width, 0);
    // The faces and the car stand where the stretched map puts them, but keep their own shape.
    unstretch_ = getScaleX() / getScaleY();

    // Needs map_, imageScale_, unstretch_ and maxLevelPassed_, which are set above.
    initLevels();
    initButton();

    car_ = Sprite::create(carPicture(kDownhillFirst));
    car_->setAnchorPoint({0.5f, 0});
    car_->setPosition(pathPoint(0));
    car_->setScaleY(unstretch_);
    map_->addChild(car_, kCarZ);
    return true;
}

void PLV_SelectLevelScene::initLevels() {
    for (int i = 0; i < kLevels; ++i) {
        // The button itself is invisible and only marks where a tap counts; its face shows the level.
        Sprite* button = Sprite::create(openPicture(i));
        button->setPosition(levelPointDisplayArray[i] * imageScale_);
        button->setTag(kButtonTag + i);
        button->setOpacity(0);
        map_->addChild(button, kButtonZ);
        levelButtons_.push_back(button);

        Sprite* face = Sprite::create(openPicture(i));
        Size size = face->getContentSize();
        face->setPosition(size.width / 2, size.height / 2);
        face->setScaleY(unstretch_);
        button->addChild(face, 0, kFaceTag);

        // Index i is level i + 1, so the level after the last passed one shows open too. With
        // level 2 passed, indices 0 to 2 are open and 3 to 6 locked.
        if (i > 0 && i > maxLevelPassed_) {
            showPicture(face, lockedPicture(i));
            lockedButtons_.push_back(button);
        }
    }
}

void PLV_SelectLevelScene::initButton() {
    homeItem_ = MenuItemImage::create(kHome, kHomePressed, [this](Object*) { clickHome(); });
    Size size = homeItem_->getContentSize();
    // Starts wholly outside the left edge; onEnter slides it in at the same height.
    homeItem_->setPosition(-size.width, designSize_.height - size.height / 2);
    Menu* menu = Menu::createWithItem(homeItem_);
    menu->setPosition(0, 0);
    buttonLayer_->addChild(menu);
}

void PLV_SelectLevelScene::onEnter() {
    QZGameScene::onEnter();
    Size size = homeItem_->getContentSize();
    homeItem_->runAction(
        sequence(delay(kHomeWaits), moveTo(kHomeSlides, {size.width / 2, designSize_.height - size.height / 2})));

    int passed = getMaxLevelPassed();
    // With level 2 passed and the car at 2, it drives to 3. Once it has arrived, the stored value
    // is 3 and the next visit leaves it standing. A new player has 0 for both, so the car drives
    // to level 1.
    if (passed + 1 <= kLevels && passed == store().getIntegerForKey(kCarIn)) {
        targetLevel_ = passed + 1;
        carStartMove();
    } else {
        displayCarwithOutMove();
    }
}

int PLV_SelectLevelScene::getMaxLevelPassed() {
    // Searching from the top means the highest stored level counts, even if a lower one has no
    // key.
    for (int level = kLevels; level >= 1; --level) {
        if (store().getBoolForKey(passedKey(level))) return level;
    }
    return 0;
}

int PLV_SelectLevelScene::levelUpPointArrayStartIndex(int n) {
    // The clamp keeps the sum inside the seven lengths. For n = 2 the result is 3 + 2 = 5, the
    // first point of level 3.
    n = std::clamp(n, 0, kLevels);
    return std::accumulate(levelUpPointNum, levelUpPointNum + n, 0);
}

Vec2 PLV_SelectLevelScene::pathPoint(int index) const {
    return levelUpPointArray[index] * imageScale_;
}

void PLV_SelectLevelScene::blinkLevel(int index) {
    Animation* blink = Animation::create();
    blink->addSpriteFrameWithFileName(openPicture(index));
    blink->addSpriteFrameWithFileName(lockedPicture(index));
    blink->setDelayPerUnit(kBlinkSeconds);
    blink->setRestoreOriginalFrame(false);
    levelButtons_[index]->getChildByTag(kFaceTag)->runAction(forever(animate(blink)));
}

void PLV_SelectLevelScene::faceCar(Vec2 from, Vec2 to) {
    showPicture(car_, carPicture(firstCarFrame(from, to)));
    // The pictures face left, so a leg to the right mirrors them. The y scale is left alone
    // because it holds unstretch_.
    car_->setScaleX(to.x < from.x ? 1 : -1);
}

void PLV_SelectLevelScene::driveCarTo(Vec2 to) {
    faceCar(car_->getPosition(), to);
    car_->runAction(forever(animate(carWheels(firstCarFrame(car_->getPosition(), to)))));
    // Runs beside the endless wheel animation. A leg takes 1.2 s whatever its length, so long legs
    // are driven faster.
    car_->runAction(
        sequence(moveTo(kLegSeconds, to), callWithNode([this](Node* car) { carAutoMoveToTargetCall(car); })));
}

void PLV_SelectLevelScene::carStartMove() {
    chosenIndex_ = targetLevel_ - 1;
    blinkLevel(chosenIndex_);
    int start = levelUpPointArrayStartIndex(chosenIndex_);
    car_->setPosition(pathPoint(start));
    car_->setVisible(true);
    driveCarTo(pathPoint(start + 1));
    carMoving_ = true;
}

void PLV_SelectLevelScene::carAutoMoveToTargetCall(Node* /*sender*/) {
    ++legsDriven_;
    // Ends the wheel animation, which would otherwise run on beside the one the next leg starts.
    car_->stopAllActions();
    // A group of n points has n - 1 legs. Level 3 has four points, so the car arrives when
    // legsDriven_ reaches 3.
    if (levelUpPointNum[chosenIndex_] == legsDriven_ + 1) {
        carMoving_ = false;
        // Stored on arrival, not at the start: a player who goes home during the drive sees it
        // again from the group's first point.
        store().setIntegerForKey(kCarIn, chosenIndex_ + 1);
        (void)store().flush();
        goToLevelScene();
        return;
    }
    // For level 3 the group starts at 5. The first leg went to point 6, and after it this gives 5
    // + 1 + 1 = 7.
    driveCarTo(pathPoint(levelUpPointArrayStartIndex(chosenIndex_) + legsDriven_ + 1));
}

void PLV_SelectLevelScene::displayCarwithOutMove() {
    int reached = store().getIntegerForKey(kCarIn);
    // The car has reached no level yet, so it stays at the road's first point, where init put it.
    if (reached < 1) return;
    int index = std::min(reached, kLevels) - 1;
    if (maxLevelPassed_ != kLevels) blinkLevel(index);

    // For level 3 this is 5 + 4 - 1 = 8, the point on its button. The point before it gives the
    // direction the car would have arrived in.
    int last = levelUpPointArrayStartIndex(index) + levelUpPointNum[index] - 1;
    car_->setPosition(pathPoint(last));
    car_->setVisible(true);
    faceCar(pathPoint(last - 1), pathPoint(last));
}

bool PLV_SelectLevelScene::isLocked(const Node* button) const {
    return std::find(lockedButtons_.begin(), lockedButtons_.end(), button) != lockedButtons_.end();
}

void PLV_SelectLevelScene::touchesBegan(const TouchSet& touches) {
    // Taps must wait during a drive: selectedLevel overwrites chosenIndex_, which the remaining
    // legs use to find their points.
    if (carMoving_ || touches.empty()) return;
    Vec2 at = QZUtilities::getLocationByTouchesInNode(touches, map_);
    for (Sprite* button : levelButtons_) {
        // The buttons are in level order and the locked ones come last, so the first locked one
        // ends the search.
        if (isLocked(button)) return;
        if (button->boundingBox().containsPoint(at)) {
            selectedLevel(button);
            return;
        }
    }
}

void PLV_SelectLevelScene::selectedLevel(Node* button) {
    chosenIndex_ = button->getTag() - kButtonTag;
    // A level that the car has not driven to yet waits, even when its picture shows it open.
    if (chosenIndex_ >= store().getIntegerForKey(kCarIn)) return;
    goToLevelScene();
}

void PLV_SelectLevelScene::goToLevelScene() {
    GameSharedService::getGameInstance()->setCharactor(chosenIndex_ + 1);
    roads::toTipCard(chosenIndex_ + 1);
}

void PLV_SelectLevelScene::clickHome() {
    Audio::instance().playEffect(kClick);
    roads::toTitle();
}

void PLV_SelectLevelScene::loadCB() {
    JXSpread::loadChartBoost();
}
