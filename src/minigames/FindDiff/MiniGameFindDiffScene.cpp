/*
 * Runs a turn as a loop of grid, answer, feedback and new grid. InitPicMatrix draws a family and
 * an odd cell and fills pictures_; touchesBegan finds the tapped picture, compares its index with
 * oddIndex_ and raises feedback_. While that flag is up, further taps are ignored and update
 * counts frames, then has ChangMatrixStyle replace the grid. The level, and with it the grid size,
 * moves only on a right answer.
 */
#include "minigames/FindDiff/MiniGameFindDiffScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/Pictures.h"

using namespace engine;
using minigames::numbered;

namespace {

std::string picture(std::string_view file) {
    return MiniGameUtil::getFindDiffPath(file);
}

// At 60 frames a second this fade takes 30 frames, so it is over before the 40 feedback frames end
// and the grid is replaced; a fade longer than that would be cut off.
constexpr float kFade = 0.5f;
constexpr int kPictureZ = 2, kMarkerZ = 2;
constexpr int kPointsForAFind = 2;

}  // namespace

const MiniGameSetup MiniGameFindDiffScene::kSetup{
    .background = "gamebg.png",
    .highScoreKey = "GAME_ONE_HIGHSCORE",
};

// The holder itself stays empty, and placing, fading and hit tests all work on the child. Nothing
// here moves the holder, so the child's position can be compared directly with a touch in the
// layer's space.
bool Picture::init(const std::string& file) {
    if (!Sprite::init()) return false;
    picture_ = Sprite::create(file);
    addChild(picture_);
    return true;
}

Scene* MiniGameFindDiffScene::scene() {
    return sceneOf(kSetup, [] { return create(); });
}

MiniGameFindDiffScene* MiniGameFindDiffScene::create() {
    return createNode<MiniGameFindDiffScene>();
}

bool MiniGameFindDiffScene::buildField() {
    // The size of this one picture serves for the layout and the hit test of every cell, so the
    // family pictures need to share it.
    cell_ = Sprite::create(picture("a1.png"))->getContentSize();
    marker_ = Sprite::create(picture("select1.png"));
    marker_->setVisible(false);
    addChild(marker_, kMarkerZ);
    InitPicMatrix(2, 2);
    return true;
}

void MiniGameFindDiffScene::registerWithTouchDispatcher() {
    Director::instance().getTouchDispatcher().addStandardDelegate(this, 0);
}

int MiniGameFindDiffScene::getPairId() {
    family_ = finddiff::nextFamily(family_, createRandomInt);
    return family_;
}

void MiniGameFindDiffScene::confirmRuleDifId() {
    odd_ = finddiff::oddCell(level_, createRandomInt);
}

void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns) {
    // The family comes first because both picture numbers derive from it: family 2 has 7, 8 and
    // the odd one 9.
    const int family = getPairId();
    const std::string odd = picture(numbered("a%d.png", finddiff::oddPicture(family)));
    const std::string common = picture(numbered("a%d.png", finddiff::commonPicture(family, level_, createRandomInt)));
    confirmRuleDifId();
    const float gap = dynamicValue(10);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const bool isOdd = c == odd_.column && r == odd_.row;
            // Matches the order of pictures_, which fills column by column from the bottom row:
            // with 2 rows, column 2 and row 1 give 2 * 2 + 1 = 5, the sixth picture.
            if (isOdd) oddIndex_ = odd_.column * rows + odd_.row;
            auto* holder = createNode<Picture>(isOdd ? odd : common);
            holder->picture()->setAnchorPoint({0.5f, 0.5f});
            holder->picture()->setPosition(finddiff::cellCentre(design_, cell_, gap, rows, columns, {r, c}));
            holder->picture()->setOpacity(0);
            holder->picture()->runAction(fadeIn(kFade));
            addChild(holder, kPictureZ);
            pictures_.emplace_back(holder);
        }
    }
}

void MiniGameFindDiffScene::touchesBegan(const TouchSet& touches) {
    if (!isPlaying() || feedback_) return;
    for (Touch* touch : touches) {
        const Vec2 at = convertToNodeSpace(touch->getLocation());
        for (size_t i = 0; i < pictures_.size(); ++i) {
            Sprite* shown = pictures_[i]->picture();
            if (!finddiff::hits(shown->getPosition(), cell_, at)) continue;
            marker_->stopAllActions();
            marker_->setPosition(shown->getPosition());
            // The fade of the previous answer left the marker at opacity 0, so it must be made
            // opaque again before it is shown.
            marker_->setOpacity(255);
            marker_->setVisible(true);
            if (static_cast<int>(i) == oddIndex_) {
                Audio::instance().playEffect("touchWrong.mp3");
                addScore(kPointsForAFind);
                ++level_;
                // Looked up after the level has risen, so the third right answer already picks 2 x
                // 3. The grid on screen keeps its old size until ChangMatrixStyle reads these
                // fields.
                const finddiff::Band& band = finddiff::bandFor(level_);
                rows_ = band.rows;
                columns_ = band.columns;
                minigames::showPicture(marker_, picture("select2.png"));
            } else {
                Audio::instance().playEffect("touchCorrect.mp3");
                minigames::showPicture(marker_, picture("select1.png"));
            }
            marker_->runAction(fadeOut(kFade));
            feedback_ = true;
            feedbackFrames_ = 0;
            for (const Ref<Picture>& holder : pictures_) holder->picture()->runAction(fadeOut(kFade));
            return;
        }
    }
}

void MiniGameFindDiffScene::GameTimeUpdate() {
    if (!tickClock()) return;
    endGame();
    // Drops a pending answer, so update stops before it would build another grid after the end.
    feedback_ = false;
}

void MiniGameFindDiffScene::update(float) {
    if (!isPlaying()) return;
    GameTimeUpdate();
    if (!feedback_) return;
    if (++feedbackFrames_ < kFeedbackFrames) return;
    feedback_ = false;
    marker_->setVisible(false);
    ChangMatrixStyle();
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    for (const Ref<Picture>& holder : pictures_) {
        holder->setVisible(false);
        holder->removeFromParentAndCleanup(true);
    }
    // InitPicMatrix appends, so old entries left here would shift the indices that oddIndex_
    // refers to.
    pictures_.clear();
    InitPicMatrix(rows_, columns_);
}
