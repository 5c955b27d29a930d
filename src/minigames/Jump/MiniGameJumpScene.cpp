/*
 * Runs the tilt-steered climb as objects that update themselves. The layer turns the last tilt
 * reading into the jumper's sideways speed and lays another group when the top of the last one
 * comes within a screen of the jumper. The jumper applies gravity, reports its height for the
 * score and stops play after a long fall. The items test for contact themselves and write the new
 * speed into the jumper. The camera moves the layer, and the backgrounds are placed from the
 * layer's position.
 */
#include "minigames/Jump/MiniGameJumpScene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string path(std::string_view file) {
    return MiniGameUtil::getJumpPath(file);
}

constexpr float kWidth = 320, kHeight = 480;
constexpr const char* kBounce = "WhackBoo_normal.mp3";

}  // namespace

const MiniGameSetup MiniGameJumpScene::kSetup{
    .folder = &MiniGameUtil::getJumpPath,
    .hasTimer = false,
    .seconds = 0,
    .start = MiniGameStart::Tap,
    .highScoreKey = "GAME_FIVE_HIGHSCORE",
    .bestScore = MiniGameBestScore::WhenGreaterOrEqual,
};

// The jumper.

bool Jumper::init(JumpGameLayer* level) {
    if (!Sprite::init()) return false;
    level_ = level;
    figure_ = Sprite::create(path("dh1.png"));
    addChild(figure_);
    vy = jumpSpeed = dynamicValue(8);
    scheduleUpdate();
    return true;
}

void Jumper::play(std::initializer_list<std::string_view> files, float delay) {
    figure_->stopAllActions();
    figure_->runAction(animate(minigames::flipBook(&MiniGameUtil::getJumpPath, files, delay)));
}

void Jumper::update(float) {
    // The jumper bounces in place while the start overlay waits; it stops once the game is over.
    if (level_->game()->state() == MiniGameState::Over) return;
    YSpeedUpdate();
    comfirmGameOver();
}

// Moves the jumper by one frame, gravity first. Before dynamicValue, a bounce in place starts at 8
// and loses 0.25 a frame, so the 64th frame finds -8. The 63 moves between, 7.75 down to -7.75,
// cancel out, and the jumper is back at its starting height without any height being compared.
// Without the return on that frame it would creep up by 8 with every bounce.
void Jumper::YSpeedUpdate() {
    vy -= dynamicValue(0.25f);
    if (state != State::Flying) {
        if (vy <= -jumpSpeed) {
            // Back at the height it bounced from: the launch, or another bounce in place.
            if (state == State::Armed) {
                // The start only arms the jumper, so the launch waits for the end of a bounce. It
                // leaves at 18, and 9 becomes the least speed an item gives it from then on.
                jumpSpeed = dynamicValue(9);
                vy = 2 * jumpSpeed;
                state = State::Flying;
            } else {
                vy = jumpSpeed;
                play({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, 0.1f);
            }
            Audio::instance().playEffect(kBounce);
            return;
        }
    } else if (vy < 0 && fallStart == 0) {
        // Zero stands for not falling, so the height is stored on the first frame of the fall
        // alone; a bounce makes vy positive again and the next frame clears it.
        fallStart = getPositionY();
    } else if (vy >= 0) {
        fallStart = 0;
    }
    float y = getPositionY() + vy;
    level_->highWater = std::max(level_->highWater, y + 720);
    setPosition(jump::wrapAcross(getPositionX() + vx), y);
    level_->game()->reached(y);
}

void Jumper::comfirmGameOver() {
    // The fall is measured from where it began and not from the ground: one begun at 2000 stops
    // play once the jumper is below 1520.
    if (fallStart != 0 && state == State::Flying && std::abs(fallStart - getPositionY()) > kHeight &&
        level_->game()->isPlaying())
        level_->game()->stopPlay();
}

// An item or a cloud.

bool GameElement::init(JumpGameLayer* level, const std::string& file, bool cloud) {
    if (!Sprite::init()) return false;
    level_ = level;
    cloud_ = cloud;
    picture_ = Sprite::create(path(file));
    addChild(picture_);
    scheduleUpdate();
    return true;
}

void GameElement::update(float) {
    if (!level_->game()->isPlaying() || level_->jumper()->state != Jumper::State::Flying) return;
    cloud_ ? cloudUpdate() : propUpdate();
}

void GameElement::propUpdate() {
    Jumper* jumper = level_->jumper();
    Vec2 at = getPosition(), by = jumper->getPosition();
    // An item more than 384 points below the jumper is dropped. The count is lowered first and
    // only the return follows the removal, as the parent may have held the last reference to this
    // element.
    if (at.y < by.y - 0.8f * kHeight) {
        level_->itemGone();
        removeFromParentAndCleanup(true);
        return;
    }
    Size size = pictureSize(), figure = jumper->figure()->getContentSize();
    if (std::abs(by.x - at.x) < (size.width + figure.width) / 2 &&
        std::abs(by.y - at.y) < (size.height + figure.height) / 2) {
        // Taking the larger speed lets an item lift a slower jumper to 9 without cutting down the
        // 18 of the launch.
        jumper->vy = std::max(jumper->vy, jumper->jumpSpeed);
        jumper->play({"dh5.png", "dh4.png", "dh5.png"}, 0.05f);
        Audio::instance().playEffect(kBounce);
        level_->itemGone();
        removeFromParentAndCleanup(true);
    }
}

void GameElement::cloudUpdate() {
    Jumper* jumper = level_->jumper();
    // A cloud more than 288 points below the jumper is used again: it goes up by 576 to 736 points
    // from where it is, at an x between 96 and 224.
    if (getPositionY() < jumper->getPositionY() - 0.6f * kHeight) {
        float x = 0.4f * kWidth * engine::randomFraction() + 0.3f * kWidth;
        setPosition(x, getPositionY() + 0.5f * kWidth * engine::randomFraction() + 1.2f * kHeight);
    } else if (jumper->getPositionY() >= 240) {
        // Following half of the jumper's speed makes a cloud pass the view at half the pace of the
        // items, in a rise as in a fall.
        setPositionY(getPositionY() + jumper->vy * 0.5f);
    }
}

// The camera.

BRFollow* BRFollow::create(Node* target, Rect boundary) {
    auto* follow = autoreleased<BRFollow>();
    return follow->initWithTarget(target, boundary) ? follow : nullptr;
}

bool BRFollow::initWithTarget(Node* target, Rect boundary) {
    if (!Follow::initWithTarget(target, boundary)) return false;
    Size win = Director::instance().getWinSize();
    halfScreen_ = Vec2(win.width * 0.5f, win.height * 0.4f);
    return true;
}

void BRFollow::step(float) {
    if (!isBoundaryFullyCovered()) target_->setPosition(placeFor(halfScreen_));
    if (game) game->placeBackgrounds(target_->getPosition());
}

// The layer the jumper climbs in.

JumpGameLayer* JumpGameLayer::createLevel(MiniGameJumpScene* game) {
    auto* level = createNode<JumpGameLayer>(game);
    if (level) level->loadLevel();
    return level;
}

bool JumpGameLayer::init(MiniGameJumpScene* game) {
    if (!Layer::init()) return false;
    game_ = game;
    MiniGameUtil::scaleLayerToMiddleBottom(this, game->designSize());
    scheduleUpdate();
    setAccelerometerEnabled(true);
    return true;
}

void JumpGameLayer::onEnter() {
    Layer::onEnter();
    // Readings come once a frame, as the frames are drawn.
}

void JumpGameLayer::loadLevel() {
    jumper_ = createNode<Jumper>(this);
    jumper_->setPosition(kWidth / 2, 0.08f * kHeight);
    addChild(jumper_, 2);
    jumper_->play({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, 0.1f);

    follow_ = BRFollow::create(jumper_, {0, 0, kWidth, MiniGameJumpScene::kWorldHeight});
    follow_->game = game_;
    runAction(follow_);
    // The first step is taken by hand so that the layer and the backgrounds are in place before
    // the first frame. It has to come after runAction, which gives the action its target, and
    // after game is set, or the backgrounds would be left out.
    follow_->step(0);
    InitMatrix();

    float y = 240;
    for (int k = 0, n = createRandomInt(2, 4); k < n; ++k) {
        auto* cloud = createNode<GameElement>(this, numbered("yun%d.png", createRandomInt(2, 4)), true);
        y += 240 * engine::randomFraction() + cloud->pictureSize().height;
        cloud->setPosition(0.4f * kWidth * engine::randomFraction() + 0.3f * kWidth, y);
        addChild(cloud, 0);
    }
}

// Fills the first screen with patterns 0 to 5; each group raises top_, which ends the loop. From
// then on MatrixUpdate adds at most one group a frame.
void JumpGameLayer::InitMatrix() {
    while (top_ - jumper_->getPositionY() < kHeight) InitOneMatrix(createRandomInt(0, 5));
}

void JumpGameLayer::MatrixUpdate() {
    if (top_ - jumper_->getPositionY() < kHeight) InitOneMatrix(jump::patternFor(top_, createRandomInt));
}

int JumpGameLayer::getMatrixInfo(int type, int i, int j) const {
    using namespace jump;
    if (type < 0 || type >= kPatternTypes || i < 0 || i >= matrixWidth[type] || j < 0 || j >= matrixHeight[type])
        return 0;
    return kMatrices[type][static_cast<std::size_t>(i * matrixHeight[type] + j)];
}

void JumpGameLayer::InitOneMatrix(int type) {
    using namespace jump;
    Size item = Sprite::create(path("d10.png"))->getContentSize();
    float dx = dynamicValue(static_cast<float>(matrixDisX[type]) * 0.5f);
    float dy = dynamicValue(static_cast<float>(matrixDisY[type]) * 0.5f);
    float off = dynamicValue(matrixDisOffX[type] * 0.5f);
    int spread = static_cast<int>(std::floor(dynamicValue(static_cast<float>(matrixRandomMax[type]) * 0.5f)));
    // Type 8 leans left and so starts at the right edge; the other types start their random range
    // at the left.
    float x0 = type == 8
                   ? static_cast<float>(createRandomInt(
                         static_cast<int>(std::floor(kWidth - static_cast<float>(spread))), static_cast<int>(kWidth))) -
                         item.width / 2
                   : static_cast<float>(createRandomInt(0, spread)) + item.width / 2;
    float y0 = top_;
    for (int i = 0; i < matrixWidth[type]; ++i) {
        for (int j = 0; j < matrixHeight[type]; ++j) {
            if (!getMatrixInfo(type, i, j)) continue;
            auto* element = createNode<GameElement>(this, numbered("d%d.png", createRandomInt(1, 16)), false);
            float fi = static_cast<float>(i), fj = static_cast<float>(j);
            element->setPosition(x0 + fj * (dx + item.width) + fi * off * item.width, y0 + fi * (dy + item.height));
            addChild(element, 1);
            ++itemsAlive_;
            // Rows run from the bottom up, so the last item laid leaves the top row's height here;
            // the gap is then chosen for that height.
            top_ = element->getPositionY();
        }
    }
    top_ += dynamicValue(jump::gapAbove(top_, createRandomInt)) + item.height;
}

void JumpGameLayer::didOperate() {
    jumper_->vx = jump::steer(accelerationX_, MiniGameUtil::shouldShowHighRetinaImages());
}

void JumpGameLayer::didAccelerate(const Acceleration& acceleration) {
    accelerationX_ = static_cast<float>(acceleration.x);
}

void JumpGameLayer::update(float) {
    didOperate();
    MatrixUpdate();
}

// The game.

Scene* MiniGameJumpScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameJumpScene* MiniGameJumpScene::create() {
    return createNode<MiniGameJumpScene>();
}

bool MiniGameJumpScene::buildField() {
    // The sky repeats upwards; the sprite is one screen and two periods high and keeps under the view.
    Texture* tile = TextureCache::instance().addImage(path("bj1.png"));
    tile->setTexParameters({.repeatX = false, .repeatY = true, .linear = true});
    float period = tile->contentSize().height;
    Size win = Director::instance().getWinSize();
    sky_ = Sprite::createWithTexture(tile, {0, 0, tile->contentSize().width, win.height + 2 * period});
    sky_->setAnchorPoint({0, 0});
    addChild(sky_, -1);
    garden_ = Sprite::create(path("bj3.png"));
    garden_->setAnchorPoint({0, 0});
    garden_->setScaleX(design_.width / garden_->getContentSize().width);
    garden_->setScaleY(design_.height / garden_->getContentSize().height);
    addChild(garden_, -1);
    // Comes after both backgrounds, because loading the level already steps the camera, and that
    // places them.
    level_ = JumpGameLayer::createLevel(this);
    if (!level_) return false;
    addChild(level_, 1);
    doubling_ = !MiniGameUtil::shouldShowHighRetinaImages();
    return true;
}

void MiniGameJumpScene::placeBackgrounds(Vec2 play) {
    if (!sky_) return;
    // The layer moves down as the view climbs, so play.y turns negative. At -2000 y is -500; with
    // a period of 300 the strip starts at 300 and the sky stands at -200. It is less than one
    // period below the view, so the two spare periods still cover the top.
    float y = play.y * 0.25f;
    garden_->setPosition(play.x, y);
    sky_->setPosition(play.x, y + jump::stripStart(-y, sky_->getTexture()->contentSize().height));
}

void MiniGameJumpScene::started() {
    level_->jumper()->state = Jumper::State::Armed;
}

// Only the part above the present score is added, so a fall leaves the score alone. With doubling,
// a height of 75 counts as 150 and a score of 100 gains 50; fractions are cut off.
void MiniGameJumpScene::reached(float height) {
    float h = doubling_ ? 2 * height : height;
    if (static_cast<float>(score()) < h) addScore(static_cast<int>(h) - score());
}

void MiniGameJumpScene::update(float) {
    if (state() == MiniGameState::Over) {
        if (!isGameOverShown()) endGame();
    } else if (isPlaying() && level_->jumper()->state == Jumper::State::Flying) {
        showScore();
    }
}
