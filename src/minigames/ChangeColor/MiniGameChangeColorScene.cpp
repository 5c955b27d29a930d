/*
 * Plays a series of tile boards against a clock. A touch only marks a tile; the tile's own update
 * then flips it and has the scene check whether all fruits agree. That check, or a magic tile,
 * sets solved_, on which the scene's update adds the score and starts the corner sparkles. When
 * they have run, the effect removes itself and calls nextBoard, which clears the tiles and builds
 * the next board from the plan kept across boards. solved_ blocks touches from the moment of
 * solving until then.
 */
#include "minigames/ChangeColor/MiniGameChangeColorScene.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getChangeColorPath(file);
}

std::string itemPicture(int item) {
    return picture(numbered("daoju_%d.png", item));
}

constexpr const char* kSolved = "touchWrong.mp3";

}  // namespace

const MiniGameSetup MiniGameChangeColorScene::kSetup{
    .background = "beijing.jpg",
    .folder = &MiniGameUtil::getChangeColorPath,
    .topBarZ = 5,
    .highScoreKey = "GAME_CHANGECOLOR_HIGHSCORE",
};

// A tile.

bool Photo::init(MiniGameChangeColorScene* game, bool light) {
    if (!initWithFile(picture(light ? "gezi_1.png" : "gezi_2.png"))) return false;
    game_ = game;
    return true;
}

void Photo::show(Kind kind, int item) {
    kind_ = kind;
    item_ = item;
    Size size = getContentSize();
    // The fruit sprite is made on the first call; each later flip only swaps its picture.
    if (!itemSprite_) {
        itemSprite_ = Sprite::create(itemPicture(item));
        itemSprite_->setPosition(size.width / 2, size.height / 2);
        addChild(itemSprite_, 0);
    } else {
        minigames::showPicture(itemSprite_, itemPicture(item));
    }
}

// Has to follow show, which would overwrite the kind. The item stays set, so the locked tile still
// counts in IsAllSamePhoto and the rest of the board must be turned to its fruit.
void Photo::lock() {
    kind_ = Kind::Locked;
    Size size = getContentSize();
    lockSprite_ = Sprite::create(itemPicture(changecolor::kLockItem));
    lockSprite_->setPosition(size.width / 2, size.height / 2);
    addChild(lockSprite_, 1);
}

void Photo::update(float) {
    if (!game_->isPlaying() || !request_) return;
    switch (kind_) {
        case Kind::Locked:
            // A padlocked tile keeps its fruit, and the tap waits.
            return;
        case Kind::Magic:
            game_->ChangeAllPhoto();
            break;
        case Kind::ItemA:
        case Kind::ItemB:
            // The flash is built hidden. After its first run it stays visible but fully faded, so
            // opacity is reset before each new fade.
            flash_->setVisible(true);
            flash_->setOpacity(0);
            flash_->runAction(sequence(fadeIn(0.1f), fadeOut(0.1f)));
            runAction(sequence(scaleTo(0.1f, 1.3f), scaleTo(0.1f, 1)));
            if (kind_ == Kind::ItemA) {
                show(Kind::ItemB, game_->itemB());
            } else {
                show(Kind::ItemA, game_->itemA());
            }
            // Checked after show, so the comparison sees this tile's new fruit.
            game_->IsAllSamePhoto();
            break;
        case Kind::None:
            break;
    }
    request_ = false;
}

// The corner sparkles.

bool WinEffect::init(MiniGameChangeColorScene* game) {
    if (!Sprite::init()) return false;
    game_ = game;
    setVisible(false);
    scheduleUpdate();
    return true;
}

void WinEffect::addCorner(int corner, int phase, Vec2 at) {
    Sprite* sparkle = Sprite::create(picture(numbered(phase == 1 ? "shengli1_%d.png" : "shengli2_%d.png", corner)));
    sparkle->setPosition(at);
    addChild(sparkle);
    corners_.push_back({sparkle, corner, phase});
}

void WinEffect::start() {
    setVisible(true);
    active_ = true;
}

void WinEffect::update(float) {
    if (!game_->isPlaying() || !active_) return;
    // Swaps the two sparkle pictures at frames 6, 12, 18, 24 and 30, five times in one run.
    if (++counter_ % kTurnEvery == 0) {
        for (Corner& corner : corners_) {
            corner.phase = corner.phase == 1 ? 2 : 1;
            minigames::showPicture(
                corner.sprite,
                picture(numbered(corner.phase == 1 ? "shengli1_%d.png" : "shengli2_%d.png", corner.number)));
        }
    }
    if (counter_ < kFrames) return;
    active_ = false;
    // Removal drops the parent's hold, and nextBoard replaces the scene's reference with a new
    // effect. Without this one the object could be destroyed while its own update is still
    // running.
    Ref<WinEffect> keep(this);
    removeFromParentAndCleanup(true);
    game_->nextBoard();
}

// The game.

Scene* MiniGameChangeColorScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameChangeColorScene* MiniGameChangeColorScene::create() {
    return createNode<MiniGameChangeColorScene>();
}

bool MiniGameChangeColorScene::buildField() {
    // The cell size used for layout and touches comes from a fruit picture, not from the tile
    // background. It must be known before InitPhotoMatrix places anything.
    tileSize_ = TextureCache::instance().addImage(itemPicture(1))->contentSize();
    // The frame stands where the tiles are, in the same unscaled design points, on every shape of window.
    frameLayer_ = Layer::create();
    frame_ = Sprite::create(picture("bikuang1.png"));
    frame_->setPosition(design_.width / 2, 0.4f * design_.height);
    frameLayer_->addChild(frame_, 1);
    InitPhotoMatrix();
    return true;
}

void MiniGameChangeColorScene::addLayersTo(Scene* scene) {
    // The frame hangs on the scene and not on this layer, so it keeps its size while a new board
    // grows in.
    scene->addChild(frameLayer_, 2);
}

void MiniGameChangeColorScene::GetPhotoId() {
    itemA_ = createRandomInt(1, 10);
    // Two equal fruits would make a board that is solved from the start, so B is redrawn until it
    // differs.
    do {
        itemB_ = createRandomInt(1, 10);
    } while (itemB_ == itemA_);
}

void MiniGameChangeColorScene::ConfirmMatrixRule() {
    GetPhotoId();
    board_ = changecolor::boardRule(boardNumber_, plan_, createRandomInt);
}

Photo* MiniGameChangeColorScene::tileAt(int row, int column) const {
    // Tiles are stored row by row from the bottom: on a side of 3, row 1 and column 2 give index
    // 5.
    size_t index = static_cast<size_t>(row * board_.side + column);
    return index < tiles_.size() ? tiles_[index].get() : nullptr;
}

void MiniGameChangeColorScene::InitPhotoMatrix() {
    ConfirmMatrixRule();
    const int n = board_.side;
    const float tw = tileSize_.width, th = tileSize_.height, gap = dynamicValue(0);
    // Lower left corner of the grid. It is centred across the width and, through the 0.8, around
    // 0.4 of the height, where the frame has its centre too. With a width of 640, two tiles of 100
    // and no gap, x0 is 220.
    const float x0 = (design_.width - static_cast<float>(n) * tw - static_cast<float>(n - 1) * gap) / 2;
    const float y0 = (0.8f * design_.height - static_cast<float>(n) * th - static_cast<float>(n - 1) * gap) / 2;

    winEffect_ = createNode<WinEffect>(this);
    addChild(winEffect_, 3);

    int countA = 0, countB = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            Photo* tile = createNode<Photo>(this, (r + c) % 2 == 0);
            Vec2 at{x0 + static_cast<float>(c) * (tw + gap) + tw / 2, y0 + static_cast<float>(r) * (th + gap) + th / 2};
            tile->setPosition(at);
            bool special = board_.specialRow == r && board_.specialColumn == c;
            // The magic tile replaces a fruit and is left out of both counts, so its board ends
            // one short of its quotas.
            if (special && boardNumber_ == plan_.magicBoard) {
                tile->show(Photo::Kind::Magic, changecolor::kMagicItem);
                board_.specialRow = board_.specialColumn = -1;
            } else {
                // Once one fruit's quota is full, the draw falls to the other, so neither exceeds
                // its share.
                bool a = changecolor::takesFruitA(createRandomInt(0, 99), countA, board_.quotaA, countB, board_.quotaB);
                ++(a ? countA : countB);
                tile->show(a ? Photo::Kind::ItemA : Photo::Kind::ItemB, a ? itemA_ : itemB_);
                if (special && boardNumber_ == plan_.lockBoard) {
                    tile->lock();
                    board_.specialRow = board_.specialColumn = -1;
                    // From board 9 or 10 on, every second board has a lock.
                    if (plan_.lockBoard > 8) plan_.lockBoard += 2;
                }
            }
            Size size = tile->getContentSize();
            tile->flash_ = Sprite::create(picture("chupeng.png"));
            tile->flash_->setPosition(size.width / 2, size.height / 2);
            tile->flash_->setVisible(false);
            tile->addChild(tile->flash_, 0);

            // Row 0 is the bottom one, hence corner 4 here. Corners that share an edge start in
            // opposite phases and, as all swap together, keep alternating.
            if (r == 0 && c == 0) winEffect_->addCorner(4, 2, at);
            if (r == 0 && c == n - 1) winEffect_->addCorner(3, 1, at);
            if (r == n - 1 && c == 0) winEffect_->addCorner(1, 1, at);
            if (r == n - 1 && c == n - 1) winEffect_->addCorner(2, 2, at);
            addChild(tile, 2);
            tiles_.emplace_back(tile);
            tile->scheduleUpdate();
        }
    }
    // Each board after the first pops in, overshooting to 1.3 before it settles at full size.
    if (boardNumber_ > 1) {
        setScale(0.2f);
        runAction(sequence(scaleTo(0.3f, 1.3f), scaleTo(0.05f, 1)));
    }
}

void MiniGameChangeColorScene::ChangMatrix() {
    for (const Ref<Photo>& tile : tiles_) {
        tile->setVisible(false);
        tile->removeFromParentAndCleanup(true);
    }
    // The list must be empty before the rebuild, which appends: tileAt would otherwise find old
    // tiles at the new indices.
    tiles_.clear();
    InitPhotoMatrix();
}

// Marks each tile showing fruit A, and the tiles flip in their own updates, leaving only B. No
// lock can stand in the way, since the plan never puts both specials on one board.
void MiniGameChangeColorScene::ChangeAllPhoto() {
    for (const Ref<Photo>& tile : tiles_) {
        if (tile->kind() != Photo::Kind::Magic && tile->item() == itemA_) tile->requestSwitch();
    }
    solved_ = true;
}

void MiniGameChangeColorScene::IsAllSamePhoto() {
    // Zero means no fruit seen yet, which works because fruit numbers start at 1. The magic tile
    // is skipped, having no fruit to match.
    int reference = 0;
    for (const Ref<Photo>& tile : tiles_) {
        if (tile->kind() == Photo::Kind::Magic) continue;
        if (reference == 0) reference = tile->item();
        if (tile->item() != reference) return;
    }
    solved_ = true;
}

void MiniGameChangeColorScene::nextBoard() {
    solved_ = false;
    // Raised before the rebuild, which reads the number to choose the board's rule.
    ++boardNumber_;
    ChangMatrix();
}

void MiniGameChangeColorScene::WinEffectUpdate() {
    if (!solved_) return;
    ++winPause_;
    if (winPause_ == 12 && winEffect_) winEffect_->setVisible(true);
    if (winPause_ < 12 + 84) return;
    winPause_ = 0;
    if (winEffect_) winEffect_->removeFromParentAndCleanup(true);
    nextBoard();
}

void MiniGameChangeColorScene::GameTimeUpdate() {
    if (tickClock()) endGame();
}

void MiniGameChangeColorScene::FrameUpdate() {
    if (++frameCounter_ < kFrameTurn) return;
    frameCounter_ = 0;
    // Cycles 1, 2, 3, 4 and back to 1, one step every 18 frames.
    framePicture_ = framePicture_ % 4 + 1;
    minigames::showPicture(frame_, picture(numbered("bikuang%d.png", framePicture_)));
}

void MiniGameChangeColorScene::update(float) {
    if (!isPlaying()) return;
    GameTimeUpdate();
    FrameUpdate();
    // Holds once for each board: after start the effect is active until it leaves its parent, so
    // the 10 points are not added again on the following frames.
    if (solved_ && winEffect_ && !winEffect_->isActive() && winEffect_->getParent()) {
        winEffect_->start();
        addScore(10);
        Audio::instance().playEffect(kSolved);
    }
}

void MiniGameChangeColorScene::registerWithTouchDispatcher() {
    Director::instance().getTouchDispatcher().addStandardDelegate(this, 0);
}

void MiniGameChangeColorScene::touchesBegan(const TouchSet& touches) {
    // Keeps a finished board from being turned out of order while the sparkles run.
    if (solved_) return;
    for (Touch* touch : touches) {
        // Tested in the board's own space, which it grows in.
        Vec2 at = convertToNodeSpace(touch->getLocation());
        for (const Ref<Photo>& tile : tiles_) {
            Vec2 centre = tile->getPosition();
            if (std::abs(centre.x - at.x) <= tileSize_.width / 2 && std::abs(centre.y - at.y) <= tileSize_.height / 2) {
                // Only a flag is raised, so several touches on one tile before its next update
                // make a single flip.
                tile->requestSwitch();
            }
        }
    }
}
