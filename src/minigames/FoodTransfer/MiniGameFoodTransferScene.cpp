/*
 * Runs a timed game in which the cook's arms take plates from two moving belts. Each frame of play
 * the scene counts the clock, raises the belt speeds at set frames and brings in new plates at the
 * top row, while plates and belt lengths move themselves down at the speed the scene gives for
 * their side. A touch on a hand button starts an arm's reach; a loaded plate in the grab zone then
 * finds that arm free during its own update, takes itself and marks the reach as used. A taken
 * bomb or a run-out clock ends the game.
 */
#include "minigames/FoodTransfer/MiniGameFoodTransferScene.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "minigames/FoodTransfer/FoodTransferRules.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getFoodTransferPath(file);
}

Sprite* sprite(std::string_view file) {
    return Sprite::create(picture(file));
}

constexpr const char* kBoom = "WhackBoo_boom.mp3";

}  // namespace

const MiniGameSetup MiniGameFoodTransferScene::kSetup{
    .background = "bj.png",
    .folder = &MiniGameUtil::getFoodTransferPath,
    .layerZ = 1,
    .topBarZ = 5,
    .highScoreKey = "GAME_TRANSFER_HIGHSCORE",
};

// The cook.

bool Cooker::init(MiniGameFoodTransferScene* game) {
    // Reads the cart size and both hand buttons from the scene, so the scene must have made them
    // before it makes the cook.
    if (!Sprite::init()) return false;
    game_ = game;
    const Size design = game->designSize();
    const float w = design.width, h = design.height;
    body_ = sprite("yz_1.png");
    Size body = body_->getContentSize();
    float yb = 0.6f * h - game->cartSize().height / 2 - 0.387f * body.height;
    body_->setPosition(w / 2, yb);
    addChild(body_);

    // Both arms are measured from the body's left edge. The left one is placed by its bottom right
    // corner and the right one by its bottom left, so the positions fix their inner ends.
    float left = w / 2 - body.width / 2, armY = yb + body.height / 2 - dynamicValue(121);
    left_.sprite = sprite("gb_1.png");
    left_.sprite->setAnchorPoint({1, 0});
    left_.sprite->setPosition(left + dynamicValue(60.5f), armY);
    addChild(left_.sprite);
    right_.sprite = sprite("gb_3.png");
    right_.sprite->setAnchorPoint({0, 0});
    right_.sprite->setPosition(left + dynamicValue(93.5f), armY);
    addChild(right_.sprite);

    cook_ = sprite("chushi.png");
    cook_->setPosition(w / 2, yb);
    addChild(cook_);
    left_.button = game->handButton(true);
    right_.button = game->handButton(false);
    scheduleUpdate();
    return true;
}

// Nothing is taken here: the plates ask canTake in their own updates. A touch while the arm is out
// returns false and does not lengthen the reach. `took` is already false at this point, because
// update clears it when the arm comes back.
bool Cooker::reach(bool left) {
    Arm& a = arm(left);
    if (a.reaching) return false;
    minigames::showPicture(a.button, picture(left ? "zs_2.png" : "ys_2.png"));
    minigames::showPicture(a.sprite, picture(left ? "gb_2.png" : "gb_4.png"));
    a.reaching = true;
    a.counter = 0;
    return true;
}

void Cooker::update(float) {
    // An arm comes back after its reach, also once the game is over.
    for (bool left : {true, false}) {
        Arm& a = arm(left);
        // The count rises only for an arm that is out, and the 18th update after a reach brings it
        // back. Clearing `took` below is what lets the next reach take a plate.
        if (!a.reaching || ++a.counter < kReachFrames) continue;
        a.reaching = false;
        a.counter = 0;
        a.took = false;
        minigames::showPicture(a.button, picture(left ? "zs_1.png" : "ys_1.png"));
        minigames::showPicture(a.sprite, picture(left ? "gb_1.png" : "gb_3.png"));
        Audio::instance().playEffect(numbered("slRight%d.mp3", createRandomInt(1, 3)));
    }
}

// A plate.

bool Dish::init(MiniGameFoodTransferScene* game, bool loaded) {
    if (!initWithFile(picture("pz.png"))) return false;
    game_ = game;
    loaded_ = loaded;
    Size size = getContentSize();
    if (loaded) {
        // Only loaded plates get this far, so an empty plate does not count towards the three
        // foods that must pass before a bomb.
        kind_ = game->loadPlate(&thing_);
        thing_->setPosition(size.width / 2, size.height / 2);
        addChild(thing_);
    }
    glow_ = sprite("pz1.png");
    glow_->setPosition(size.width / 2, size.height / 2);
    glow_->setVisible(false);
    addChild(glow_);
    return true;
}

void Dish::highlight(bool on) {
    // update asks for the glow on every frame in the zone; without this test the blink would start
    // over each time.
    if (on == highlighted_) return;
    highlighted_ = on;
    glow_->stopAllActions();
    glow_->setVisible(on);
    if (on) glow_->runAction(forever(blink(1, 5)));
}

// Moves the plate one step, sets the glow by its new height and then tries a take, so a plate that
// has just entered the zone can be taken in the same frame by an arm already out. With plates 100
// high, a loaded one glows from just under 200 down to 100.
void Dish::update(float) {
    if (!game_->isPlaying()) {
        highlight(false);
        return;
    }
    const float ph = game_->plateSize().height;
    const float speed = game_->beltSpeed(left_);
    // Taken food leaves the belt, because its moveTo to the cart now sets the position. It also
    // never gets to the removal below, so it stays on the cart.
    if (taken_) {
        // A taken bomb rides on while it blows up; the game ends with the blast.
        if (kind_ != Kind::Bomb) return;
        setPositionY(getPositionY() - speed);
        if (++counter_ == kBlastFrames) game_->endGame();
        return;
    }
    float y = getPositionY() - speed;
    setPositionY(y);
    if (y < ph) {
        highlight(false);
    } else if (y < 2 * ph && loaded_) {
        highlight(true);
    }
    // The plate may be gone after its removal, so nothing may touch its members past this point.
    if (y < -ph) {
        removeFromParentAndCleanup(true);
        return;
    }
    // One reach takes one plate: take marks the arm as used through tookPlate, and canTake stays
    // false until the arm has come back and gone out again.
    if (loaded_ && highlighted_ && game_->cooker()->canTake(left_)) take();
}

void Dish::take() {
    highlight(false);
    if (kind_ == Kind::Bomb) {
        minigames::showPicture(thing_, picture("baozha_1.png"));
        thing_->runAction(animate(minigames::flipBook(&MiniGameUtil::getFoodTransferPath,
                                                      {"baozha_1.png", "baozha_2.png", "baozha_3.png"}, 0.1f)));
        Audio::instance().playEffect(kBoom);
    } else {
        // The plate lands off the cart's centre by at most half the room left over, which keeps it
        // within the cart: a cart 300 wide and a plate 100 wide allow up to 100 to either side.
        const Size design = game_->designSize(), cart = game_->cartSize(), plate = getContentSize();
        float rx = engine::randomFraction() * (cart.width - plate.width) * 0.5f;
        float ry = engine::randomFraction() * (cart.height - plate.height) * 0.5f;
        if (createRandomInt(0, 100) <= 50) rx = -rx;
        if (createRandomInt(0, 100) <= 50) ry = -ry;
        runAction(moveTo(0.3f, {design.width * 0.5f + rx, design.height * 0.6f + ry}));
        game_->addScore(2);
    }
    taken_ = true;
    game_->cooker()->tookPlate(left_);
}

// A length of belt.

bool Transfer::init(MiniGameFoodTransferScene* game, int side) {
    if (!initWithFile(picture("csd_1.png"))) return false;
    game_ = game;
    side_ = side;
    scheduleUpdate();
    return true;
}

void Transfer::update(float) {
    if (!game_->isPlaying()) return;
    const float bh = getContentSize().height, speed = game_->beltSpeed(side_ == 0);
    float y = getPositionY();
    // Three lengths follow one another, so one that has sunk by more than its own height goes back
    // above the other two. It has overshot by at most one step, and starting from 2 * bh - speed
    // therefore leaves no gap to the length below, at worst a small overlap.
    if (y < -bh) y = 2 * bh - speed;
    setPositionY(y - speed);
}

// The game.

Scene* MiniGameFoodTransferScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameFoodTransferScene* MiniGameFoodTransferScene::create() {
    return createNode<MiniGameFoodTransferScene>();
}

// The order matters. Cooker::init reads the cart size and the hand buttons, and InitPlate needs
// the plate size and also the belt width, which AddTransferToscene sets.
bool MiniGameFoodTransferScene::buildField() {
    window_ = Director::instance().getWinSize();
    MiniGameUtil::scaleLayerToMiddleBottom(this, design_);
    topLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(topLayer_, design_);
    bottomLayer_ = Layer::create();
    MiniGameUtil::scaleLayerToMiddleBottom(bottomLayer_, design_);

    Sprite* cart = sprite("chezi.png");
    cart->setPosition(design_.width / 2, 0.6f * design_.height);
    addChild(cart, 0);
    cartSize_ = cart->getContentSize();

    leftButton_ = sprite("zs_1.png");
    rightButton_ = sprite("ys_1.png");
    AddCookerToScene();
    AddTransferToscene();
    plateSize_ = TextureCache::instance().addImage(picture("pz.png"))->contentSize();
    leftSpeed_ = rightSpeed_ = dynamicValue(1.5f);
    InitPlate();

    const Size hand = leftButton_->getContentSize();
    leftButton_->setPosition(hand.width / 2, hand.height / 2);
    rightButton_->setPosition(design_.width - hand.width / 2, hand.height / 2);
    bottomLayer_->addChild(leftButton_);
    bottomLayer_->addChild(rightButton_);
    for (float x : {plateSize_.width / 2, design_.width - plateSize_.width / 2}) {
        Sprite* zone = sprite("fg.png");
        // Centred at 1.5 plate heights, the middle of the stretch from one to two plate heights in
        // which Dish::update lets a plate glow.
        zone->setPosition(x, 1.5f * plateSize_.height);
        bottomLayer_->addChild(zone);
    }
    return true;
}

void MiniGameFoodTransferScene::addLayersTo(Scene* scene) {
    scene->addChild(bottomLayer_, 2);
    scene->addChild(topLayer_, 3);
}

void MiniGameFoodTransferScene::AddCookerToScene() {
    cooker_ = createNode<Cooker>(this);
    addChild(cooker_, 5);
}

void MiniGameFoodTransferScene::AddTransferToscene() {
    for (int side : {0, 1}) {
        for (int i = 0; i < 3; ++i) {
            Transfer* belt = createNode<Transfer>(this, side);
            beltSize_ = belt->getContentSize();
            belt->setAnchorPoint({0.5f, 0});
            belt->setPosition(side == 0 ? beltSize_.width / 2 : design_.width - beltSize_.width / 2,
                              static_cast<float>(i) * beltSize_.height);
            if (side == 1) belt->setRotation(180);
            addChild(belt, 2);
        }
    }
}

float MiniGameFoodTransferScene::beltX(bool left) const {
    // Slightly to the outer side of the belt's middle: on a belt 100 wide the left plates ride at
    // 45, and the right ones mirror that.
    return left ? 0.45f * beltSize_.width : design_.width - 0.45f * beltSize_.width;
}

int MiniGameFoodTransferScene::ConfirmPlateArrayType() {
    return foodtransfer::patternFor(createRandomInt(0, 99));
}

bool MiniGameFoodTransferScene::ConfirmPlateHaveThing(int type, int index) {
    // The lookup is not range-checked, so type must be 0 to 3 and index 0 to 2. Type 1 with index
    // 2 reads entry 5, which is 0: the third plate of that pattern is empty.
    return foodtransfer::plateArray[static_cast<size_t>(type * foodtransfer::kPlatesInPattern + index)] == 1;
}

Dish::Kind MiniGameFoodTransferScene::loadPlate(Sprite** thing) {
    // One draw settles both bomb and food picture: 37 gives a bomb if one is allowed, otherwise
    // food_4. The counters are shared by the two belts, so the three foods between bombs may come
    // from either.
    int a = createRandomInt(0, 100);
    if (foodtransfer::loadFor(a, bombsPlaced_, bombCap_, foodsSinceBomb_) == foodtransfer::Load::Bomb) {
        *thing = sprite("zd.png");
        ++bombsPlaced_;
        foodsSinceBomb_ = 0;
        return Dish::Kind::Bomb;
    }
    *thing = sprite(numbered("food_%d.png", foodtransfer::foodFor(a)));
    ++foodsSinceBomb_;
    return Dish::Kind::Food;
}

void MiniGameFoodTransferScene::InitOnePlate(bool hasThing, float x, float y) {
    Dish* plate = createNode<Dish>(this, hasThing);
    if (!plate) return;
    // Set before the first update, which picks the belt speed and the arm by it.
    plate->left_ = design_.width * 0.5f > x;
    plate->setPosition(x, y);
    plate->scheduleUpdate();
    addChild(plate, 3);
}

void MiniGameFoodTransferScene::InitPlate() {
    // The screen starts full of plates, all of them loaded.
    float y = design_.height * 0.5f;
    // With design and window both 960 high and plates 100 high, the rows stand at 480, 630 and so
    // on up to 1380, and that last height stays in topRowHeight_ as the place where later plates
    // come in. Those seven rows leave each belt one plate into its third pattern, so two more
    // loaded plates follow before a pattern is drawn.
    while (y < 1.5f * window_.height) {
        topRowHeight_ = y;
        for (bool left : {true, false}) spawn(left ? leftBelt_ : rightBelt_, left, false);
        y += 1.5f * plateSize_.height;
    }
}

void MiniGameFoodTransferScene::spawn(Belt& belt, bool left, bool newPatternAtEnd) {
    // A belt starts at position 3, so its very first plate opens a pattern. Without a draw that is
    // type 0, the one with all three loaded.
    if (belt.position == foodtransfer::kPlatesInPattern) {
        belt.type = newPatternAtEnd ? ConfirmPlateArrayType() : 0;
        belt.position = 0;
    }
    InitOnePlate(ConfirmPlateHaveThing(belt.type, belt.position), beltX(left), topRowHeight_);
    ++belt.position;
}

void MiniGameFoodTransferScene::AddPlateToScene() {
    const float gap = 1.5f * plateSize_.height;
    for (bool left : {true, false}) {
        Belt& belt = left ? leftBelt_ : rightBelt_;
        // Each belt counts its own travel, since the two speeds drift apart. With a gap of 150 and
        // a speed of 4 the next plate comes after 38 frames, and the 2 beyond the gap are not
        // carried over.
        belt.distance += beltSpeed(left);
        if (belt.distance < gap) continue;
        spawn(belt, left, true);
        belt.distance = 0;
    }
}

void MiniGameFoodTransferScene::GameTimeUpdate() {
    bool timeUp = tickClock();
    // Steps come every 90 frames up to frame 1800, ten small ones and then ten larger. Each belt
    // draws its own extra 0.01 to 0.06. A step also opens a new bomb period, with six allowed
    // instead of the opening four; after frame 1800 neither happens again.
    if (float step = foodtransfer::speedUpAt(frames()); step > 0) {
        leftSpeed_ += dynamicValue(step) + static_cast<float>(createRandomInt(1, 6)) / 100;
        rightSpeed_ += dynamicValue(step) + static_cast<float>(createRandomInt(1, 6)) / 100;
        bombCap_ = 6;
        bombsPlaced_ = 0;
    }
    if (timeUp) endGame();
}

void MiniGameFoodTransferScene::update(float) {
    if (!isPlaying()) return;
    GameTimeUpdate();
    AddPlateToScene();
}

void MiniGameFoodTransferScene::registerWithTouchDispatcher() {
    Director::instance().getTouchDispatcher().addStandardDelegate(this, 0);
}

void MiniGameFoodTransferScene::touchesBegan(const TouchSet& touches) {
    if (!isPlaying()) return;
    const Size hand = leftButton_->getContentSize();
    // Each touch is tested against both buttons, so two fingers in one event can send out both
    // arms. A button's position is its centre, hence the half sizes.
    for (Touch* touch : touches) {
        // Tested where the buttons are drawn, so that a scaled layer takes the finger where it shows them.
        Vec2 at = bottomLayer_->convertToNodeSpace(touch->getLocation());
        for (bool left : {true, false}) {
            Vec2 button = handButton(left)->getPosition();
            if (std::abs(button.x - at.x) <= hand.width / 2 && std::abs(button.y - at.y) <= hand.height / 2) {
                cooker_->reach(left);
            }
        }
    }
}
